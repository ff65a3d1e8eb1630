#include "menus/NoNetEkran.hpp"

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "foundation/Names.hpp"
#include "host/VideoReklame.hpp"

namespace zb {

NoNetEkran::NoNetEkran() {
    on("NemaNet", [this] { startSequence(NemaNet()); });
    on("ImaReklame", [this] { prikazi(WatchEkran); });
    on("NemaReklame", [this] { prikazi(NoAdsEkran); });
}

void NoNetEkran::enabled() {
    GameObject* bridge = find(names::VideoReklame);
    ReklameSkripta = bridge ? bridge->get<VideoReklame>() : nullptr;
    ovdeOdgovori();
}

// The bridge sends its answers to this dialog from now on.
void NoNetEkran::ovdeOdgovori() {
    if (ReklameSkripta) ReklameSkripta->PozicijaNet = 2;
}

Sequence NoNetEkran::NemaNet() {
    co_await wait(2.0);
    ovdeOdgovori();
}

void NoNetEkran::buttonReleased(const std::string& name) {
    if (name == "OkInternetDugme") prikazi(ContinueEkran);
    // "WiFIInternetDugme" has nothing to open on this platform.
}

void NoNetEkran::prikazi(GameObject* next) {
    gameObject().setActive(false);
    if (next) next->setActive(true);
}

}  // namespace zb
