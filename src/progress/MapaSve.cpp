/*
 * Runs the scrolling level map, from laying out its buttons to starting the chosen battle. Each
 * showing reads the tier and its unlocked level, sends every button its state, then sets the
 * scroll limits before centring, which clamps to them. Each frame takes one path: a new touch, a
 * drag, a wheel step or a glide; these share Pozicija as the target place and MouseSpeed as the
 * speed. A release turns the recent drag into a glide, and a short touch that stayed put also
 * counts as a tap on a button.
 */
#include "progress/MapaSve.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/NumberText.hpp"
#include "engine/PreferenceStore.hpp"
#include "engine/World.hpp"
#include "foundation/Levels.hpp"
#include "foundation/MenuState.hpp"
#include "foundation/Names.hpp"
#include "foundation/PrefKeys.hpp"
#include "foundation/PrefRanges.hpp"
#include "foundation/SceneChange.hpp"
#include "foundation/Tier.hpp"
#include "progress/PodesiLevel.hpp"

namespace zb {

namespace {
constexpr int kZvukZakljucan = 14;
}  // namespace

void MapaSve::enabled() {
    tezina = tier::read(prefs(), log());
    OtkljucanoDo = prefs::readInt(prefs(), keys::OtkljucanoDo(tezina), log());
    for (size_t t = 0; t < TezinaNazivi.size(); ++t)
        if (TezinaNazivi[t])
            TezinaNazivi[t]->setActive(static_cast<int>(t) == tier::index(tezina));
    podesiNivoe();
    ProsecneBrzine.fill(0.0f);
    PoceoScroll = false;  // a drag does not outlive the showing it began in
    podesiGranice();
    centriraj();
}

void MapaSve::podesiNivoe() {
    // After the last level is won the tier is unlocked up to 61.
    if (OtkljucanoDo > keys::kLevels) OtkljucanoDo = keys::kLevels;
    if (!LevelHolder) return;
    const auto& dugmad = LevelHolder->children();
    for (size_t i = 0; i < dugmad.size(); ++i) {
        int nivo = static_cast<int>(i) + 1;
        int zvezdice = prefs::readInt(prefs(), keys::Zvezdice(tezina, nivo), log());
        // Only the level equal to the unlock is next to play; lower ones count as cleared even
        // with no stars stored.
        int stanje = nivo == OtkljucanoDo  ? PodesiLevel::Sledeci
                     : nivo < OtkljucanoDo ? PodesiLevel::Predjen
                                           : PodesiLevel::Zakljucan;
        // The digits are stars, kind and state, as PodesiSve takes them apart: a cleared timed
        // level with two stars gives "211".
        std::string opis = std::to_string(zvezdice) +
                           std::to_string(PodesiLevel::VrstaNivoa(nivo)) + std::to_string(stanje);
        dugmad[i]->send("PodesiSve", Value(opis));
    }
}

void MapaSve::podesiGranice() {
    const Camera& camera = world().camera();
    float c = camera.screenToWorld({0, camera.screenSize().y}).x;
    // Views wider than the art was laid out for share one edge. There the map may move between
    // -61.43 + 8.89, about -52.54, and -8.89.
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
    int nivo = levels::clamp(AktivniNivo);
    if (SviLeveli && static_cast<size_t>(nivo) <= SviLeveli->children().size()) {
        // The marker is measured wherever the map now stands, so a repeated showing centres
        // correctly. With the map at 0 and a marker at 12, the map goes to -15, unless a limit
        // stops it sooner.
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
    // The factor of ten is undone in pomeri: 50 pixels at 100 per unit give a speed of 5 and move
    // the target by 0.5.
    return 10.0f * world().input().pointerDeltaX / camera.pixelsPerUnit();
}

float MapaSve::ProsecnaJe() const {
    float zbir = 0.0f;
    for (float v : ProsecneBrzine) zbir += v;
    // Frames not yet filled count as zero, so a brief drag glides gently: ten frames at 5 give 50
    // / 50 = 1.
    return zbir / 50.0f;
}

void MapaSve::pomeri() {
    // Only the target jumps; the map follows by at most kKorak a frame, so it can trail a fast
    // finger. Clamping the target keeps it from running on past a limit.
    Pozicija = std::clamp(Pozicija + MouseSpeed / 10.0f, GranicaLevo, GranicaDesno);
    if (MapaCela)
        MapaCela->localPosition = moveTowards(MapaCela->localPosition, {Pozicija, 0, 0}, kKorak);
}

void MapaSve::frame() {
    Input& input = world().input();
    if (input.takeBackReleased()) {
        menu::change(KontrolaMenija, MenuState::MathOptions);
        return;
    }
    if (input.touchBegan) {
        // Emptied so that an earlier drag adds nothing to this touch's glide.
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
        // During a glide the target is kept, so further wheel steps carry on from it instead of
        // falling back to the trailing map.
        if (!ZavrshiScrollBool) Pozicija = MapaCela ? MapaCela->localPosition.x : 0.0f;
        // Adding to kStaje starts the glide above its stopping speed, and the sign keeps the
        // direction: two units give 0.9.
        MouseSpeed = std::copysign(kStaje + 0.3f * std::abs(units), units);
        ZavrshiScrollBool = true;
    } else if (ZavrshiScrollBool) {
        // The loss is per frame, not per second: from 0.9 the speed falls below 0.3 on the 37th
        // frame.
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
        menu::change(KontrolaMenija, MenuState::MathOptions);
    } else if (name.find("Level") != std::string::npos) {
        std::string broj = name.size() > 5 ? name.substr(5) : "";
        log().info(broj);
        int nivo = 0;
        auto [end, ec] = std::from_chars(broj.data(), broj.data() + broj.size(), nivo);
        // The rest of the name must be a number to its last character: "Level12" opens 12, while
        // "Level" alone opens nothing.
        if (ec == std::errc{} && end == broj.data() + broj.size()) UcitajNivo(nivo);
    }
}

std::vector<GameObject*> MapaSve::focusStripButtons() const {
    std::vector<GameObject*> out;
    if (!LevelHolder) return out;
    const auto& dugmad = LevelHolder->children();
    for (size_t i = 0; i < dugmad.size() && static_cast<int>(i) < OtkljucanoDo; ++i)
        out.push_back(dugmad[i]);
    return out;
}

void MapaSve::bringIntoView(const GameObject& button) {
    if (!MapaCela) return;
    const Camera& camera = world().camera();
    // The level stands at least this far inside the view's edges once the map has moved.
    constexpr float kRub = 2.5f;
    float x = button.position().x;
    float levo = camera.position.x - camera.halfWidth() + kRub;
    float desno = camera.position.x + camera.halfWidth() - kRub;
    // Zero when the button is already well inside. With the camera at 0 and a half width of 8.89,
    // a button at 8 moves the map by 6.39 - 8 = -1.61.
    float pomak = x < levo ? levo - x : x > desno ? desno - x : 0.0f;
    float& mapa = MapaCela->localPosition.x;
    mapa = std::clamp(mapa + pomak, GranicaLevo, GranicaDesno);
    // A glide under way would carry the level off again.
    Pozicija = mapa;
    MouseSpeed = 0.0f;
    ZavrshiScrollBool = false;
}

void MapaSve::UcitajNivo(int Nivo) {
    if (leavingThroughClouds(Oblaci)) return;  // a level is already on its way
    if (OtkljucanoDo < Nivo) {
        send(names::HolderZvuci, sounds::PustiZvukDugme, kZvukZakljucan);
        // The sound alone says nothing on a muted tablet: the button shakes as well.
        if (LevelHolder && Nivo >= 1 && static_cast<size_t>(Nivo) <= LevelHolder->children().size())
            LevelHolder->children()[static_cast<size_t>(Nivo - 1)]->send(PodesiLevel::kProtresi);
        return;
    }
    send(names::HolderZvuci, sounds::PustiZvukDugme, sounds::Click);
    // Stored before leaving, since the level number travels to other screens through this
    // preference and not with the scene change.
    prefs().setInt(keys::TrenutniNivo, Nivo);
    leaveThroughClouds(Oblaci, scenes::Battle);
}

}  // namespace zb
