#pragma once
#include <string>
#include <vector>

namespace zb {
class World;
}  // namespace zb

// The texts of the settings, educators' and heroes' screens. Words come from the English
// interface file, the one English source, by their position there (docs/texts.md); the other
// languages' files hold the same positions. Number ranges and signs are the same in every
// language and stand here.
namespace zb::scenes::texts {

// Positions in the interface files.
inline constexpr int Edukatori = 1;
inline constexpr int Podesavanja = 2;
inline constexpr int Junaci = 5;
inline constexpr int Tezina = 7;
inline constexpr int Lako = 8;
inline constexpr int Normalno = 9;
inline constexpr int Tesko = 10;
inline constexpr int Jezik = 11;
inline constexpr int Privatnost = 12;
inline constexpr int Resetuj = 13;
inline constexpr int Sabiranje = 14;
inline constexpr int Oduzimanje = 15;
inline constexpr int Mnozenje = 16;
inline constexpr int Deljenje = 17;
inline constexpr int Tacno = 45;
inline constexpr int Netacno = 49;
inline constexpr int Muzika = 50;
inline constexpr int Zvuci = 51;
inline constexpr int Izaberi = 53;
inline constexpr int ResetPitanje = 54;
inline constexpr int Da = 58;
inline constexpr int Ne = 59;
inline constexpr int Nazad = 67;
inline constexpr int Decimalni = 72;
// The battle's screens and dialogs.
inline constexpr int Dalje = 4;
inline constexpr int Prekid = 6;  // the quit dialog's title
inline constexpr int Pauza = 19;
inline constexpr int Ispocetka = 22;  // the pause menu's restart
inline constexpr int Nivo = 23;       // the level caption's word
inline constexpr int Meni = 24;
inline constexpr int IspocetkaPitanje = 25;  // the restart dialog: title, yes and no
inline constexpr int IspocetkaDa = 26;
inline constexpr int Nastaviti = 28;  // the continue offer's title
inline constexpr int IspocetkaNe = 29;
inline constexpr int Gubitak = 33;  // what leaving the battle costs
inline constexpr int OdPocetka = 34;
inline constexpr int Bravo = 35;  // the level cleared
inline constexpr int MeniKraj = 36;
inline constexpr int Pobeda = 37;  // all levels cleared
inline constexpr int Joj = 38;     // the level failed
inline constexpr int Stigli = 39;
inline constexpr int Mapa = 40;
inline constexpr int Sampion = 41;
inline constexpr int NazadUBitku = 42;
inline constexpr int BiramoNivo = 43;
inline constexpr int TrebaInternet = 46;
inline constexpr int Pokusaj = 47;
inline constexpr int Video = 48;
inline constexpr int NazadVideo = 52;
inline constexpr int NastaviDugme = 56;
inline constexpr int SviNivoi = 57;  // each "#" stands for the number of levels
inline constexpr int MapaKraj = 60;
inline constexpr int IspocetkaKraj = 61;
inline constexpr int PosleVidea = 62;
inline constexpr int Gledaj = 63;
inline constexpr int Hvala = 64;
inline constexpr int BrojNivoa = 65;
inline constexpr int BezVidea = 66;
inline constexpr int BezInterneta = 68;
inline constexpr int Ponovo = 69;
inline constexpr int NazadInternet = 70;
inline constexpr int VelikiSef = 71;
inline constexpr int Igraj = 0;
inline constexpr int Nastavi = 94;  // resuming, beside "start over"
// The start scene: the age gate and the loader.
inline constexpr int ZaRoditelja = 20;  // the age gate's request to a parent
inline constexpr int Mesec = 21;
inline constexpr int Dan = 27;
inline constexpr int Godina = 30;
inline constexpr int ProveriDatum = 31;
inline constexpr int Igrajmo = 32;  // the loader's "Let's play!"
inline constexpr int ZdravoOdrasli = 91;
inline constexpr int Nastavak = 92;  // the age gate's continue
inline constexpr int Spremanje = 93;  // the loader's line under the dinosaurs
inline constexpr int Ok = 95;

// The number range of each practice category; the decimal categories 4 and 9 take the word
// of position `Decimalni` instead.
inline constexpr const char* Opsezi[16] = {"+ 1\u201310",
                                           "+ 1\u201320",
                                           "+ 1\u2013100",
                                           "+ 1\u20131000",
                                           "+",
                                           "\u2212 1\u201310",
                                           "\u2212 1\u201320",
                                           "\u2212 1\u2013100",
                                           "\u2212 1\u20131000",
                                           "\u2212",
                                           "\u00D7 1 2 5 10",
                                           "\u00D7 1\u201310",
                                           "\u00D7 1\u201325",
                                           "\u00F7 1 2 5 10",
                                           "\u00F7 4\u20138",
                                           "\u00F7 9\u201325"};

// The English interface texts, as the game carries them.
class Engleski {
public:
    explicit Engleski(World& world);
    // The text at a position; "" (logged once) when the file lacks it.
    const std::string& operator[](int position) const;

private:
    World& world_;
    std::vector<std::string> texts_;
};

}  // namespace zb::scenes::texts
