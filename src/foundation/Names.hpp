#pragma once

// Scene numbers and the objects the behaviours find by name.
namespace zb::scenes {
inline constexpr int Start = 0;
inline constexpr int Menu = 1;
inline constexpr int Battle = 2;
inline constexpr int Intermediate = 3;
}  // namespace zb::scenes

namespace zb::names {
inline constexpr const char* GeneratorJednacine = "GeneratorJednacine";
inline constexpr const char* EnemiesKontroler = "EnemiesKontroler";
inline constexpr const char* GameplayKontroler = "GameplayKontroler";
inline constexpr const char* WatchEkran = "WatchEkran";
inline constexpr const char* NoInternetEkran = "NoInternetEkran";
inline constexpr const char* oblaci = "oblaci";
inline constexpr const char* HolderZvuci = "HolderZvuci";
inline constexpr const char* VideoReklame = "VideoReklame";
inline constexpr const char* PozadinskaPrvaScena = "PozadinskaPrvaScena";
inline constexpr const char* PozadinskaGlavnaScena = "PozadinskaGlavnaScena";
inline constexpr const char* Komunikacija = "Komunikacija";
// The answer buttons of the panel, left to right (slots 0 to 2).
inline constexpr const char* AnswerButtons[3] = {"DugmeLevo", "DugmeSredina", "DugmeDesno"};
// The battle's reader of the questions and the answer panel's button that repeats one.
inline constexpr const char* CitacPitanja = "CitacPitanja";
inline constexpr const char* ZvucnikDugme = "ZvucnikDugme";
}  // namespace zb::names

// Sound messages and the numbers they carry.
namespace zb::sounds {
inline constexpr const char* PustiZvukDugme = "PustiZvukDugme";
inline constexpr int Click = 1;
}  // namespace zb::sounds
