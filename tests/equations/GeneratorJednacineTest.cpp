/*
 * Runs the equation controller the way a battle does: choices go into the preferences, activating
 * the object makes start-up read them, and the first question is asked at once. Later questions
 * are requested one by one or follow an answer. Most tests queue or seed the random draws before
 * activation, because the first question already consumes some. The checks cover the settings read
 * at start-up, the choice of question variant and generator, the long-run mix of question kinds,
 * and the return of wrongly answered questions.
 */
#include <gtest/gtest.h>

#include <climits>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "EquationTestSupport.hpp"
#include "engine/LegacyAnimation.hpp"
#include "engine/DateTime.hpp"
#include "equations/EquationObjects.hpp"
#include "equations/GeneratorJednacine.hpp"
#include "equations/ObicnoSabiranje.hpp"
#include "equations/UporedjivanjeDeljenje.hpp"
#include "foundation/Names.hpp"
#include "foundation/PrefKeys.hpp"
#include "foundation/Session.hpp"

namespace zb {
namespace {

using namespace test;

// What the math options screen stores, in the form the battle start-up reads it.
struct Choices {
    // Stored tiers count from 1, while the session value that start-up derives counts from 0, so a
    // stored 3 becomes 2.
    int tier = 2;           // stored: 1 Easy, 2 Normal, 3 Hard
    int level = 1;          // 0: no "TrenutniNivo" stored
    std::string ops = "a";  // a(ddition) s(ubtraction) m(ultiplication) d(ivision)
    // Same order as the letters in ops: addition, subtraction, multiplication, division.
    std::array<int, 4> options{0, 0, 0, 0};
};

// The controller as the battle scene has it: inactive until the fight starts.
struct Battle {
    TestWorld t;
    GameObject& object = t.world.create(names::GeneratorJednacine);
    // Must stay declared after t and object: members are initialised in declaration order, and
    // prepare() uses both.
    GeneratorJednacine& g = prepare();

    GeneratorJednacine& prepare() {
        // Deactivated before the behaviour is added, so start-up waits until begin() has stored
        // the choices.
        object.setActive(false);
        auto& behaviour = object.add<GeneratorJednacine>();
        buildEquationObjects(t.world, object);
        return behaviour;
    }

