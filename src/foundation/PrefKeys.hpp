#pragma once
#include <string>

// Every key of the preference store. Keys built from parts are made only here.
namespace zb::keys {

inline constexpr const char* PokrenuoIkada = "PokrenuoIkada";
inline constexpr const char* pokretanje = "pokretanje";
inline constexpr const char* Tezina = "Tezina";
inline constexpr const char* TrenutniNivo = "TrenutniNivo";
inline constexpr const char* Sabiranje = "Sabiranje";
inline constexpr const char* Oduzimanje = "Oduzimanje";
inline constexpr const char* Mnozenje = "Mnozenje";
inline constexpr const char* Deljenje = "Deljenje";
inline constexpr const char* SabiranjeOpcija = "SabiranjeOpcija";
inline constexpr const char* OduzimanjeOpcija = "OduzimanjeOpcija";
inline constexpr const char* MnozenjeOpcija = "MnozenjeOpcija";
inline constexpr const char* DeljenjeOpcija = "DeljenjeOpcija";
inline constexpr const char* Igrac = "Igrac";
inline constexpr const char* Muzika = "Muzika";
inline constexpr const char* Zvuci = "Zvuci";
inline constexpr const char* Vibracija = "Vibracija";
inline constexpr const char* jezik = "jezik";
inline constexpr const char* IDJezik = "IDJezik";
inline constexpr const char* Citaj = "Citaj";  // read the questions aloud: On or Off (absent: off)
inline constexpr const char* ChildBool = "ChildBool";
inline constexpr const char* PitaoZaAgeGate = "PitaoZaAgeGate";
inline constexpr const char* Sesija = "Sesija";
inline constexpr const char* StaroVreme = "StaroVreme";
inline constexpr const char* VremeKadUsao = "VremeKadUsao";
// Ask my mistakes again: "a" on, "b" (or absent) off; the kept equations as one text.
inline constexpr const char* PonoviGreske = "PonoviGreske";
inline constexpr const char* GreskeLista = "GreskeLista";

// Switches stored as text.
inline constexpr const char* On = "a";
inline constexpr const char* Off = "b";

inline constexpr int kTiers = 3;  // stored 1 to 3: foundation/Tier.hpp
inline constexpr int kLevels = 60;
inline constexpr int kPracticeSlots = 16;

// "ZvezdiceT" + tier + "N" + level: best stars of a level in a tier (1..3, 1..60).
inline std::string Zvezdice(int tier, int level) {
    return "ZvezdiceT" + std::to_string(tier) + "N" + std::to_string(level);
}
// "OtkljucanoDo" + tier: highest unlocked level of a tier.
inline std::string OtkljucanoDo(int tier) { return "OtkljucanoDo" + std::to_string(tier); }
// Right and wrong answers of a practice slot (0..15).
inline std::string Tacni(int slot) { return "Tacni" + std::to_string(slot); }
inline std::string Netacni(int slot) { return "Netacni" + std::to_string(slot); }

}  // namespace zb::keys
