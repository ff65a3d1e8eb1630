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
    // Where each slot is shown and the position of the file it shows, in slot order.
    static constexpr vezivanje::Red kRedovi[kSlotovi] = {
        {{"WatchEkran", {"BackDugme"}}, 52},
        {{"PauzaEkran", {"MojDialog", "MusicDugme", "Natpis"}}, 50},
        {{"WatchEkran", {"Naslov"}}, 28},
        {{"SezdesetiEkran", {"Poruka"}}, kSaZamenom},
        {{"PauzaEkran", {"RestartDialog", "NoRestartDugme"}}, 29},
        {{"NoOffersEkran", {"Naslov"}}, 66},
        {{"PauzaEkran", {"MojDialog", "Naslov"}}, 19},
        {{"PosleReklamaEkran", {"OkThanksDugme"}}, kZadrzi},
        {{"NoOffersEkran", {"OkOffersDugme"}}, kZadrzi},
        {{"LevelFailedEkran", {"FailedMenuDugme", "Natpis"}}, 40},
        {{"LevelClearedEkran", {"ClearedRestartDugme", "Natpis"}}, 69},
        {{"SezdesetiEkran", {"ClearedRestartDugme"}}, 69},
        {{"ContinueEkran", {"ContinueDugme"}}, 56},
        {{"LevelClearedEkran", {"ClearedNextDugme", "Natpis"}}, 4},
        {{"PauzaEkran", {"QuitDialog", "Naslov"}}, 6},
        {{"NoInternetEkran", {"Naslov"}}, 68},
        {{"PauzaEkran", {"QuitDialog", "YesQuitDugme"}}, 58},
        {{"WatchEkran", {"WatchDugme"}}, 63},
        {{"PauzaEkran", {"MojDialog", "RestartDugme", "Natpis"}}, 22},
        {{"LevelFailedEkran", {"FailedRestartDugme", "Natpis"}}, 47},
        {{"ContinueEkran", {"RestartDugme"}}, 61},
        {{"LevelClearedEkran", {"Naslov"}}, 35},
        {{"PauzaEkran", {"MojDialog", "ResumeDugme", "Natpis"}}, kNastavi},
        {{"PauzaEkran", {"MojDialog", "MenuDugme", "Natpis"}}, 24},
        {{"WatchEkran", {"Poruka"}}, 62},
        {{"ContinueEkran", {"EndGameDugme"}}, 60},
        {{"OpisEkran", {"ChooseDugme"}}, 53},
        {{"PauzaEkran", {"RestartDialog", "Naslov"}}, 25},
        {{"NoInternetEkran", {"OkInternetDugme"}}, 70},
        {{"PauzaEkran", {"RestartDialog", "YesRestartDugme"}}, 26},
        {{"OpisEkran", {"Naslov"}}, 71},
        {{"ContinueEkran", {"Poruka"}}, 48},
        {{"PosleReklamaEkran", {"Naslov"}}, 64},
        {{"SezdesetiEkran", {"Naslov"}}, 37},
        {{"PauzaEkran", {"MojDialog", "SoundDugme", "Natpis"}}, 51},
        {{"LevelClearedEkran", {"ClearedMenuDugme", "Natpis"}}, 36},
        {{"PauzaEkran", {"QuitDialog", "NoQuitDugme"}}, 59},
        {{"SezdesetiEkran", {"ClearedMenuDugme"}}, 36},
        {{"LevelFailedEkran", {"Naslov"}}, 38},
        {{"LevelFailedEkran", {"Poruka"}}, 39},
    };
    static constexpr std::array<int, kSlotovi> kMapa = vezivanje::pozicije(kRedovi);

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
