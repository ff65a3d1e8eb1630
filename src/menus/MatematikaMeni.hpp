#pragma once
#include <array>
#include <string>

#include "foundation/MenuState.hpp"
#include "foundation/TouchScreen.hpp"

namespace zb {

// The math options screen (menu state 4): an on/off switch per operation, a knob that can be
// tapped or dragged, and a row of options of which exactly one is chosen.
class MatematikaMeni : public TouchScreen {
  public:
    static constexpr float kUkljuceno = 0.65f;  // knob's local x when on; -kUkljuceno when off

    std::array<GameObject*, 5> SabiranjeRadioB{};
    std::array<GameObject*, 5> OduzimanjeRadioB{};
    std::array<GameObject*, 3> MnozenjeRadioB{};
    std::array<GameObject*, 3> DeljenjeRadioB{};
    std::array<GameObject*, 4> Zatamni{};  // darkening overlay of each operation while it is off
    GameObject* PorukaPoslednja = nullptr;          // the line saying why the last one on stays on
    // Ask my mistakes again: the card it stands on (it makes way for that line) and its knob.
    GameObject* RedGreske = nullptr;
    GameObject* KlizacGreske = nullptr;
    bool ponoviGreske = false;
    static constexpr double kTrajanjePoruke = 3.0;  // seconds that line stays
    bool PoceoSabiranje = false;           // a knob is held by the finger
    GameObject* KontrolaMenijaGame = nullptr;
    bool sabiranje = false, oduzimanje = false, mnozenje = false, deljenje = false;
    int opcijaSabiranje = 0, opcijaOduzimanje = 0, opcijaMnozenje = 0, opcijaDeljenje = 0;
    float PocetnaMisX = 0.0f;               // world x of the finger when the knob was taken
    float PocetnaSliderSabiranje = 0.0f;    // knob's local x when it was taken
    GameObject* SliderSabiranje = nullptr;  // the knob on the move, any of the four
    GameObject* SliderSabiranjePravi = nullptr;
    GameObject* SliderOduzimanje = nullptr;
    GameObject* SliderMnozenje = nullptr;
    GameObject* SliderDeljenje = nullptr;
    bool kliknuto = false;  // the knob glides after a tap
    bool pushteno = false;  // the knob snaps after a drag was let go
    float vremezaklik = 0.0f;
    int operacija = 0;

    MatematikaMeni() { clickForEveryObject = true; }

    void enabled() override;
    void frame() override;

    void ProveriStanje();
    void SacuvajPodesavanja();
    void PromeniSabiranje(int opcija);
    void PromeniOduzimanje(int opcija);
    void PromeniMnozenje(int opcija);
    void PromeniDeljenje(int opcija);
    void ToggleOperacije(int oper);
    void PostaviTrue(int oper);
    void PostaviFalse(int oper);
    // Switches asking mistakes again, stored at once ("PonoviGreske").
    void PromeniPonavljanje();
    bool VratiOperaciju() const;

  protected:
    void buttonReleased(const std::string& name) override;

  private:
    bool* flag(int oper);
    GameObject* knob(int oper) const;
    int operacijaPrekidaca(const std::string& name) const;  // switch name to index, -1 if none
    void izadji(MenuState stanje);
    void pomeriKlizac(float x, float maxKorak);
    void zavrsiKlizac();
    void pokaziPoruku(bool shown);
    double porukaDo_ = 0.0;  // engine time the line goes at
};

}  // namespace zb
