#include <gtest/gtest.h>

#include <string>

#include "engine/Label.hpp"
#include "engine/Sprite.hpp"
#include "engine/TouchTarget.hpp"
#include "foundation/PrefKeys.hpp"
#include "scenes/Scenes.hpp"
#include "support/TestWorld.hpp"

namespace zb {
namespace {

// A text is drawn no larger than its box, so a box clear of its neighbours keeps the text
// clear of them in every language.
struct Menu {
    test::TestWorld t;
    explicit Menu(const char* jezik) {
        t.prefs.setString(keys::jezik, jezik);
        t.world.setSceneBuilder([](World& w, int scene) { scenes::build(w, scene); });
        t.world.loadSceneNow(1);
    }
    GameObject& only(const char* name) { return *t.world.findAll(name, true).front(); }
};

TEST(TextRoom, TheDecimalRowsNamesAndOptionsKeepOffTheirNeighbours) {
    for (const char* jezik : {"Engleski", "Poljski"}) {
        Menu m(jezik);
        // The decimal rows of the educators' table: the word ends before the counts.
        for (int k : {4, 9}) {
            std::string row = "Kategorija" + std::to_string(k);
            GameObject& kategorija = m.only(row.c_str());
            GameObject* counts = kategorija.child("TacniTekst" + std::to_string(k));
            GameObject* sign = kategorija.child("Znak" + std::to_string(k));
            ASSERT_TRUE(counts && sign);
            int words = 0;
            for (GameObject* o : kategorija.children()) {
                const Label* l = o->label();
                if (!l || o == counts || o == sign ||
                    o->localPosition.x >= counts->localPosition.x ||
                    o->localPosition.x <= sign->localPosition.x + 0.1f)
                    continue;
                ++words;
                EXPECT_GT(l->fit.x, 0) << jezik << " " << o->name();
                EXPECT_LE(o->localPosition.x + l->fit.x, counts->localPosition.x - 0.2f)
                    << o->name();
            }
            EXPECT_EQ(words, 4) << row;  // English and filled, front and behind
        }
        // The math options: the operation's name between its badge and the first option, and
        // each option's caption below its round mark.
        for (const char* name : {"RedSab", "RedOdu", "RedMno", "RedDelj"}) {
            GameObject& row = m.only(name);
            GameObject* badge = row.child("Znak");
            ASSERT_TRUE(badge && badge->sprite());
            float first = 1e9f;
            for (GameObject* option : row.children()) {
                GameObject* mark = option->child("Krug");
                if (!mark || !option->touchTarget()) continue;
                first =
                    std::min(first, option->localPosition.x - option->touchTarget()->size.x / 2);
                for (GameObject* o : option->children()) {
                    const Label* l = o->label();
                    if (!l || !l->maxWidth) continue;
                    EXPECT_GT(l->fit.y, 0) << name << " " << option->name();
                    EXPECT_LE(o->localPosition.y + l->fit.y / 2,
                              mark->localPosition.y - mark->sprite()->size.y / 2)
                        << name << " " << option->name() << " " << o->name();
                }
            }
            int names = 0;
            for (GameObject* o : row.children()) {
                const Label* l = o->label();
                if (!l || o->localPosition.y < 0.3f) continue;
                ++names;
                EXPECT_GT(l->fit.x, 0) << name << " " << o->name();
                EXPECT_LE(o->localPosition.x + l->fit.x / 2, first) << name << " " << o->name();
                EXPECT_GE(o->localPosition.x - l->fit.x / 2,
                          badge->localPosition.x + badge->sprite()->size.x / 2)
                    << name << " " << o->name();
            }
            EXPECT_EQ(names, 4) << name;
        }
    }
}

}  // namespace
}  // namespace zb
