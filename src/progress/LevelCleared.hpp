#pragma once
#include <array>

#include "foundation/TouchScreen.hpp"

namespace zb {

// The level-cleared screen "LevelClearedEkran": awards the stars of the battle one by one,
// keeps the best of each level and tier, and leads on to the menu, the next level or a replay.
class LevelCleared : public TouchScreen {
public:
    GameObject* Pobedio50Ekran = nullptr;        // shown instead of a level 61
    std::array<GameObject*, 3> ZvezdeHolderi{};  // the screen's stars, inactive until awarded
    GameObject* Oblaci = nullptr;
    bool kliknuo = false;  // Next was taken
    int TrenutniNivo = 0;
    int tezina = 0;

    void start() override;
    void disabled() override;
    void frame() override { runTouchLoop(); }

protected:
    void buttonReleased(const std::string& name) override;

private:
    void ZapamtiNajbolje();  // stores the best star count of the level and tier
    Sequence Zvezdice();
};

}  // namespace zb
