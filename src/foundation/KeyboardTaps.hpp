#pragma once
#include <string>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Math.hpp"

namespace zb {

class GameObject;
class World;

// Keys that press an on-screen button: the release of a key taps the button's centre, exactly
// as a finger would, and only when a finger could hit the button there now.
class KeyboardTaps : public Behaviour {
  public:
    struct Binding {
        std::vector<std::string> keys;  // key names as the platform reports them
        std::string button;             // the object a tap should land on
    };
    std::vector<Binding> Bindings;

    void frame() override;

    // Where a tap on `button` lands, if the ray test there finds it in front.
    static bool tapPoint(const World& world, const GameObject& button, Vec2& point);
};

}  // namespace zb
