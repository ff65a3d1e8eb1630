/*
 * Offers a video and moves on to another dialog by its outcome: the thanks dialog when it was
 * watched, ContinueEkran when it was broken off or refused. The bridge's messages and the back
 * button all end in prikazi().
 */
#include "menus/WatchEkran.hpp"

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "foundation/Names.hpp"
#include "host/VideoReklame.hpp"

namespace zb {

WatchEkran::WatchEkran() {
    on("OdgledaoReklame", [this] { prikazi(PosleVideoEkran); });
    on("PrekinuoReklame", [this] { prikazi(ContinueEkran); });
}

void WatchEkran::start() {
    // Without the bridge object the pointer stays null, and the watch button then does nothing.
    GameObject* bridge = find(names::VideoReklame);
    ReklameSkripta = bridge ? bridge->get<VideoReklame>() : nullptr;
}

void WatchEkran::enabled() {
    send(names::GameplayKontroler, "UkljuciVinjetu");
}

void WatchEkran::disabled() {
    if (GameObject* k = find(names::GameplayKontroler)) k->send("IskljuciVinjetu", {}, true);
}

void WatchEkran::buttonReleased(const std::string& name) {
    if (name == "WatchDugme") {
        if (ReklameSkripta) ReklameSkripta->PustiReklame();
    } else if (name == "BackDugme") {
        prikazi(ContinueEkran);
    }
}

// Hidden before the next dialog opens, so the vignette stays on behind it.
void WatchEkran::prikazi(GameObject* next) {
    gameObject().setActive(false);
    if (next) next->setActive(true);
}

}  // namespace zb
