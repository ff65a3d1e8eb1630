#pragma once
#include <array>
#include <string>
#include <vector>

#include "foundation/TouchScreen.hpp"

namespace zb {

struct Label;

// The boss introduction of every fifth level: the boss's picture, name and description from
// the description file of the current language. Its button starts the fight.
class OpisEkran : public TouchScreen {
public:
    std::array<GameObject*, 12> Dinos{};  // pictures of the twelve bosses
    Label* OpisLikaTekst = nullptr;       // the description, and the copies drawn with it
    Label* OpisLikaTekstiza = nullptr;
    Label* Ime1 = nullptr;  // the name, and its copies
    Label* Ime1iza = nullptr;
    Label* OpisLikaTekst2 = nullptr;
    Label* OpisLikaTekst2iza = nullptr;
    Label* Ime2 = nullptr;
    Label* Ime2iza = nullptr;
    std::vector<std::string> aset;  // the texts of the loaded file, by position

    // The texts of a description file, by position; empty when it cannot be read.
    static std::vector<std::string> ucitajTekstove(const std::string& xml);

    void loaded() override;
    void frame() override;

protected:
    void buttonReleased(const std::string& name) override;
};

}  // namespace zb
