#pragma once
#include <array>
#include <string>

#include "foundation/PrefKeys.hpp"
#include "foundation/TouchScreen.hpp"

namespace zb {

struct Label;

// The educators' screen: right and wrong answers of the 16 practice categories, each with the
// share of right answers as a bar, and the reset behind a confirmation dialog.
class EducatorsMeni : public TouchScreen {
public:
    static constexpr int kKategorije = keys::kPracticeSlots;

    // Set with the scene.
    GameObject* Dialog = nullptr;          // the reset confirmation
    GameObject* KontrolaMenija = nullptr;  // the object carrying `KontrolaSve`
    std::array<Label*, kKategorije> TacniTekstovi{};
    std::array<Label*, kKategorije> NetacniTekstovi{};
    // The share of right answers: a bar growing from the left of its track, and its percentage.
    std::array<GameObject*, kKategorije> Udeli{};
    std::array<Label*, kKategorije> UdeliTekstovi{};
    float SirinaTrake = 2.0f;  // world width of a full bar
    // The equations being practised again: the block (shown while asking mistakes again is on
    // or any are kept), their number on its badge, and up to ten of them as they were shown,
    // on two lines.
    static constexpr int kPrikazGresaka = 10;
    GameObject* GreskeDeo = nullptr;
    Label* GreskeBroj = nullptr;
    std::array<Label*, 2> GreskeListe{};

    void enabled() override;
    void frame() override;

    void PrikaziScore();
    void ResetujSve();
    void PrikaziGreske();

protected:
    void buttonReleased(const std::string& name) override;

private:
    void prikazi(int k, int tacni, int netacni);
    void nazad();
};

}  // namespace zb
