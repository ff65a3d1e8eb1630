#pragma once
#include <vector>

#include "foundation/TouchScreen.hpp"

namespace zb {

class Animator;
struct Label;

// The battle's pause screen: resume, restart or leave (each confirmed by a child dialog), and
// the music and sound switches.
class PauzaEkranSkripta : public TouchScreen {
public:
    // Set with the scene.
    GameObject* QuitDialog = nullptr;
    GameObject* RestartDialog = nullptr;
    GameObject* MuzikaOffIcon = nullptr;  // active while music is off
    GameObject* ZvuciOffIcon = nullptr;   // active while sounds are off
    GameObject* MojDialog = nullptr;      // the pause menu itself
    // Animations held still while the game is paused (the heroes breathing behind the dialog),
    // so a paused game is a still picture that costs nothing to show.
    std::vector<Animator*> MirujuUPauzi;
    // The countdown of a timed level, shown again below the pause menu: the menu's ribbon
    // covers the one at the top of the screen.
    GameObject* Sat = nullptr;            // the pause menu's clock
    Label* SatTekst = nullptr;            // its text
    const GameObject* SatIgre = nullptr;  // the battle's clock, active on timed levels only
    const Label* SatIgreTekst = nullptr;

    PauzaEkranSkripta();
    void enabled() override;
    void disabled() override;
    void frame() override;

protected:
    void buttonReleased(const std::string& name) override;

private:
    void Nastavi();
    void PromeniMuziku();
    void PromeniZvuke();
    void prikaziSat();

    std::vector<float> brzine_;  // the held animations' speeds, given back on resume
};

}  // namespace zb
