#pragma once
#include <cstdint>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Math.hpp"

namespace zb {

class FocusStrip;
class GameObject;

// Keyboard use of any screen: Tab and Shift+Tab move a ring over the buttons in reading order,
// forwards and backwards; an arrow moves it to the nearest button in its direction; Enter or
// Space taps the one in the ring. The ring shows only once a key moved it and goes again when
// a finger or the mouse touches the screen. On a screen with text fields Tab belongs to them.
class FocusRing : public Behaviour {
  public:
    GameObject* Prsten = nullptr;  // the ring's object, with a rounded outline sprite

    void frame() override;

    // The buttons a key can reach now: a scrolling strip's in its own order first, then those
    // a finger could press, top row first, left to right within a row.
    std::vector<GameObject*> Buttons() const;
    // The id of the button in the ring while the ring shows, else 0.
    std::uint64_t Fokusiran() const { return shown_ ? focused_ : 0; }

  private:
    void hide();
    std::vector<FocusStrip*> strips() const;
    FocusStrip* stripOf(const GameObject& button, const std::vector<FocusStrip*>& all) const;
    bool hasTextField() const;
    int inDirection(const std::vector<GameObject*>& buttons, int from, Vec2 direction) const;
    // The ring's rectangle around `button`: inside the view, clear of the captions beside it.
    Rect ringRect(const GameObject& button, float thickness) const;
    void place(const GameObject& button);

    std::uint64_t focused_ = 0;  // id of the button in the ring, 0 for none
    bool shown_ = false;
};

}  // namespace zb
