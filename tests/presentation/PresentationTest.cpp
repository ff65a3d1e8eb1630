/*
 * Runs small behaviours in a TestWorld and checks what they leave on their objects, in the log and
 * in screenshot names. The drawing test gives each behaviour an object with known layer and order
 * values, runs one frame and compares sprite and label with a table. The screenshot test puts a
 * lambda in place of the real capture, so it sees the requested path and scale and decides whether
 * the write succeeds. The file name test calls Slikanje::FileName directly and needs no world.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/DateTime.hpp"
#include "engine/Log.hpp"
#include "foundation/Session.hpp"
#include "presentation/EfekatSkripta.hpp"
#include "presentation/LayerHeroes.hpp"
#include "presentation/LayerPozadina.hpp"
#include "presentation/Queue.hpp"
#include "presentation/Slikanje.hpp"
#include "presentation/SortingLayers.hpp"
#include "presentation/TekstoviLayerGameplay.hpp"
#include "support/TestWorld.hpp"

namespace zb {
namespace {

using test::TestWorld;

// Layer 50 and order 7 are the marks of an untouched value: the table below expects LayerHeroes to
// leave the order at 7 and TekstoviLayerGameplay to leave the layer at 50.
GameObject& drawn(TestWorld& t, const std::string& name) {
    GameObject& o = t.world.create(name);
    o.addSprite().layer = 50;
    o.sprite()->order = 7;
    o.addLabel().layer = 50;
    o.label()->order = 7;
    return o;
}

TEST(DrawingLayers, EachBehaviourSetsItsLayerAndOrderOnSpriteAndLabel) {
    TestWorld t;
    auto& queue = drawn(t, "Q").add<Queue>();
    queue.layerName = "Dino";
    queue.SortingNumber = 4;
    queue.loaded();  // as when a scene loads it with its fields set
    drawn(t, "E").add<EfekatSkripta>();
    drawn(t, "P").add<LayerPozadina>();
    drawn(t, "H").add<LayerHeroes>();
    // brojka is set after add has returned, so the order 3 can only be picked up later, by the
    // time the frame has run.
    drawn(t, "T").add<TekstoviLayerGameplay>().brojka = 3;
    t.frames(1);
    struct Expected {
        const char* name;
        int layer, order;
    };
    for (Expected e : {Expected{"Q", sorting::Dino, 4}, Expected{"E", sorting::Pozadina, 1},
                       Expected{"P", sorting::Pozadina, -1}, Expected{"H", sorting::Dino, 7},
                       Expected{"T", 50, 3}}) {
        SCOPED_TRACE(e.name);
        GameObject* o = t.world.find(e.name);
        EXPECT_EQ(o->sprite()->layer, e.layer);
        EXPECT_EQ(o->sprite()->order, e.order);
        EXPECT_EQ(o->label()->layer, e.layer);
        EXPECT_EQ(o->label()->order, e.order);
    }
    // The text's order is put back whenever its text is refreshed.
    GameObject* text = t.world.find("T");
    text->label()->order = 20;
    text->send("RefreshText");
    EXPECT_EQ(text->label()->order, 3);

    // A layer the game does not have keeps the layer and says so.
    auto& odd = drawn(t, "X").add<Queue>();
    odd.layerName = "Nebo";
    // Put back to 50 so that the check sees only what loaded() does with the unknown name.
    t.world.find("X")->sprite()->layer = 50;
    odd.loaded();
    EXPECT_EQ(t.world.find("X")->sprite()->layer, 50);
    // The order is still applied when the layer is unknown: it goes from 7 to 0, as SortingNumber
    // was not set here.
    EXPECT_EQ(t.world.find("X")->sprite()->order, 0);
    EXPECT_TRUE(t.log.contains("no drawing layer \"Nebo\""));
    EXPECT_TRUE(sorting::layerNumber("Pozadina") && sorting::layerNumber("Dino"));
}

TEST(Slikanje, SWritesTwiceTheScreenIntoTheDataFolderAndAFailureIsALogLine) {
    TestWorld t;
    std::string path;
    int scale = 0;
    bool succeed = true;
    t.world.setDataFolder("/data");
    t.world.setScreenCapture([&](const std::string& p, int s) {
        path = p;
        scale = s;
        return succeed;
    });
    Session::current().jezik = "Srpski";
    GameObject& o = t.world.create("Slikanje");
    o.add<Slikanje>();
    t.frames(1);
    EXPECT_TRUE(o.persistent());
    EXPECT_TRUE(path.empty());  // nothing without the key

    t.world.input().keysReleased.push_back("S");
    t.frames(1);
    EXPECT_EQ(scale, 2);
    EXPECT_EQ(path.rfind("/data/", 0), 0u);
    EXPECT_NE(path.find("Srpski.png"), std::string::npos);
    EXPECT_TRUE(t.log.contains("screenshot " + path));

    succeed = false;
    t.world.input().keysReleased.push_back("S");
    t.frames(1);
    // The lambda stores the path before it reports failure, so this is the path of the failed
    // attempt.
    EXPECT_TRUE(t.log.contains("screenshot not written: " + path));
}

TEST(Slikanje, TheFileNameHoldsTheLocalTimeAndNoCharacterAFileSystemRefuses) {
    std::int64_t moment = DateTime::fromUnixSeconds(1'790'000'000.0);
    // The expected year comes from the same local conversion, so the test holds in any time zone.
    DateTime::Parts p = DateTime::localParts(moment);
    std::string name = Slikanje::FileName(moment, "Engleski");
    EXPECT_NE(name.find(std::to_string(p.year)), std::string::npos);
    EXPECT_EQ(name.substr(name.size() - 12), "Engleski.png");
    EXPECT_EQ(name.find_first_of("<>:\"/\\|?* "), std::string::npos) << name;
    // Two moments a second apart get two files.
    EXPECT_NE(name, Slikanje::FileName(moment + DateTime::kTicksPerSecond, "Engleski"));
    // Whatever the language text holds, the name stays one plain file name.
    EXPECT_EQ(Slikanje::FileName(moment, "../x").find('/'), std::string::npos);
}

}  // namespace
}  // namespace zb
