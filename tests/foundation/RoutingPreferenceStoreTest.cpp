/*
 * Checks a preference store that splits its keys between one store for the device and one for the
 * current child. The tests write through the router and look into both stores behind it, so a
 * value landing in the wrong one is caught. They also replace the child's store, and run a first
 * launch through the router to see which existing values survive.
 */
#include "foundation/RoutingPreferenceStore.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/MemoryPreferenceStore.hpp"
#include "foundation/DeviceKeys.hpp"
#include "menus/KontrolaSve.hpp"

namespace zb {
namespace {

struct Stores {
    MemoryPreferenceStore* device;
    MemoryPreferenceStore* child;
    RoutingPreferenceStore routing;
    Stores() : Stores(std::make_unique<MemoryPreferenceStore>()) {}
    // The raw pointers are taken before ownership moves into the router, and let a test look
    // behind it. Members initialize in declaration order, so device reads d before routing empties
    // it.
    explicit Stores(std::unique_ptr<MemoryPreferenceStore> d)
        : device(d.get()), child(nullptr), routing(std::move(d)) {
        auto c = std::make_unique<MemoryPreferenceStore>();
        child = c.get();
        routing.useChild(3, std::move(c));
    }
};

TEST(RoutingPreferenceStore, EachKeyGoesToTheStoreTheTableNames) {
    Stores s;
    struct Case {
        const char* key;
        bool device;
    } cases[] = {
        {"ChildBool", true},  {"PitaoZaAgeGate", true}, {"jezik", true},        {"IDJezik", true},
        {"Muzika", true},     {"Zvuci", true},          {"Vibracija", true},    {"pokretanje", true},
        {"Sesija", true},     {"StaroVreme", true},     {"VremeKadUsao", true}, {"Deca", true},
        {"TrenutnoDete", true},
        {"PokrenuoIkada", false}, {"Tezina", false},   {"TrenutniNivo", false}, {"OtkljucanoDo2", false},
        {"ZvezdiceT2N14", false}, {"Sabiranje", false}, {"MnozenjeOpcija", false}, {"Igrac", false},
        {"Tacni0", false},        {"Netacni15", false},
        // Keys of later settings are the child's unless the table names them.
        {"Citaj", false}, {"PonoviGreske", false}, {"GreskeLista", false}, {"muzika", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(keys::isDeviceKey(c.key), c.device);
        // The value must be in the named store and absent from the other; reading back through the
        // router alone would not reveal a wrong or double write.
        s.routing.setInt(c.key, 7);
        EXPECT_EQ((c.device ? s.device : s.child)->getInt(c.key), 7);
        EXPECT_FALSE((c.device ? s.child : s.device)->has(c.key));
        EXPECT_EQ(s.routing.getInt(c.key), 7);
        // Writing a string over the number 7 must change the key's kind as well.
        s.routing.setString(c.key, "a");
        EXPECT_EQ(s.routing.kind(c.key), PreferenceStore::Kind::String);
        s.routing.deleteKey(c.key);
        EXPECT_FALSE(s.device->has(c.key) || s.child->has(c.key));
    }
    EXPECT_EQ(s.routing.childId(), 3);
}

TEST(RoutingPreferenceStore, ASwitchShowsOnlyTheNewChildsKeysAndTheSameDeviceKeys) {
    Stores s;
    s.routing.setInt("Tacni0", 4);
    s.routing.setString("Muzika", "b");
    s.device->setInt("Tacni0", 99);  // a stray copy in the other store is never read
    auto next = std::make_unique<MemoryPreferenceStore>();
    next->setInt("Tacni0", 1);
    // The router takes over the new store, so s.child must not be used after this call.
    s.routing.useChild(5, std::move(next));
    EXPECT_EQ(s.routing.getInt("Tacni0"), 1);
    EXPECT_EQ(s.routing.getString("Muzika"), "b");
    // Tacni0 now sits in both stores but must be listed once. Sorting keeps the check free of the
    // order in which the stores are listed.
    auto keys = s.routing.keys();
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<std::string>{"Muzika", "Tacni0"}));
    // Saving works only while both stores save.
    EXPECT_TRUE(s.routing.savingWorks());
    s.device->setSavingWorks(false);
    EXPECT_FALSE(s.routing.savingWorks());
    EXPECT_EQ(RoutingPreferenceStore::of(s.routing), nullptr);  // no list behind this one
}

TEST(RoutingPreferenceStore, AChildsFirstGameLeavesTheDevicesSwitchesAlone) {
    Stores s;
    s.routing.setString("Muzika", "b");
    // The first launch fills in only absent device switches: Muzika keeps "b" while Zvuci, never
    // set, becomes "a". The child's own values are written to the child's store.
    KontrolaSve::PrvoPokretanje(s.routing);
    EXPECT_EQ(s.routing.getString("Muzika"), "b");
    EXPECT_EQ(s.routing.getString("Zvuci"), "a");  // absent: the first launch's value
    EXPECT_EQ(s.child->getInt("Tezina"), 2);
    EXPECT_EQ(s.child->getInt("OtkljucanoDo1"), 1);
}

}  // namespace
}  // namespace zb
