#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Label.hpp"
#include "foundation/Session.hpp"
#include "localization/XMLParser.hpp"
#include "scenes/MenuScreens.hpp"
#include "support/TestWorld.hpp"

namespace zb::test {

// One menu screen built as the menu scene builds it, with recorders in place of the menu
// controller, the sound manager and the language binder. The screen starts hidden;
// show() activates it as the menu controller does.
struct MenuScreenFixture {
    TestWorld t;
    MessageRecorder* kontrola = nullptr;
    MessageRecorder* zvuci = nullptr;
    MessageRecorder* binder = nullptr;
    GameObject* screen = nullptr;

    using Builder = GameObject& (*)(World&, const scenes::MenuParts&);

    explicit MenuScreenFixture(Builder build) {
        t.world.setSceneBuilder([this, build](World& w, int) {
            kontrola = &w.create("KontrolaSve")
                            .add<MessageRecorder>(std::vector<std::string>{"PromeniStanje"});
            zvuci = &w.create("HolderZvuci")
                         .add<MessageRecorder>(std::vector<std::string>{
                             "PustiZvukDugme", "TooglePozadinska", "KlikNaIgraca"});
            binder = &w.create("XMLParser")
                          .add<MessageRecorder>(std::vector<std::string>{"PromeniJezik"});
            GameObject& oblaci = w.create("oblaci");
            oblaci.setActive(false);
            screen = &build(w, {kontrola->gameObject(), oblaci, &binder->gameObject()});
        });
        t.world.loadSceneNow(1);
        t.frames(1);
    }

    void show() {
        screen->setActive(true);
        t.frames(1);
    }
    GameObject& object(const std::string& name) {
        GameObject* o = t.world.find(name);
        if (!o) throw std::runtime_error("no active object " + name);
        return *o;
    }
    void tap(const std::string& name) { t.tap(object(name)); }
    void back() {
        t.world.input().backReleased = true;
        t.frames(1);
    }
    std::string text(const std::string& name) { return object(name).label()->text; }
    bool active(const std::string& name) { return t.world.find(name) != nullptr; }
    // The menu states the screen asked for, in order.
    std::vector<std::string> states() const { return kontrola->received; }
};

}  // namespace zb::test
