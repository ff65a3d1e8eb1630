#include "progress/MapaSve.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/NumberText.hpp"
#include "engine/PreferenceStore.hpp"
#include "engine/World.hpp"
#include "foundation/Names.hpp"
#include "foundation/PrefKeys.hpp"
#include "foundation/PrefRanges.hpp"
#include "foundation/SceneChange.hpp"
#include "progress/PodesiLevel.hpp"

namespace zb {

namespace {
constexpr int kZvukZakljucan = 14;
}  // namespace

void MapaSve::enabled() {
    tezina = prefs::readInt(prefs(), keys::Tezina, log());
    OtkljucanoDo = prefs::readInt(prefs(), keys::OtkljucanoDo(tezina), log());
    podesiNivoe();
    ProsecneBrzine.fill(0.0f);
    PoceoScroll = false;  // a drag does not outlive the showing it began in
    podesiGranice();
    centriraj();
}

void MapaSve::podesiNivoe() {
    // After the last level is won the tier is unlocked up to 61.
    if (OtkljucanoDo > kNivoa) OtkljucanoDo = kNivoa;
    if (!LevelHolder) return;
    const auto& dugmad = LevelHolder->children();
    for (size_t i = 0; i < dugmad.size(); ++i) {
        int nivo = static_cast<int>(i) + 1;
        int zvezdice = prefs::readInt(prefs(), keys::Zvezdice(tezina, nivo), log());
        int stanje = nivo == OtkljucanoDo  ? PodesiLevel::Sledeci
                     : nivo < OtkljucanoDo ? PodesiLevel::Predjen
                                           : PodesiLevel::Zakljucan;
        std::string opis = std::to_string(zvezdice) +
                           std::to_string(PodesiLevel::VrstaNivoa(nivo)) + std::to_string(stanje);
        dugmad[i]->send("PodesiSve", Value(opis));
    }
}

void MapaSve::podesiGranice() {
    const Camera& camera = world().camera();
    float c = camera.screenToWorld({0, camera.screenSize().y}).x;
    if (c < kIviceEkrana) c = kIvica;
    GranicaDesno = c;
    GranicaLevo = kKrajLevo - c;
    log().info("granica desno: " + decimalText(GranicaDesno));
    log().info("granica levo: " + decimalText(GranicaLevo));
}

void MapaSve::centriraj() {
    AktivniNivo = OtkljucanoDo;
    if (!MapaCela) return;
    // A tier without a stored unlock still shows its first level.
    int nivo = std::clamp(AktivniNivo, 1, kNivoa);
    if (SviLeveli && static_cast<size_t>(nivo) <= SviLeveli->children().size()) {
        float marker = SviLeveli->children()[static_cast<size_t>(nivo - 1)]->position().x;
        MapaCela->localPosition = {MapaCela->localPosition.x - marker + kMestoNivoa, 0, 0};
    }
    float& x = MapaCela->localPosition.x;
    if (x < GranicaLevo)
        x = GranicaLevo;
    else if (x > GranicaDesno)
        x = GranicaDesno;
}

float MapaSve::pomakPrsta() const {
    const Camera& camera = world().camera();
    return 10.0f * world().input().pointerDeltaX / camera.pixelsPerUnit();
}

float MapaSve::ProsecnaJe() const {
    float zbir = 0.0f;
    for (float v : ProsecneBrzine) zbir += v;
    return zbir / 50.0f;
}

void MapaSve::pomeri() {
    Pozicija = std::clamp(Pozicija + MouseSpeed / 10.0f, GranicaLevo, GranicaDesno);
    if (MapaCela)
        MapaCela->localPosition = moveTowards(MapaCela->localPosition, {Pozicija, 0, 0}, kKorak);
}

void MapaSve::frame() {
    Input& input = world().input();
    if (input.takeBackReleased()) {
        if (KontrolaMenija) KontrolaMenija->send("PromeniStanje", Value("4"));
        return;
    }
    if (input.touchBegan) {
        ProsecneBrzine.fill(0.0f);
        ZavrshiScrollBool = false;
        pressBegan();
        Pozicija = MapaCela ? MapaCela->localPosition.x : 0.0f;
        PoceoScroll = true;
        pocetnoVremeKlika = static_cast<float>(world().realTime());
    } else if (PoceoScroll && sawTouchBegin()) {
        MouseSpeed = pomakPrsta();
        pomeri();
        std::rotate(ProsecneBrzine.begin(), ProsecneBrzine.begin() + 1, ProsecneBrzine.end());
        ProsecneBrzine.back() = MouseSpeed;
    } else if (input.scrollPixels != 0.0f) {
        // The mouse wheel flicks the map as a short drag would.
        float units = input.scrollPixels / world().camera().pixelsPerUnit();
        if (!ZavrshiScrollBool) Pozicija = MapaCela ? MapaCela->localPosition.x : 0.0f;
        MouseSpeed = std::copysign(kStaje + 0.3f * std::abs(units), units);
        ZavrshiScrollBool = true;
    } else if (ZavrshiScrollBool) {
        MouseSpeed *= kUsporenje;
        if (std::abs(MouseSpeed) < kStaje) {
            ZavrshiScrollBool = false;
            MouseSpeed = 0.0f;
        }
        pomeri();
    }
    if (input.touchEnded && sawTouchBegin()) {
        MouseSpeed = ProsecnaJe();
        PoceoScroll = false;
        ZavrshiScrollBool = true;
        // A touch that travelled is a drag, even one that carried its level along under the
        // finger and ends on it.
        bool drag = movedTooFar();
        std::string released = pressEnded();
        if (released.empty() || drag) return;
        if (world().realTime() - pocetnoVremeKlika < kVremeKlika) buttonReleased(released);
    }
}

void MapaSve::buttonReleased(const std::string& name) {
    if (name == "BackDugme") {
        if (KontrolaMenija) KontrolaMenija->send("PromeniStanje", Value("4"));
    } else if (name.find("Level") != std::string::npos) {
        std::string broj = name.size() > 5 ? name.substr(5) : "";
        log().info(broj);
        int nivo = 0;
        auto [end, ec] = std::from_chars(broj.data(), broj.data() + broj.size(), nivo);
        if (ec == std::errc{} && end == broj.data() + broj.size()) UcitajNivo(nivo);
    }
}

void MapaSve::UcitajNivo(int Nivo) {
    if (OtkljucanoDo < Nivo) {
        send(names::HolderZvuci, sounds::PustiZvukDugme, kZvukZakljucan);
        return;
    }
    send(names::HolderZvuci, sounds::PustiZvukDugme, sounds::Click);
    prefs().setInt(keys::TrenutniNivo, Nivo);
    leaveThroughClouds(Oblaci, scenes::Battle);
}

}  // namespace zb
