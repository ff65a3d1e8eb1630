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
    gameObject().markPersistent();
    // While the clouds close, a touch lands on them: the first choice that left the screen
    // stands, and nothing under them reacts. The view is never wider than 16:9, and this
    // covers its height many times over on a phone held upright.
    if (TouchTarget* target = gameObject().touchTarget()) target->enabled = true;
    else gameObject().addTouchTarget({40.0f, 40.0f});
    startSequence(Zatvori());
}

Sequence Medjuscena::Zatvori() {
    send(names::HolderZvuci, sounds::PustiZvukDugme, kZvukOblaka);
    co_await wait(1.0);
    world().setCovered(true);  // closed: the next scene may be prepared behind the clouds
    world().loadScene(scenes::Intermediate);
}

void Medjuscena::disabled() { world().setCovered(false); }

Sequence Medjuscena::Ugasi() {
    // Opening, the clouds let the new screen take its touches.
    if (TouchTarget* target = gameObject().touchTarget()) target->enabled = false;
    if (MojAnimator) MojAnimator->setTrigger("Otvori");
    send(names::HolderZvuci, sounds::PustiZvukDugme, kZvukOblaka);
    double opened = time();
    // The clouds stay opaque as they begin to open: what the scene showed this frame may still
    // be made behind them before the world moves on.
    co_await nextFrame();
    world().setCovered(false);
    co_await wait(1.0 - (time() - opened));
    world().destroy(gameObject());
}

}  // namespace zb
