#pragma once
#include <string>

#include "app/Script.hpp"
#include "engine/Math.hpp"

namespace zb {

class Game;
class GameObject;

// Runs a script against a headless game at the fixed step. Exit codes: 0 every expectation
// held, 1 one failed, 2 the script itself is wrong (unknown command, object, file).
class Driver {
public:
    Driver(Game& game, Script script) : game_(game), script_(std::move(script)) {}
    int run();

    static constexpr int kPassed = 0;
    static constexpr int kFailed = 1;
    static constexpr int kBadInput = 2;

private:
    int execute(const Script::Command& c);
    void frames(int n);
    int fail(const Script::Command& c, const std::string& expected, const std::string& got);
    int bad(const Script::Command& c, const std::string& message);
    GameObject* touchable(const std::string& name) const;
    Vec2 screenPointOf(const GameObject& o) const;
    std::string dumpJson() const;

    Game& game_;
    Script script_;
    bool quit_ = false;
};

}  // namespace zb
