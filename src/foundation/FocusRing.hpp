#pragma once
#include <cstdint>
#include <vector>

#include "engine/Behaviour.hpp"

namespace zb {

class GameObject;

// Keyboard use of any screen: Tab and the arrow keys move a ring over the buttons in reading
// order, Enter or Space taps the one in the ring. The ring shows only once a key moved it and
// goes again when a finger or the mouse touches the screen.
class FocusRing : public Behaviour {
  public:
    GameObject* Prsten = nullptr;  // the ring's object, with a rounded outline sprite

    void frame() override;

    // The buttons a finger could press now, top row first, left to right within a row.
    std::vector<GameObject*> Buttons() const;

  private:
    void hide();
    std::uint64_t focused_ = 0;  // id of the button in the ring, 0 for none
    bool shown_ = false;
};

}  // namespace zb
