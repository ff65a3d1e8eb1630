#pragma once

#include "localization/EngleskiInterfejs.hpp"

// The math options, map and quit screens' texts, by their position in the interface files: the
// English labels take them from the English file and the menu binder fills the other languages.
namespace zb::texts {

// The main menu's buttons.
inline constexpr int Igraj = 0;
inline constexpr int Podesavanja = 2;
inline constexpr int Junaci = 5;
inline constexpr int MatematikaNaslov = 18;
inline constexpr int Operacije[4] = {14, 15, 16, 17};
inline constexpr const char* Znaci[4] = {"+", "\xe2\x88\x92", "\xc3\x97", "\xc3\xb7"};
inline constexpr int Ukljuceno = 83;
inline constexpr int Iskljuceno = 84;
// What each option asks for; the decimal options share one word.
inline constexpr int OpcijeSabiranja[5] = {73, 74, 75, 76, 44};
inline constexpr int OpcijeOduzimanja[5] = {73, 74, 75, 76, 44};
inline constexpr int OpcijeMnozenja[3] = {77, 78, 79};
inline constexpr int OpcijeDeljenja[3] = {80, 81, 82};
inline constexpr int Nazad = 67;      // math options
inline constexpr int NazadMapa = 52;  // level map
inline constexpr int Dalje = 4;
inline constexpr int MapaNaslov = 85;
// The tier's name on the map: the settings' words for Easy, Normal and Hard.
inline constexpr int TezinaLako = 8;
inline constexpr int TezinaNormalno = 9;
inline constexpr int TezinaTesko = 10;
inline constexpr int KrajPitanje = 86;  // the quit dialog's line
inline constexpr int JednaOstaje = 88;  // why the last operation that is on stays on

}  // namespace zb::texts
