#pragma once
#include <array>
#include <string>
#include <vector>

#include "foundation/FocusStrip.hpp"
#include "foundation/TouchScreen.hpp"

namespace zb {

// The level map (menu state 5): sixty level buttons along a landscape that follows the finger
// and glides on after a swipe; a tap opens an unlocked level.
class MapaSve : public TouchScreen, public FocusStrip {
  public:
    static constexpr float kKrajLevo = -61.43f;    // the art's far end, as the camera sees it
    static constexpr float kIviceEkrana = -8.89f;  // the left edge of a full-width view
    static constexpr float kIvica = -8.888889f;    // what a wider view's edge is taken as
    static constexpr float kMestoNivoa = -3.0f;    // world x the shown level is centred on
    static constexpr float kKorak = 0.5f;          // the map moves at most this a frame
    static constexpr float kUsporenje = 0.97f;     // the glide keeps this much a frame
    static constexpr float kStaje = 0.3f;          // and stops below this speed
    static constexpr double kVremeKlika = 0.3;     // a touch shorter than this is a tap

    GameObject* Oblaci = nullptr;
    GameObject* KontrolaMenija = nullptr;
    bool PoceoScroll = false;
    bool ZavrshiScrollBool = false;
    float Pozicija = 0.0f;
    float MouseSpeed = 0.0f;
    GameObject* MapaCela = nullptr;   // moving its x scrolls the map
    GameObject* SviLeveli = nullptr;  // child k-1 marks where level k is
    int AktivniNivo = 1;
    float GranicaLevo = 0.0f;
    float GranicaDesno = 0.0f;
    std::array<float, 100> ProsecneBrzine{};  // drag deltas of the last 100 frames, oldest first
    GameObject* LevelHolder = nullptr;        // child k-1 is the button of level k
    float pocetnoVremeKlika = 0.0f;
    int OtkljucanoDo = 1;
    int tezina = 1;
    std::array<GameObject*, 3> TezinaNazivi{};  // the tier's name for Easy, Normal, Hard

    void enabled() override;
    void frame() override;

    // The glide speed after a release: twice the mean of the last 100 frames' drag deltas.
    float ProsecnaJe() const;
    void UcitajNivo(int Nivo);

    // On a keyboard the ring walks the unlocked levels in order and the map scrolls along.
    const GameObject* focusStripRoot() const override { return LevelHolder; }
    std::vector<GameObject*> focusStripButtons() const override;
    void bringIntoView(const GameObject& button) override;

  protected:
    void buttonReleased(const std::string& name) override;

  private:
    void podesiNivoe();
    void podesiGranice();
    void centriraj();
    void pomeri();
    // This frame's horizontal drag, in the units the glide rules are written for.
    float pomakPrsta() const;
};

}  // namespace zb
