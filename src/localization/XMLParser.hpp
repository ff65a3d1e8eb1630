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
    // Where each slot is shown and the position of the file it shows, in slot order. The
    // decimal categories' captions carry their operation's sign in English: the scene's text.
    static constexpr vezivanje::Red kRedovi[kSlotovi] = {
        {{"GlavniMeni", {"PlayDugme", "Natpis"}}, 0},
        {{"EducatorsEkran", {"Naslov"}}, 1},
        {{"GlavniMeni", {"SettingsDugme", "Natpis"}}, 2},
        {{"GlavniMeni", {"EducatorsDugme", "Natpis"}}, 3},
        {{"MatematikaEkran", {"MatNextDugme"}}, 4},
        {{"GlavniMeni", {"HeroesDugme", "Natpis"}}, 5},
        {{"QuitEkran", {"QuitKartica", "Naslov"}}, 6},
        {{"SettingsEkran", {"TezinaTekst"}}, 7},
        {{"SettingsEkran", {"1EasyDugme", "Natpis"}}, 8},
        {{"SettingsEkran", {"2NormalDugme", "Natpis"}}, 9},
        {{"SettingsEkran", {"3HardDugme", "Natpis"}}, 10},
        {{"SettingsEkran", {"JezikTekst"}}, 11},
        {{"SettingsEkran", {"PrivacyDugme"}}, 12},
        {{"EducatorsEkran", {"ResetDugme", "Natpis"}}, 13},
        {{"MatematikaEkran", {"RedSab", "ImeTekst"}}, 14},
        {{"MatematikaEkran", {"RedOdu", "ImeTekst"}}, 15},
        {{"MatematikaEkran", {"RedMno", "ImeTekst"}}, 16},
        {{"MatematikaEkran", {"RedDelj", "ImeTekst"}}, 17},
        {{"SettingsEkran", {"Naslov"}}, 2},
        {{"HeroesEkran", {"Naslov"}}, 5},
        {{"MatematikaEkran", {"RedSab", "SabiranjeOpseg4", "OpcijaTekst"}}, 44},
        {{"MatematikaEkran", {"RedOdu", "OduzimanjeOpseg4", "OpcijaTekst"}}, 44},
        {{"EducatorsEkran", {"LevaPolovina", "Naslovi", "TacnoTekst"}}, 45},
        {{"QuitEkran", {"QuitKartica", "YesQuitDugme", "Natpis"}}, 58},
        {{"QuitEkran", {"QuitKartica", "NoQuitDugme", "Natpis"}}, 59},
        {{"EducatorsEkran", {"LevaPolovina", "Naslovi", "NetacnoTekst"}}, 49},
        {{"EducatorsEkran", {"ResetDialog", "YesResetDugme"}}, 58},
        {{"EducatorsEkran", {"ResetDialog", "NoResetDugme"}}, 59},
        {{"SettingsEkran", {"MusicDugme", "Natpis"}}, 50},
        {{"MapaEkran", {"BackDugme"}}, 52},
        {{"HeroesEkran", {"OpisPanel", "ChooseDugme"}}, 53},
        {{"SettingsEkran", {"SoundsDugme", "Natpis"}}, 51},
        {{"EducatorsEkran", {"ResetDialog", "ResetPitanje"}}, 54},
        {{"SettingsEkran", {"BackDugme", "Natpis"}}, 67},
        {{"EducatorsEkran", {"BackDugme", "Natpis"}}, 67},
        {{"EducatorsEkran", {"DesnaPolovina", "Naslovi#1", "OperacijaTekst"}}, 17},
        {{"EducatorsEkran", {"LevaPolovina", "Naslovi#1", "OperacijaTekst"}}, 16},
        {{"EducatorsEkran", {"DesnaPolovina", "Naslovi", "OperacijaTekst"}}, 15},
        {{"EducatorsEkran", {"LevaPolovina", "Naslovi", "OperacijaTekst"}}, 14},
        {{"HeroesEkran", {"BackDugme", "Natpis"}}, 67},
        {{"MatematikaEkran", {"BackDugme"}}, 67},
        {{"EducatorsEkran", {"LevaPolovina", "Kategorija4", "Opis4"}}, 72, vezivanje::kTekstScene},
    };
    static constexpr std::array<int, kSlotovi> kMapa = vezivanje::pozicije(kRedovi);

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
