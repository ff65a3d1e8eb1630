/*
 * Checks that the menu shows a short note, in the stored language, for as long as the preference
 * store cannot save. The store is switched between failing and working while the scene runs, and
 * the note has to follow within a frame.
 */
#include <gtest/gtest.h>

#include "engine/Label.hpp"
#include "foundation/Names.hpp"
#include "menus/NapomenaCuvanje.hpp"
#include "scenes/Scenes.hpp"
#include "support/TestWorld.hpp"

namespace zb {
namespace {

// The line's label in force: the English one, or the one filled for another language.
const Label* shownLine(World& world) {
    GameObject* note = world.find("NapomenaCuvanje");
    if (!note) return nullptr;
    // Passes over inactive children and those with "iza" in their name, so the first label left is
    // the one in force.
    for (GameObject* o : note->children())
        if (o->activeSelf() && o->label() && o->name().find("iza") == std::string::npos)
            return o->label();
    return nullptr;
}

TEST(NapomenaCuvanje, TheMenuSaysGentlyWhileProgressCannotBeSaved) {
    struct Case {
        const char* jezik;
        const char* text;
    };
    for (Case c : {Case{"Engleski", "Progress cannot be saved right now"},
                   Case{"Nemacki", "Speichern geht gerade nicht"}}) {
        test::TestWorld t;
        t.world.setSceneBuilder([](World& w, int scene) { zb::scenes::build(w, scene); });
        // Language and failure are set before the load, so the scene starts with both.
        t.prefs.setString("jezik", c.jezik);
        t.prefs.setSavingWorks(false);
        t.world.loadSceneNow(zb::scenes::Menu);
        const Label* line = shownLine(t.world);
        ASSERT_NE(line, nullptr) << c.jezik;
        EXPECT_TRUE(line->visible);
        EXPECT_EQ(line->text, c.text);
        EXPECT_FALSE(line->font.empty());

        t.prefs.setSavingWorks(true);  // room on the disk again
        t.frames(1);
        // Only the visible flag changes; the label itself stays, so the same pointer serves for
        // all the checks.
        EXPECT_FALSE(line->visible);
        t.prefs.setSavingWorks(false);
        t.frames(1);
        EXPECT_TRUE(line->visible);
        EXPECT_NE(t.world.find("PlayDugme"), nullptr);  // play goes on
    }
}

}  // namespace
}  // namespace zb
