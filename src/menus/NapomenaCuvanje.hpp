#pragma once
#include "engine/Behaviour.hpp"

namespace zb {

class GameObject;
class World;

// A small line low on the menu while progress cannot reach storage (a full disk, a read-only
// folder); play goes on, and the line goes away once saving works again.
class NapomenaCuvanje : public Behaviour {
public:
    // Its position in the interface files.
    static constexpr int kPozicija = 87;

    // The line's object, with this behaviour on it; its text is the child "NapomenaTekst" (the
    // language binder adds the filled labels beside it).
    static GameObject& create(World& world);

    void frame() override;
};

}  // namespace zb
