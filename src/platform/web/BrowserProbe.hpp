#pragma once

namespace zb {
class World;
}

namespace zb::web {

// Lets the page's own tests see what a player sees: `Module._zbirko_probe()` returns JSON with
// the touch targets that a tap would hit now (their rectangle in canvas pixels and label text)
// and the texts of the labels on show; `Module._zbirko_probe_pref(key)` gives a stored value as
// JSON (null when absent), `Module._zbirko_probe_active(name)` whether an object is on show.
// Read-only: it changes nothing in the game.
void exposeProbe(const World& world);

}  // namespace zb::web
