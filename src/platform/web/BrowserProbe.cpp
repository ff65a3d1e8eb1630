/*
 * Reports the running game as text or a flag that page scripts can read. exposeProbe stores which
 * world to look at, and the exported functions read that world afresh on each call. Until it is
 * set they answer with empty lists, null or 0.
 */
#include "platform/web/BrowserProbe.hpp"

#include <emscripten.h>

#include <cstdio>
#include <string>

#include "engine/GameObject.hpp"
#include "engine/JsonText.hpp"
#include "engine/PreferenceStore.hpp"
#include "engine/World.hpp"

namespace zb::web {

namespace {

const World* probed = nullptr;

void appendNumber(std::string& out, float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(v));
    out += buf;
}

// The label shown on a button is usually on the object itself or on one of its children.
const Label* labelOf(const GameObject& o) {
    // The object's own label wins; otherwise the first active direct child with a label is taken,
    // and deeper descendants are not searched.
    if (o.label()) return o.label();
    for (const GameObject* child : o.children())
        if (child->activeInHierarchy() && child->label()) return child->label();
    return nullptr;
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* zbirko_probe() {
    // The returned pointer aims into this string, so the text must be read before the next call
    // rebuilds it.
    static std::string out;
    out = "{\"targets\":[";
    bool first = true;
    if (probed) {
        const World& world = *probed;
        for (const auto& object : world.objects()) {
            const GameObject& o = *object;
            if (!o.touchTarget() || !o.activeInHierarchy()) continue;
            Rect r = world.touchRect(o);
            Vec2 a = world.camera().worldToScreen(
                {r.centre.x - r.size.x / 2, r.centre.y - r.size.y / 2});
            // Opposite corners are converted separately, so an axis may flip on the way: with a.y
            // = 300 and b.y = 200 the centre is 250 and the height below still comes out as 100.
            Vec2 b = world.camera().worldToScreen(
                {r.centre.x + r.size.x / 2, r.centre.y + r.size.y / 2});
            Vec2 centre{(a.x + b.x) / 2, (a.y + b.y) / 2};
            // Only the centre is tested, so a target covered just at its edges is still listed.
            if (world.raycast(centre) != &o) continue;  // covered by something else
            out += first ? "{\"name\":" : ",{\"name\":";
            first = false;
            appendJsonString(out, o.name());
            out += ",\"x\":";
            appendNumber(out, centre.x);
            out += ",\"y\":";
            appendNumber(out, centre.y);
            out += ",\"w\":";
            appendNumber(out, b.x > a.x ? b.x - a.x : a.x - b.x);
            out += ",\"h\":";
            appendNumber(out, b.y > a.y ? b.y - a.y : a.y - b.y);
            if (const Label* label = labelOf(o)) {
                out += ",\"text\":";
                appendJsonString(out, label->text);
            }
            out += "}";
        }
    }
    out += "],\"labels\":[";
    first = true;
    if (probed) {
        for (const auto& object : probed->objects()) {
            const GameObject& o = *object;
            if (!o.label() || !o.label()->visible || !o.activeInHierarchy()) continue;
            out += first ? "[" : ",[";
            first = false;
            appendJsonString(out, o.name());
            out += ",";
            appendJsonString(out, o.label()->text);
            out += "]";
        }
    }
    out += "]}";
    return out.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* zbirko_probe_pref(const char* key) {
    static std::string out;
    // Stays the answer for an absent key; a stored string "null" comes out with quotes, so the two
    // differ.
    out = "null";
    if (!probed || !key) return out.c_str();
    PreferenceStore& prefs = probed->prefs();
    switch (prefs.kind(key)) {
        case PreferenceStore::Kind::Int:
            out = std::to_string(prefs.getInt(key));
            break;
        case PreferenceStore::Kind::String:
            out.clear();
            appendJsonString(out, prefs.getString(key));
            break;
        case PreferenceStore::Kind::Absent:
            break;
    }
    return out.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE int zbirko_probe_active(const char* name) {
    if (!probed || !name) return 0;
    const GameObject* o = probed->find(name);
    return o && o->activeInHierarchy() ? 1 : 0;
}

// Only the address is kept, so the world must outlive later probe calls; calling again replaces
// it.
void exposeProbe(const World& world) {
    probed = &world;
}

}  // namespace zb::web
