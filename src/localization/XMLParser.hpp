#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Material.hpp"
#include "foundation/Fonts.hpp"
#include "localization/Vezivanje.hpp"

namespace zb {

class GameObject;

// The menu scene's language binder: shows the ready-made English labels, or fills the second
// set from the interface file of the current language. The current language is process-wide:
// the battle's binders and the description files follow it.
class XMLParser : public Behaviour {
public:
    static constexpr int kSlotovi = 42;
    // The position each slot shows.
    static constexpr std::array<int, kSlotovi> kMapa = {
        0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 2,  5,  44,
        44, 45, 58, 59, 49, 58, 59, 50, 52, 53, 51, 54, 67, 67, 17, 16, 15, 14, 67, 67, 72};

    MaterialRef ObicanMat;
    std::string ObicanFont = fonts::Regular;
    MaterialRef ThaiMat;
    std::string ThaiFont = fonts::Thai;
    std::vector<GameObject*> EngleskiTekstovi, EngleskiTekstovi2;
    std::vector<GameObject*> OstaliTekstovi, OstaliTekstovi2;
    std::vector<GameObject*> Tekstovi, Tekstovi2;  // kSlotovi each: front and behind
    // Further filled labels: a slot's text where a screen shows it twice, and texts of the
    // file that no slot shows; with the position each shows.
    std::vector<GameObject*> Kopije, Kopije2;
    std::vector<int> KopijePozicija;
    std::vector<std::string> aset;
    std::vector<float> velicine;

    XMLParser();
    void loaded() override;

    // Binds the menu's labels for `jezik`; the settings menu calls it after changing it.
    void PromeniJezik();
    void VratiVelicinu();
    void SrediArapski();
    void SrediRuski();
    void SrediGrcki();
    void SrediNemacki();
    void SrediVietnamski();

private:
    void skaliraj(float f);
    vezivanje::Liste popunjeni();
    vezivanje::Liste engleskiTekstovi() { return {&EngleskiTekstovi, &EngleskiTekstovi2}; }
    vezivanje::Fontovi fontovi_;  // as built
    std::vector<float> velicineKopija_;
};

}  // namespace zb
