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

// The battle scene's language binder: the English labels, or the second set filled from the
// interface file of the language the menu left, and the word of the level caption.
class XMLDrugaScena : public Behaviour {
public:
    static constexpr int kSlotovi = 40;
    static constexpr int kZadrzi = -1;     // the slot keeps the text the scene gave it
    static constexpr int kSaZamenom = 57;  // each "#" becomes the text of kZamena
    static constexpr int kZamena = 65;
    static constexpr int kNivo = 23;  // the word on the level caption
    // Resuming has a word of its own: in some languages "Play" of the main menu reads as
    // "start", beside "start over".
    static constexpr int kNastavi = 94;
    // The "OK" of the thanks and no-video dialogs, which keep the text of their scene: the
    // scene writes it in the language it is built for.
    static constexpr int kOk = 95;
    // The position each slot shows.
    static constexpr std::array<int, kSlotovi> kMapa = {
        52, 50, 28, kSaZamenom, 29, 66, 19, kZadrzi, kZadrzi,  40, 69, 69, 56, 4,
        6,  68, 58, 63,         22, 47, 61, 35,      kNastavi, 24, 62, 60, 53, 25,
        70, 26, 71, 48,         64, 37, 51, 36,      59,       36, 38, 39};

    MaterialRef ObicanMat;
    std::string ObicanFont = fonts::Regular;
    MaterialRef ThaiMat;
    std::string ThaiFont = fonts::Thai;
    std::vector<GameObject*> EngleskiTekstovi, EngleskiTekstovi2;
    std::vector<GameObject*> Tekstovi, Tekstovi2;  // kSlotovi each: front and behind
    GameObject* NivoBroj = nullptr;                // the level caption
    // Further filled labels for texts of the file that no slot shows, with their positions.
    std::vector<GameObject*> Kopije, Kopije2;
    std::vector<int> KopijePozicija;
    std::vector<std::string> aset;
    std::vector<float> velicine;

    void loaded() override;

    void PromeniJezik();
    void VratiVelicinu();
    void SrediArapski();
    void SrediRuski();
    void SrediGrcki();
    void SrediVietnamski();

private:
    void skaliraj(float f);
    vezivanje::Liste popunjeni() { return {&Tekstovi, &Tekstovi2, &Kopije, &Kopije2}; }
    vezivanje::Liste engleskiTekstovi() { return {&EngleskiTekstovi, &EngleskiTekstovi2}; }
    std::vector<GameObject*> nivo_;  // NivoBroj, dressed with the rest
    vezivanje::Fontovi fontovi_;     // as built
    std::vector<float> velicineKopija_;
};

}  // namespace zb
