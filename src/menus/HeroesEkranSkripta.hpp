#pragma once
#include <string>
#include <vector>

#include "foundation/TouchScreen.hpp"

namespace zb {

class Animator;
struct Label;

// The hero selection: the boy and the girl, a frame around the chosen one, and a panel that
// rises with the tapped hero's name and description and chooses that hero.
class HeroesEkranSkripta : public TouchScreen {
public:
    // Set with the scene.
    GameObject* KontrolaMenijaGame = nullptr;  // the object carrying `KontrolaSve`
    GameObject* OkvirDecko = nullptr;
    GameObject* OkvirDevojka = nullptr;
    Label* OpisLikaTekst = nullptr;  // the description, and its shadow behind it
    Label* OpisLikaTekstiza = nullptr;
    Label* Ime1 = nullptr;  // the name, and its shadow
    Label* Ime1iza = nullptr;
    Label* OpisLikaTekst2 = nullptr;  // second copies of both, with their shadows
    Label* OpisLikaTekst2iza = nullptr;
    Label* Ime2 = nullptr;
    Label* Ime2iza = nullptr;
    Animator* OpisAnimator = nullptr;  // bool "IdiGore" raises the panel
    GameObject* SlikaDecko = nullptr;  // the panel's picture of the hero it describes
    GameObject* SlikaDevojka = nullptr;
    GameObject* Ostalo = nullptr;      // the backdrop behind the raised panel

    bool decko = true;          // the chosen hero as shown is the boy
    bool deckopodignut = true;  // the panel shows (or last showed) the boy
    bool Podignuto = false;     // the panel is raised

    // Children of the description file: descriptions at 0 and 1, names at 14 and 15.
    static constexpr int kImeOd = 14;

    void loaded() override;
    void enabled() override;
    void frame() override;

    void PromeniInfo(int Lik);
    void PodigniDecko();
    void PodigniDevojka();
    void SpustiOpis();

protected:
    void buttonReleased(const std::string& name) override;

private:
    void prikaziIzabranog(bool boy);
    float velicinaOpisa = 0;  // the description's letter size and width as built
    float sirinaOpisa = 0;
    void podigni(int lik);
    std::vector<std::string> tekstovi(const std::string& jezik);
};

}  // namespace zb
