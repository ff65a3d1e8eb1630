#pragma once
#include "foundation/TouchScreen.hpp"

namespace zb {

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
};

}  // namespace zb
