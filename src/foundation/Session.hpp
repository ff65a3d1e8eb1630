#pragma once
#include <string>
#include <vector>

#include "foundation/MenuState.hpp"

namespace zb {

// The values that live as long as the process: a scene load never resets them. Each keeps the
// name it has in the behaviour that owns it (noted beside each group); readers, the owners
// too, reach them here.
struct Session {
    // Scene flow (UcitajSta, KontrolaSve).
    int UcitajNivo = 2;   // the scene the intermediate scene loads next: 1 menu, 2 battle
    int pomStanje = menu::number(MenuState::Map);  // the menu state on return from the battle
    bool prviput = true;  // the menu scene has not been shown yet in this process

    // The battle (GeneratorJednacine, EnemiesSkripta, LevelCleared).
    bool Pauza = false;            // the battle is paused
    bool PrivremenoMrtav = false;  // an enemy has reached the hero; the battle waits
    int Tezina = 2;                // the tier as stored minus one: 0 Easy, 1 Normal, 2 Hard
    int TezinaSabiranje = 0;       // the option in force for each operation
    int TezinaOduzimanje = 0;
    int TezinaMnozenje = 2;
    int TezinaDeljenje = 2;
    bool IzMape = false;   // the battle was entered from the level map
    int brojZvezdica = 0;  // stars earned in the battle just played, 0 to 3

    // Settings and language (SettingsMeni, SkriptaZvuci1, XMLParser).
    bool Muzika = true;              // music on
    bool Zvuci = true;               // sound effects and voices on
    bool Vibracija = true;           // vibration on
    int JezikID = 0;                 // the voice language, 0 to 13
    std::string jezik = "Engleski";  // internal name of the current language
    // The device's languages, most wanted first ("de_DE.UTF-8", "pt-BR"): the first launch
    // speaks the first of them that is an interface language.
    std::vector<std::string> lokaliUredjaja;
    std::string privacyUrl;  // the privacy page's web address; "" = the page shipped with the game

    // The grown-up check (DecaEkran, IzvestajMeni): what passing it opens, and whether the
    // report's clearing of the history has passed it and may now ask its two questions.
    enum class PosleProvere { Spisak, BrisanjeIstorije };
    PosleProvere posleProvere = PosleProvere::Spisak;
    bool brisanjeOdobreno = false;

    // The one session of the process.
    static Session& current() {
        static Session session;
        return session;
    }
    // Back to the values of a fresh process (tests start each case from here).
    static void reset() { current() = Session{}; }
};

}  // namespace zb
