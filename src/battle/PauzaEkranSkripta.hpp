#pragma once
#include <vector>

#include "foundation/TouchScreen.hpp"

namespace zb {

class Animator;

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

    std::vector<float> brzine_;  // the held animations' speeds, given back on resume
};

}  // namespace zb
