/*
 * Checks that a stored number is believed only within the range of its key. prefs::readInt hands
 * back a value that fits, and replaces one that does not with the key's fallback and logs it.
 * rangeOf is tried with keys from the key builders, so a level or tier left without a range fails
 * here, and plusOne must raise a counter without leaving int.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/Log.hpp"
#include "engine/MemoryPreferenceStore.hpp"
#include "foundation/PrefKeys.hpp"
#include "foundation/PrefRanges.hpp"

namespace zb {
namespace {

TEST(PrefRanges, OutOfRangeValuesReadAsTheKeysFallback) {
    struct Row {
        std::string key;
        std::optional<int> stored;  // nullopt: absent
        int reads;
        bool logged;
    };
    // An absent Tezina reads as 0 without a log line, although a bad one reads as 2. Upper ends
    // are included and differ by key: 60 for TrenutniNivo but 61 for OtkljucanoDo2. A key with no
    // range passes through even INT_MIN.
    const Row rows[] = {
        {"Tezina", std::nullopt, 0, false},  // a fresh install, before the menu ran
        {"Tezina", 3, 3, false},
        {"Tezina", 0, 2, true},
        {"Tezina", INT_MIN, 2, true},
        {"TrenutniNivo", 60, 60, false},
        {"TrenutniNivo", 1000, 1, true},
        {"TrenutniNivo", INT_MAX, 1, true},
        {"OtkljucanoDo2", 61, 61, false},  // every level won
        {"OtkljucanoDo2", 62, 1, true},
        {"ZvezdiceT3N60", 3, 3, false},
        {"ZvezdiceT1N7", 4, 0, true},
        {"SabiranjeOpcija", 4, 4, false},
        {"MnozenjeOpcija", 4, 0, true},
        {"IDJezik", 14, 0, true},
        {"Tacni15", INT_MAX, INT_MAX, false},
        {"Netacni0", -1, 0, true},
        {"Sesija", -5, 0, true},
        {"Igrac", -7, -7, false},  // any value but 1 is the girl
        {"NepoznatKljuc", INT_MIN, INT_MIN, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.key);
        // A fresh log for each row keeps a line about one value of Tezina from answering for the
        // next.
        MemoryPreferenceStore store;
        Log log;
        log.setEcho(false);
        if (r.stored) store.setInt(r.key, *r.stored);
        EXPECT_EQ(prefs::readInt(store, r.key, log), r.reads);
        EXPECT_EQ(log.contains("stored " + r.key + " = "), r.logged);
    }
}

TEST(PrefRanges, EachBadKeyIsLoggedOnceAndEveryBuiltKeyHasARange) {
    MemoryPreferenceStore store;
    Log log;
    log.setEcho(false);
    store.setInt("TrenutniNivo", -3);
    store.setInt("Tezina", 9);
    for (int frame = 0; frame < 100; ++frame) {
        prefs::readInt(store, "TrenutniNivo", log);
        prefs::readInt(store, "Tezina", log);
    }
    // Two hundred reads leave two lines, so a value read every frame does not flood the log.
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_TRUE(log.contains("stored TrenutniNivo = -3 is outside 1..60; read as 1"));

    for (int tier = 1; tier <= keys::kTiers; ++tier) {
        EXPECT_TRUE(prefs::rangeOf(keys::OtkljucanoDo(tier)));
        for (int level = 1; level <= keys::kLevels; ++level)
            EXPECT_TRUE(prefs::rangeOf(keys::Zvezdice(tier, level)));
    }
    for (int slot = 0; slot < keys::kPracticeSlots; ++slot)
        EXPECT_EQ(prefs::rangeOf(keys::Tacni(slot))->max, INT_MAX);
    // The prefix alone is not enough: the tier number must be valid too.
    EXPECT_FALSE(prefs::rangeOf("ZvezdiceT4N1"));
}

// INT_MAX + 1 would overflow, which is undefined for int. A full counter stays at INT_MAX, which
// the Tacni keys still accept as a stored value.
TEST(PrefRanges, CountersStopAtTheTop) {
    EXPECT_EQ(prefs::plusOne(0), 1);
    EXPECT_EQ(prefs::plusOne(INT_MAX - 1), INT_MAX);
    EXPECT_EQ(prefs::plusOne(INT_MAX), INT_MAX);
}

}  // namespace
}  // namespace zb