    void store(const Choices& c) {
        t.prefs.setInt(keys::Tezina, c.tier);
        // Level 0 writes no key at all, which lets a test see what start-up does when the level
        // was never stored.
        if (c.level > 0) t.prefs.setInt(keys::TrenutniNivo, c.level);
        const char* opKeys[] = {keys::Sabiranje, keys::Oduzimanje, keys::Mnozenje, keys::Deljenje};
        const char letters[] = {'a', 's', 'm', 'd'};
        // Only enabled operations get a key; the others stay unset rather than being stored as
        // off. The options are written for all four, so an option can exist without its operation.
        for (int i = 0; i < 4; ++i)
            if (c.ops.find(letters[i]) != std::string::npos) t.prefs.setString(opKeys[i], keys::On);
        t.prefs.setInt(keys::SabiranjeOpcija, c.options[0]);
        t.prefs.setInt(keys::OduzimanjeOpcija, c.options[1]);
        t.prefs.setInt(keys::MnozenjeOpcija, c.options[2]);
        t.prefs.setInt(keys::DeljenjeOpcija, c.options[3]);
    }
    void begin(const Choices& c) {
        // The choices have to be stored first, because activation reads them and asks the first
        // question straight away.
        store(c);
        object.setActive(true);
    }
    // The next question, a frame after the last one as in a battle.
    const std::vector<std::string>& next() {
        t.frames(1);
        // Cleared so that a call which sends nothing leaves an empty result instead of passing off
        // the previous question as new. The returned reference is to this same field, so its
        // content changes with the following question.
        g.PoslednjiRezultat.clear();
        g.GenerishiJednacinu();
        return g.PoslednjiRezultat;
    }
};

TEST(GeneratorJednacine, StartUpReadsTheStoredChoices) {
    Battle b;
    // Both flags are set as if left over from an earlier battle; start-up must reset them.
    Session::current().Pauza = true;
    Session::current().PrivremenoMrtav = true;
    b.g.Deljenje = true;  // a flag set before is never cleared
    b.begin({3, 12, "am", {2, 4, 1, 0}});

    EXPECT_FALSE(Session::current().Pauza);
    EXPECT_FALSE(Session::current().PrivremenoMrtav);
    EXPECT_EQ(Session::current().Tezina, 2);
    EXPECT_EQ(b.g.TrenutniNivo, 12);
    EXPECT_TRUE(b.g.Sabiranje);
    EXPECT_FALSE(b.g.Oduzimanje);
    EXPECT_TRUE(b.g.Mnozenje);
    EXPECT_TRUE(b.g.Deljenje);
    EXPECT_FALSE(b.g.Decimalni);
    EXPECT_FALSE(b.g.DecimalniOduzimanje);  // option 4 with subtraction off stays an option
    EXPECT_EQ(Session::current().TezinaSabiranje, 2);
    EXPECT_EQ(Session::current().TezinaOduzimanje, 4);
    EXPECT_EQ(Session::current().TezinaMnozenje, 1);
    EXPECT_EQ(Session::current().TezinaDeljenje, 0);
    // Two operations come from the store and the third from the Deljenje flag set by hand above.
    // The list below is packed from the front in the fixed operation order, leaving the unused
    // slot empty at the end.
    EXPECT_EQ(b.g.brojoperacija, 3);
    EXPECT_EQ(b.g.DostupneOperacije,
              (std::array<std::string, 4>{"Sabiranje0", "Mnozenje0", "Deljenje0", ""}));
    EXPECT_EQ(b.g.PoslednjiRezultat.size(), 4u);
    EXPECT_EQ(b.g.ObSabiranje->gameObject().name(), "ObicnoSabiranje");
    EXPECT_EQ(b.g.UpoDeljenje->gameObject().name(), "UporedjivanjeDeljenje");
}

TEST(GeneratorJednacine, StoredValuesOutsideTheirRangesStartAsTheDefaults) {
    Battle b;
    // Each option falls back to 0 by itself. The 3 for multiplication is already too high,
    // although subtraction accepts 3 in the option test below.
    b.begin({INT_MIN, 1000, "am", {7, -1, 3, INT_MAX}});  // a damaged or hand-edited store
    EXPECT_EQ(Session::current().Tezina, 1);             // Normal
    EXPECT_EQ(b.g.TrenutniNivo, 1);
    EXPECT_EQ(Session::current().TezinaSabiranje, 0);
    EXPECT_EQ(Session::current().TezinaOduzimanje, 0);
    EXPECT_EQ(Session::current().TezinaMnozenje, 0);
    EXPECT_EQ(Session::current().TezinaDeljenje, 0);
    EXPECT_EQ(b.g.PoslednjiRezultat.size(), 4u);
    // The message speaks in stored values, so its 2 is the same Normal tier that the session holds
    // as 1.
    EXPECT_TRUE(b.t.log.contains("stored Tezina = -2147483648 is outside 1..3; read as 2"));
}

// When the operation is on, option 4 turns into the decimal flag and the option itself drops to 0.
// When it is off, the 4 stays and no flag is set, as the "m" row shows for addition.
TEST(GeneratorJednacine, OptionFourIsDecimalOnlyWithItsOperation) {
    // clang-format off
    struct Case {
        const char* ops;
        std::array<int, 4> options;
        bool decimalAdd, decimalSub;
        int addOption, subOption;
    } cases[] = {
        {"a", {4, 4, 0, 0}, true, false, 0, 4},
        {"s", {4, 4, 0, 0}, false, true, 4, 0},
        {"as", {4, 4, 0, 0}, true, true, 0, 0},
        {"m", {4, 3, 0, 0}, false, false, 4, 3},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ops);
        Battle b;
        b.begin({2, 8, c.ops, c.options});
        EXPECT_EQ(b.g.Decimalni, c.decimalAdd);
        EXPECT_EQ(b.g.DecimalniOduzimanje, c.decimalSub);
        EXPECT_EQ(Session::current().TezinaSabiranje, c.addOption);
        EXPECT_EQ(Session::current().TezinaOduzimanje, c.subOption);
    }
}

TEST(GeneratorJednacine, StartUpPutsTheRightAnswerClipOnLayerTwo) {
    Battle b;
    GameObject& left = b.t.world.create("DugmeLevo");
    Clip clip;
    clip.name = "TacanOdgovor";
    left.addAnimation().add(clip);
    GameObject& bare = b.t.world.create("DugmeDesno");  // no clips at all
    // A null entry and a button without an animation must both be passed over, and the latter must
    // not be given one.
    b.g.DugmetaOdgovori = {&left, nullptr, &bare};
    b.begin({});
    EXPECT_EQ(left.animation()->state("TacanOdgovor")->layer, 2);
    EXPECT_EQ(bare.animation(), nullptr);
}

TEST(GeneratorJednacine, FirstEquationArrivesWithActivationAndStartUpRunsOnce) {
    Battle b;
    EXPECT_TRUE(b.g.PoslednjiRezultat.empty());
    b.begin({2, 1, "a"});
    EXPECT_EQ(b.g.PoslednjiRezultat.size(), 4u);
    EXPECT_EQ(b.g.pomOperation, 0);
    // The operation sequence waits one frame before it ends.
    EXPECT_EQ(b.t.world.scheduler().countOf(&b.object), 1u);
    b.t.frames(1);
    EXPECT_EQ(b.t.world.scheduler().countOf(&b.object), 0u);

    b.g.PoslednjiRezultat.clear();
    // Switching the object off and on again must ask no new question and count no operation again.
    b.object.setActive(false);
    b.object.setActive(true);
    EXPECT_TRUE(b.g.PoslednjiRezultat.empty());
    EXPECT_EQ(b.g.brojoperacija, 1);
}

// Below level 15 a draw under 40 always means a missing term. From 15 the range splits at 20 into
// missing and inverse. From 21 on Normal and Hard the splits are 10 and 25, with comparison on
// top. Easy keeps the split at 20 and has no comparison, so at level 21 a draw of 25 is a
// comparison on Normal but an inverse on Easy.
TEST(GeneratorJednacine, VariantFlagsFollowTheDrawByTierAndLevel) {
    // clang-format off
    struct Case {
        int tier, level, x;
        bool umetni, inverzno, uporedjivanje;
    } cases[] = {
        {2, 6, 39, true, false, false},   {2, 6, 40, false, false, false},
        {1, 14, 0, true, false, false},   {1, 14, 20, true, false, false},
        {2, 15, 19, true, false, false},  {2, 15, 20, false, true, false},
        {2, 15, 39, false, true, false},  {2, 15, 40, false, false, false},
        {3, 20, 25, false, true, false},  {2, 21, 9, true, false, false},
        {2, 21, 10, false, true, false},  {3, 21, 24, false, true, false},
        {2, 21, 25, false, false, true},  {3, 60, 39, false, false, true},
        {2, 21, 40, false, false, false}, {1, 21, 25, false, true, false},
        {1, 60, 39, false, true, false},  {1, 60, 9, true, false, false},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE("tier " + std::to_string(c.tier) + " level " + std::to_string(c.level) +
                     " x " + std::to_string(c.x));
        Battle b;
        // The variant draw comes before the operation draw, so the queue has to follow that order.
        b.t.random.queue(c.x);
        b.t.random.queue(0);  // the only operation
        b.begin({c.tier, c.level, "m"});
        EXPECT_EQ(b.g.Umetni, c.umetni);
        EXPECT_EQ(b.g.Inverzno, c.inverzno);
        EXPECT_EQ(b.g.Uporedjivanje, c.uporedjivanje);
        // The kind is read from the texts alone, so this proves that the flag really reached the
        // question. Multiplication is used because a missing term in addition could also come out
        // as a three-term question.
        Kind expected = c.umetni          ? Kind::Missing
                        : c.inverzno      ? Kind::Inverse
                        : c.uporedjivanje ? Kind::Comparison
                                          : Kind::Plain;
        EXPECT_EQ(kindOf(b.g.PoslednjiRezultat), expected);
    }
}

// Each row replays one whole question from the variant draw to the generator's last coin.
TEST(GeneratorJednacine, OperationSequencesRunTheFirstGeneratorWhoseConditionHolds) {
    // clang-format off
    struct Case {
        const char* name;
        Choices choices;
        // From level 6 the list opens with the variant draw, then the index of the operation, then
        // a coin if the sequence needs one, then the generator's own draws. In the "mixed on
        // Normal" row 99 means no variant, 0 picks addition, F chooses the mixed generator, and 5,
        // 3, 4 give 3 + 5 - 4.
        std::vector<int> draws;
        std::vector<std::string> expected;
        // Identifies the operation itself and not its place among the enabled ones: in the last
        // row the index drawn is 1, but multiplication is 2.
        int pomOperation;
    } cases[] = {
        {"level 5 makes no variant draw", {2, 5, "a"}, {0, 1, 1, F, F, F}, {"1", "2", "3", "1 + 0"}, 0},
        {"missing term below level 31 whatever the coin", {2, 30, "a"}, {0, 0, S, 4, 2, F, S, F}, {"2", "3", "0", "2 + ? =4"}, 0},
        {"three terms from level 31 on the second outcome", {2, 31, "a"}, {0, 0, S, 8, 3, 2, F, F, F}, {"3", "4", "5", "3 + ? + 2 =8"}, 0},
        {"missing term at level 31 on the first outcome", {2, 31, "a"}, {0, 0, F, 4, 2, F, S, F}, {"2", "3", "0", "2 + ? =4"}, 0},
        {"mixed on Normal from level 15", {2, 15, "as"}, {99, 0, F, 5, 3, 4, F, F}, {"4", "5", "6", "3 + 5 - 4"}, 0},
        {"plain addition on the coin's second outcome", {2, 15, "as"}, {99, 0, S, 1, 1, F, F, F}, {"1", "2", "3", "1 + 0"}, 0},
        {"no coin on Easy", {1, 15, "as"}, {99, 0, 1, 1, F, F, F}, {"1", "2", "3", "1 + 0"}, 0},
        {"no coin below level 15", {3, 14, "as"}, {99, 0, 1, 1, F, F, F}, {"1", "2", "3", "1 + 0"}, 0},
        {"no coin without subtraction", {3, 40, "a"}, {99, 0, 1, 1, F, F, F}, {"1", "2", "3", "1 + 0"}, 0},
        {"mixed takes the smaller option's step", {2, 15, "as", {2, 1, 0, 0}}, {99, 0, F, 6, 2, 7, S, S}, {"1", "0", "-1", "2 + 6 - 7"}, 0},
        {"decimal addition ignores a comparison draw", {2, 21, "a", {4, 0, 0, 0}}, {25, 0, 23, 45, F, F, F}, {"6.8", "7.8", "7", "2.3 + 4.5"}, 0},
        {"decimal subtraction ignores an inverse draw", {3, 21, "s", {0, 4, 0, 0}}, {10, 0, 101, 87, F, S}, {"0.14", "0.24", "-0.06", "1.01 - 0.87"}, 1},
        {"subtraction missing term", {2, 6, "s"}, {0, 0, 9, 4, F, F}, {"5", "6", "7", "9 - ? =4"}, 1},
        {"subtraction comparison", {2, 21, "s"}, {30, 0, 4, 2, S, S, 7, 7, 4, 2}, {"2 - 0", "7 - 6", "7 - 7", "4 - 2"}, 1},
        {"multiplication comparison", {2, 21, "m"}, {25, 0, S, F, 2, F, S}, {"4 x 10", "4 x 11", "21 x 2", "8 x 5"}, 2},
        {"division inverse", {2, 21, "d"}, {10, 0, F, F, 6, F, S}, {"6 ÷ 1", "7 ÷ 1", "4 ÷ 1", "6"}, 3},
        {"division missing term", {2, 6, "d"}, {0, 0, F, S, 7, F, F}, {"14", "16", "15", "? ÷ 2 = 7"}, 3},
        {"the operation draw picks the second entry", {2, 1, "am"}, {1, F, F, 6, F, F}, {"6", "7", "12", "6 x 1"}, 2},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Battle b;
        for (int d : c.draws) b.t.random.queue(d);
        // A sentinel behind the expected draws. If the question takes too few, more than one value
        // remains; if it takes too many, the sentinel is gone and the count is 0.
        b.t.random.queue(-777);
        b.begin(c.choices);
        EXPECT_EQ(b.g.PoslednjiRezultat, c.expected);
        EXPECT_EQ(b.g.pomOperation, c.pomOperation);
        EXPECT_EQ(b.t.random.queuedCount(), 1u) << "the question made another number of draws";
    }
}

TEST(GeneratorJednacine, WithoutAnyOperationTheBattleAsksAddition) {
    Battle b;
    b.begin({2, 1, ""});
    EXPECT_TRUE(b.t.log.contains("no operation is enabled"));
    EXPECT_EQ(b.g.brojoperacija, 1);
    EXPECT_EQ(b.g.DostupneOperacije[0], "Sabiranje0");
    // One question could be addition by chance, so the fallback is checked over many.
    for (int i = 0; i < 50; ++i) {
        const auto& r = b.next();
        ASSERT_EQ(r.size(), 4u);
        EXPECT_EQ(operationOf(r), '+');
        EXPECT_EQ(b.g.pomOperation, 0);
    }
}

TEST(GeneratorJednacine, FirstBattleAfterTheFirstLaunchAsksSmallPlainSums) {
    Battle b;
    b.begin({2, 1, "a"});
    for (int i = 0; i < 2000; ++i) {
        const auto& r = b.next();
        ASSERT_EQ(kindOf(r), Kind::Plain) << r[3];
        ASSERT_EQ(operationOf(r), '+');
        int sum = std::stoi(r[0]);
        // Both bounds are part of the rule: the easiest sums are never 0 and never exceed 10.
        ASSERT_TRUE(sum >= 1 && sum <= 10) << sum;
    }
}

// Shares of question kinds over many seeded questions; a wrong table misses by 5 points or more.
TEST(GeneratorJednacine, VariantMixMatchesTheTableByTierAndLevel) {
    constexpr int kQuestions = 20000;
    // With 20000 questions the standard deviation of a share is at most about 0.0035, so this
    // leaves over four deviations for chance while staying far below the 5 points of a wrong
    // table.
    constexpr double kTolerance = 0.015;
    // Plain, missing, three terms, inverse, comparison, mixed.
    using Shares = std::array<double, 6>;
    // clang-format off
    struct Case {
        Choices choices;
        // The shares multiply along the draws. For Hard at level 40 with "as", 10 % are missing
        // terms, half of them in addition, and a coin makes half of those three-term: 0.025,
        // leaving 0.075. Of the 60 % without a variant, half are addition and half of those mixed:
        // 0.15, leaving 0.45 plain.
        Shares shares;
        double multiplicationShare;  // of all questions; < 0: not checked
    } cases[] = {
        {{2, 0, "a"}, {1, 0, 0, 0, 0, 0}, -1},  // no stored level: level 0
        {{2, 5, "a"}, {1, 0, 0, 0, 0, 0}, -1},
        {{2, 6, "a"}, {.6, .4, 0, 0, 0, 0}, -1},
        {{1, 14, "a"}, {.6, .4, 0, 0, 0, 0}, -1},
        {{3, 14, "a"}, {.6, .4, 0, 0, 0, 0}, -1},
        {{2, 15, "a"}, {.6, .2, 0, .2, 0, 0}, -1},
        {{3, 20, "a"}, {.6, .2, 0, .2, 0, 0}, -1},
        {{2, 21, "a"}, {.6, .1, 0, .15, .15, 0}, -1},
        {{3, 30, "a"}, {.6, .1, 0, .15, .15, 0}, -1},
        {{2, 31, "a"}, {.6, .05, .05, .15, .15, 0}, -1},
        {{1, 21, "a"}, {.6, .2, 0, .2, 0, 0}, -1},
        {{1, 31, "a"}, {.6, .1, .1, .2, 0, 0}, -1},
        {{1, 60, "am"}, {.6, .15, .05, .2, 0, 0}, .5},
        {{2, 15, "as"}, {.45, .2, 0, .2, 0, .15}, -1},
        {{3, 40, "as"}, {.45, .075, .025, .15, .15, .15}, -1},
        {{1, 40, "as"}, {.6, .15, .05, .2, 0, 0}, -1},
        {{2, 14, "as"}, {.6, .4, 0, 0, 0, 0}, -1},
        {{2, 21, "md"}, {.6, .1, 0, .15, .15, 0}, .5},
        {{3, 40, "asmd"}, {.525, .0875, .0125, .15, .15, .075}, .25},
    };
    // clang-format on
    const char* kinds[] = {"plain", "missing", "three terms", "inverse", "comparison", "mixed"};
    unsigned seed = 5;
    for (const auto& c : cases) {
        SCOPED_TRACE("tier " + std::to_string(c.choices.tier) + " level " +
                     std::to_string(c.choices.level) + " ops " + c.choices.ops);
        Battle b;
        // Seeded before begin(), which already draws for the first question. The seeds are fixed,
        // so a run gives the same counts each time.
        b.t.random.seed(seed++);
        b.begin(c.choices);
        std::array<int, 6> counts{};
        int multiplications = 0;
        for (int i = 0; i < kQuestions; ++i) {
            const auto& r = b.next();
            Kind kind = kindOf(r);
            // Has to come before the count: Unknown follows the six counted kinds in the enum and
            // would index past the end of the array. The array order must match the enum for the
            // same reason.
            ASSERT_NE(kind, Kind::Unknown) << r[0] << " | " << r[3];
            ++counts[static_cast<size_t>(kind)];
            if (operationOf(r) == 'x') ++multiplications;
        }
        for (size_t k = 0; k < counts.size(); ++k) {
            double share = static_cast<double>(counts[k]) / kQuestions;
            if (c.shares[k] == 0) {
                // A kind that the table rules out must not occur even once, so the tolerance does
                // not apply here.
                EXPECT_EQ(counts[k], 0) << kinds[k];
            } else {
                EXPECT_NEAR(share, c.shares[k], kTolerance) << kinds[k];
            }
        }
        if (c.multiplicationShare >= 0) {
            EXPECT_NEAR(static_cast<double>(multiplications) / kQuestions, c.multiplicationShare,
                        kTolerance);
        }
    }
}

// Answers the question on show and runs the battle until the next one has come.
void answer(Battle& b, bool right) {
    // For a wrong answer the slot after the right one is taken, wrapping round the three buttons:
    // right slot 2 gives 0.
    b.g.Odgovori(right ? b.g.rightSlot() : (b.g.rightSlot() + 1) % 3);
    b.t.seconds(1.3);
}

// The switch off (or never set) leaves every question and every draw as they were, whatever
// list is kept.
TEST(GeneratorJednacine, AskingMistakesAgainOffChangesNoQuestionAndNoDraw) {
    const Choices choices{2, 25, "asmd", {1, 2, 1, 2}};
    // Plays one battle of 120 questions and returns all their texts. Seed, clock and answers are
    // the same in every run, so a difference can only come from the stored switch and list. A null
    // argument stores neither of them.
    auto run = [&](const char* ponovi) {
        Battle b;
        b.t.random.seed(4242);
        b.t.world.setWallClock([] { return DateTime::fromCivilUtc(2027, 3, 1, 12); });
        if (ponovi) {
            b.t.prefs.setString(keys::PonoviGreske, ponovi);
            Greske::Stavka kept;
            kept.tacan = "3";
            kept.jednacina = "1 + 2";
            kept.slot = 1;
            kept.danPitanja = 1;
            kept.izvlacenja = {{11, 20, 3}};
            b.t.prefs.setString(keys::GreskeLista, Greske::zapisi({kept}));
        }
        // Remembered before start-up, so that the check after the battle also catches a list
        // rewritten during activation.
        const std::string list = b.t.prefs.getString(keys::GreskeLista);
        b.begin(choices);
        // The pointer is tested first because a std::string must not be built from null. Any
        // stored value other than the one for on counts as off.
        EXPECT_EQ(b.g.greske() != nullptr, ponovi && std::string(ponovi) == keys::On);
        std::vector<std::vector<std::string>> asked;
        for (int q = 0; q < 120; ++q) {
            asked.push_back(b.g.PoslednjiRezultat);
            // Every third question is answered wrongly, beginning with the first, so there are
            // mistakes that would be recorded if the switch were on.
            answer(b, q % 3 != 0);
        }
        if (!b.g.greske()) {
            EXPECT_EQ(b.t.prefs.getString(keys::GreskeLista), list);
        }
        // One more draw after the battle. If a run had consumed a different number of draws, this
        // value would almost surely differ even with equal questions.
        asked.push_back({std::to_string(b.t.random.range(0, 1 << 30))});
        return asked;
    };
    const auto plain = run(nullptr);
    EXPECT_EQ(run("b"), plain);
    EXPECT_EQ(run("x"), plain);
    EXPECT_NE(run(keys::On), plain);  // and on, the same battle does change
}

TEST(GeneratorJednacine, AMistakeComesBackInTheBattleAndAtTheStartOfTheNextDay) {
    // Level 4 lies below the first variant level, so the battle asks plain multiplications only.
    const Choices choices{2, 4, "m", {0, 0, 2, 0}};
    const std::int64_t day1 = DateTime::fromCivilUtc(2027, 3, 1, 12);
    const std::int64_t day2 = DateTime::fromCivilUtc(2027, 3, 2, 12);
    std::string list;
    // Each call is a new battle with its own world; the kept mistakes pass between them only
    // through list, loaded before start-up and read back after play.
    auto battle = [&](std::int64_t when, auto&& play) {
        Battle b;
        b.t.random.seed(99);
        b.t.world.setWallClock([when] { return when; });
        b.t.prefs.setString(keys::PonoviGreske, keys::On);
        if (!list.empty()) b.t.prefs.setString(keys::GreskeLista, list);
        b.begin(choices);
        play(b);
        list = b.t.prefs.getString(keys::GreskeLista);
    };
    std::vector<std::string> missed;
    battle(day1, [&](Battle& b) {
        missed = b.g.PoslednjiRezultat;
        answer(b, false);
        ASSERT_EQ(b.g.greske()->stavke().size(), 1u);
        // Two other questions come in between, and the missed one returns as the third after the
        // mistake.
        for (int q = 1; q <= 2; ++q) {
            EXPECT_NE(b.g.PoslednjiRezultat[3], missed[3]) << q;
            answer(b, true);
        }
        EXPECT_TRUE(b.g.ponovljeno());
        EXPECT_EQ(b.g.PoslednjiRezultat[3], missed[3]);
        EXPECT_EQ(b.g.PoslednjiRezultat[0], missed[0]);
        EXPECT_EQ(b.g.pomOperation, GeneratorJednacine::kMnozenje);
        answer(b, true);
    });
    // The same day it does not open the next battle; a later day it does.
    battle(day1, [&](Battle& b) { EXPECT_FALSE(b.g.ponovljeno()); });
    battle(day2, [&](Battle& b) {
        EXPECT_TRUE(b.g.ponovljeno());
        EXPECT_EQ(b.g.PoslednjiRezultat[3], missed[3]);
        answer(b, true);
        // A right answer on the later day finally removes the entry, which the right answer on the
        // first day did not do.
        EXPECT_TRUE(b.g.greske()->stavke().empty());
    });
    // Another option in force keeps it for when that option comes back.
    list = Greske::zapisi({});
    // Starting from an empty list, this leaves exactly one mistake, made with multiplication
    // option 2.
    battle(day1, [&](Battle& b) { answer(b, false); });
    const Choices other{2, 4, "m", {0, 0, 1, 0}};
    // Set up by hand because the helper above always plays with the first choices.
    Battle b;
    b.t.world.setWallClock([day2] { return day2; });
    b.t.prefs.setString(keys::PonoviGreske, keys::On);
    b.t.prefs.setString(keys::GreskeLista, list);
    b.begin(other);
    for (int q = 0; q < 8; ++q) {
        EXPECT_FALSE(b.g.ponovljeno()) << q;
        answer(b, true);
    }
    // All eight answers were right, so no new mistake was added and the remaining entry is the old
    // one, neither asked nor dropped.
    EXPECT_EQ(b.g.greske()->stavke().size(), 1u);
}

}  // namespace
}  // namespace zb
