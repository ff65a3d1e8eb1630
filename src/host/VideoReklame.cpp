/*
 * Connects messages from the host to the game's screens. The constructor binds message names to
 * handlers, and each answer is sent on to the screen picked by PozicijaNet or Pozicija, so those
 * fields must be set before the answer arrives. It also keeps the session count and the time the
 * game was last left in the preferences, which is how the time away is measured when the game
 * resumes.
 */
#include "host/VideoReklame.hpp"

#include "engine/DateTime.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/PreferenceStore.hpp"
#include "engine/World.hpp"
#include "foundation/Names.hpp"
#include "foundation/PrefKeys.hpp"
#include "foundation/PrefRanges.hpp"
#include "localization/JezikTabela.hpp"

namespace zb {

VideoReklame::VideoReklame() {
    on("PromeniJezik", [this](const Value& v) { PromeniJezik(v.asString()); });
    on("ProverioInternet", [this](const Value& v) { ProverioInternet(v.asString()); });
    on("ProverioReklame", [this](const Value& v) { ProverioReklame(v.asString()); });
    on("OdgledaoReklame", [this] { world().send(names::WatchEkran, "OdgledaoReklame"); });
    on("PrekinuoReklame", [this] { world().send(names::WatchEkran, "PrekinuoReklame"); });
}

void VideoReklame::storeNow(const char* key) {
    prefs().setString(key, DateTime::encodeLocal(world().wallClock()));
}

void VideoReklame::start() {
    gameObject().markPersistent();
    // A missing counter marks the first run: it starts at 1 and StaroVreme is written in that
    // branch alone, so later sessions leave that time as it was.
    if (prefs().has(keys::Sesija)) {
        prefs().setInt(keys::Sesija, prefs::plusOne(prefs::readInt(prefs(), keys::Sesija, log())));
    } else {
        prefs().setInt(keys::Sesija, 1);
        storeNow(keys::StaroVreme);
    }
}

void VideoReklame::applicationPaused(bool paused) {
    if (paused) {
        storeNow(keys::VremeKadUsao);
        return;
    }
    if (!prefs().has(keys::VremeKadUsao)) return;
    auto left = DateTime::decode(prefs().getString(keys::VremeKadUsao));
    // A time that cannot be decoded counts as no absence. The limit is strict: 60 * 60 *
    // 10,000,000 = 36,000,000,000 ticks, so exactly 60 minutes away brings no greeting and one
    // tick more does.
    if (!left || world().wallClock() - *left <= kWelcomeBackTicks) return;
    world().send(names::HolderZvuci, "PustiPoruku");
    // Restarts the measured hour at the greeting, so the same absence is not greeted twice.
    storeNow(keys::VremeKadUsao);
}

void VideoReklame::applicationQuit() {
    storeNow(keys::VremeKadUsao);
    prefs().save();
}

void VideoReklame::PromeniJezik(const std::string& name) {
    log().info("PromeniJezik: " + Log::clip(name));  // outside text
    // The name becomes part of resource paths: only the game's own language names pass.
    if (JezikTabela::broj(name) < 0) {
        log().warning("PromeniJezik: unknown language ignored");
        return;
    }
    // A language already stored wins over the name passed in; the menu is loaded in both cases.
    if (!prefs().has(keys::jezik)) prefs().setString(keys::jezik, name);
    world().loadScene(scenes::Menu);
}

void VideoReklame::ProverioInternet(const std::string& answer) {
    if (answer == "imanet") {
        // Hands the waiting screen on from PozicijaNet to Pozicija, where ProverioReklame looks it
        // up; a value other than 1 becomes 2.
        ProveriReklame(PozicijaNet == 1 ? 1 : 2);
    } else if (PozicijaNet == 1) {
        world().send(names::EnemiesKontroler, "ProverioSve", "NemaReklame");
    } else {
        world().send(names::NoInternetEkran, "NemaNet");
    }
}

void VideoReklame::ProveriReklame(int pozicija) {
    log().info("ProveriReklame: " + std::to_string(pozicija));
    Pozicija = pozicija;
}

void VideoReklame::ProverioReklame(const std::string& answer) {
    log().info("ProverioReklame: " + Log::clip(answer));
    // Only the exact answer "imavideo" counts as yes; an empty or unknown answer is reported as
    // "NemaReklame".
    std::string m = answer == "imavideo" ? "ImaReklame" : "NemaReklame";
    if (Pozicija == 1) world().send(names::EnemiesKontroler, "ProverioSve", m);
    else world().send(names::NoInternetEkran, m);
}

void VideoReklame::InicializeAllAds(const std::string& child) { world().host().call("InicializeAllAds", child); }

}  // namespace zb
