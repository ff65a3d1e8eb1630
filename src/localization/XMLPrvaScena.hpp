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

// The start scene's language binder: the age gate and the loader speak the language of the
// launch, which on the very first launch is the device's when it is an interface language.
// The three date fields stand in the order that language writes a date.
class XMLPrvaScena : public Behaviour {
  public:
    static constexpr int kSlotovi = 9;
    // Where each slot is shown and the position of the file it shows, in slot order: the age
    // gate's title, line, the captions of the month, day and year fields, the invalid-date note
    // and its button; the loader's line and button.
    static constexpr vezivanje::Red kRedovi[kSlotovi] = {
        {{"NeutralAgeScreen", {"AgeKartica", "Naslov"}}, 91},
        {{"NeutralAgeScreen", {"AgeKartica", "AgeTekst"}}, 20},
        {{"NeutralAgeScreen", {"AgeKartica", "MonthField", "Natpis"}}, 21},
        {{"NeutralAgeScreen", {"AgeKartica", "DayField", "Natpis"}}, 27},
        {{"NeutralAgeScreen", {"AgeKartica", "YearField", "Natpis"}}, 30},
        {{"NeutralAgeScreen", {"AgeKartica", "InvalidDate", "InvalidTekst"}}, 31},
        {{"NeutralAgeScreen", {"AgeKartica", "AgeConfirmDugme", "Natpis"}}, 92},
        {{"LoaderEkran", {"Pilici", "LoaderTekst"}}, 93},
        {{"LoaderEkran", {"ContinueDugme", "Natpis"}}, 32},
    };
    static constexpr std::array<int, kSlotovi> kMapa = vezivanje::pozicije(kRedovi);

    MaterialRef ObicanMat;
    std::string ObicanFont = fonts::Regular;
    MaterialRef ThaiMat;
    std::string ThaiFont = fonts::Thai;
    std::vector<GameObject*> EngleskiTekstovi, EngleskiTekstovi2;
    std::vector<GameObject*> Tekstovi, Tekstovi2;  // kSlotovi each: front and behind
    // The month, day and year fields, the two marks between them, and the pad that types
    // into the fields in their order on screen.
    std::vector<GameObject*> Polja, Crte;
    std::vector<std::string> aset;

    void loaded() override;

    void PromeniJezik();
    // The fields from left to right in the order of the current language.
    void PoredajPolja();

  private:
    void izaberiJezik();
    vezivanje::Liste popunjeni() { return {&Tekstovi, &Tekstovi2}; }
    vezivanje::Liste engleskiTekstovi() { return {&EngleskiTekstovi, &EngleskiTekstovi2}; }
    vezivanje::Fontovi fontovi_;  // as built
};

}  // namespace zb
