/*
 * Covers a scene change: activation waits one second and then loads the intermediate scene, and a
 * later "Ugasi" message opens the clouds and destroys their object.
 */
#include "menus/Medjuscena.hpp"

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "foundation/Names.hpp"

namespace zb {

namespace {
constexpr int kZvukOblaka = 6;
}

Medjuscena::Medjuscena() {
    on("Ugasi", [this] { startSequence(Ugasi()); });
}

void Medjuscena::enabled() {
    // Without this the object would go with the old scene and never receive "Ugasi".
    gameObject().markPersistent();
    startSequence(Zatvori());
}

Sequence Medjuscena::Zatvori() {
    send(names::HolderZvuci, sounds::PustiZvukDugme, kZvukOblaka);
    co_await wait(1.0);
    world().loadScene(scenes::Intermediate);
}

Sequence Medjuscena::Ugasi() {
    if (MojAnimator) MojAnimator->setTrigger("Otvori");
    send(names::HolderZvuci, sounds::PustiZvukDugme, kZvukOblaka);
    co_await wait(1.0);
    world().destroy(gameObject());
}

}  // namespace zb
