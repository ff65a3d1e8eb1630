/*
 * Builds a line of text and shows it only while the preference store reports that saving does not
 * work, asking again each frame.
 */
#include "menus/NapomenaCuvanje.hpp"

#include "engine/GameObject.hpp"
#include "engine/Label.hpp"
#include "engine/PreferenceStore.hpp"
#include "engine/World.hpp"
#include "foundation/Fonts.hpp"
#include "localization/EngleskiInterfejs.hpp"

namespace zb {

namespace {

// Every label of the line, English and filled: the binder decides which are active.
void show(GameObject& o, bool visible) {
    // Only the visible flag changes, since setActive would overwrite the binder's choice. An
    // object without a label is passed over, but its children are still visited.
    if (Label* l = o.label()) l->visible = visible;
    for (GameObject* c : o.children()) show(*c, visible);
}

}  // namespace

GameObject& NapomenaCuvanje::create(World& world) {
    GameObject& o = world.create("NapomenaCuvanje");
    o.localPosition = {0, -4.68f, 0};
    GameObject& tekst = world.create("NapomenaTekst", &o);
    Label& l = tekst.addLabel();
    l.text = engleski(kPozicija);
    l.font = fonts::Regular;
    l.size = 0.4f;
    l.color = {120, 60, 20, 255};
    l.outlineColor = {255, 255, 255, 255};
    l.outlineWidth = 0.05f;
    l.layer = 6;
    o.add<NapomenaCuvanje>();
    // Set here as well, so the line is right before the first frame() runs.
    show(o, !world.prefs().savingWorks());
    return o;
}

void NapomenaCuvanje::frame() {
    show(gameObject(), !world().prefs().savingWorks());
}

}  // namespace zb
