#pragma once
#include <optional>
#include <span>
#include <string>

#include "app/Script.hpp"
#include "engine/Math.hpp"

namespace zb {

class Game;
class GameObject;
struct Label;

// Runs a script against a headless game at the fixed step. Exit codes: 0 every expectation
// held, 1 one failed, 2 the script itself is wrong (unknown command, object, file).
class Driver {
public:
    // One script command: its words ("expect text"), its arguments as the help shows them, how
    // many it takes, what runs it, and its help line.
    struct Verb {
        const char* name;
        const char* arguments;
        size_t minArgs;
        size_t maxArgs;
        int (*run)(Driver& driver, const Script::Command& c);
        const char* help;
    };

    Driver(Game& game, Script script) : game_(game), script_(std::move(script)) {}
    int run();

    // Every command, in the order the help lists them.
    static std::span<const Verb> verbs();
    // The command named `name`, or null.
    static const Verb* findVerb(const std::string& name);
    // How many arguments the command `verb` takes, or nullopt: what `Script` checks lines by.
    static std::optional<Script::Arity> arity(const std::string& verb);
    // The command list `zbirko --script-help` prints and the README shows.
    static std::string help();

    static constexpr int kPassed = 0;
    static constexpr int kFailed = 1;
    static constexpr int kBadInput = 2;
    // Bounds on what one command may run, so a typo cannot run for ever.
    static constexpr double kMaxSeconds = 3600.0;
    static constexpr int kMaxFrames = 216000;  // an hour at the fixed step

private:
    // The commands by group, in the order the help lists them.
    static std::span<const Verb> timeVerbs();
    static std::span<const Verb> inputVerbs();
    static std::span<const Verb> answerVerbs();
    static std::span<const Verb> appVerbs();
    static std::span<const Verb> expectVerbs();
    static std::span<const Verb> fileVerbs();
    static std::span<const Verb> stateVerbs();
    static std::span<const Verb> childVerbs();

    int execute(const Script::Command& c);
    int seed(const Script::Command& c);
    int wait(const Script::Command& c);
    int runFrames(const Script::Command& c);
    int touch(const Script::Command& c, bool down, bool up);
    int drag(const Script::Command& c);
    int key(const Script::Command& c);
    int type(const Script::Command& c);
    int answer(const Script::Command& c);
    int play(const Script::Command& c);
    int note(const Script::Command& c);
    int answerUntil(const Script::Command& c, bool until);
    const Label* activeLabel(const std::string& name) const;
    int host(const Script::Command& c);
    int clock(const Script::Command& c);
    int expectScene(const Script::Command& c);
    int expectActive(const Script::Command& c, bool active);
    int expectText(const Script::Command& c);
    int expectPref(const Script::Command& c);
    int expectVolume(const Script::Command& c);
    int expectSound(const Script::Command& c);
    int expectDataPng(const Script::Command& c);
    int dump(const Script::Command& c);
    int sendMessage(const Script::Command& c);
    int setPref(const Script::Command& c);
    int loadScene(const Script::Command& c);
    int childAdd(const Script::Command& c);
    int childPick(const Script::Command& c);
    int childRemove(const Script::Command& c);
    int childPassCheck(const Script::Command& c);
    int expectChild(const Script::Command& c);
    int fail(const Script::Command& c, const std::string& expected, const std::string& got);
    int bad(const Script::Command& c, const std::string& message);
    GameObject* touchable(const std::string& name) const;
    Vec2 screenPointOf(const GameObject& o) const;
    std::string dumpJson() const;

    Game& game_;
    Script script_;
    bool quit_ = false;
    bool answerKeys_ = false;  // answer with the keys 1 to 3 instead of taps
    std::optional<std::string> noted_;  // what `note` read
    size_t soundsFrom_ = 0;  // recorded audio events before the last command that ran the game
};

}  // namespace zb
