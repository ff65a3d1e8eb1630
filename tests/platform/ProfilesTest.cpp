// The children's stores on real files: the upgrade from a store written before children had
// their own, the name rules, each fault a device meets, and kills in the middle of a change.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <random>
#include <set>

#include "engine/Log.hpp"
#include "foundation/DeviceKeys.hpp"
#include "foundation/Profiles.hpp"
#include "foundation/RoutingPreferenceStore.hpp"
#include "platform/StoreFixture.hpp"
#include "platform/sqlite/SqlitePreferenceStore.hpp"

namespace zb {
namespace {

using namespace storetest;

// One launch of the game's stores on a data folder.
struct Launch {
    // Declared first and so destroyed last: the stores and the opener function below keep using it
    // until they are gone.
    Log log;
    std::unique_ptr<RoutingPreferenceStore> store;
    std::unique_ptr<Profiles> profiles;
    // The clock Profiles reads, in seconds. Tests move it forward by hand, so thirty days pass
    // without waiting.
    long long now = 1'800'000'000;

    explicit Launch(const fs::path& dir, const std::string& as = "") {
        log.setEcho(false);
        store = std::make_unique<RoutingPreferenceStore>(
            std::make_unique<SqlitePreferenceStore>((dir / "prefs.db").string(), log));
        profiles = std::make_unique<Profiles>(
            *store, dir.string(),
            [this](const std::string& path) {
                auto s = std::make_unique<SqlitePreferenceStore>(path, log);
                // Asked before the store is moved into the result, because the pointer is empty
                // after that.
                bool damaged = s->movedAside();
                return Profiles::Opened{std::move(s), damaged};
            },
            log, [this] { return now; });
        store->setProfiles(profiles.get());
        // A constructor cannot return a result, so it is kept here for the test to check. A name
        // in `as` asks for that child instead of the one who played last.
        started = profiles->start(as);
    }
    ~Launch() {
        profiles.reset();  // before the store it routes
    }
    // Gives the new child's id, or 0 if the add was refused. It uses EXPECT because ASSERT returns
    // without a value and cannot stand in a function that has a result.
    int add(const std::string& name, int picture = 2) {
        int id = 0;
        EXPECT_EQ(profiles->add(name, picture, id), Profiles::Result::Done) << name;
        return id;
    }
    bool started = false;
};

// Tests copy this file before they open it, so the fixture itself stays as it was.
std::string fixture() { return std::string(ZBIRKO_TEST_DIR) + "/platform/fixtures/prefs-before-children.db"; }

TEST(Profiles, AStoreWrittenBeforeChildrenOpensAsChildOneWithEveryValue) {
    TempDir dir;
    fs::copy_file(fixture(), dir.file("prefs.db"));
    Log quiet;
    quiet.setEcho(false);
    MemoryPreferenceStore before;  // what today's store holds, read as the old game read it
    {
        // The expected values are read from a separate copy, so the folder that is upgraded below
        // has not been opened by anything before the first Launch.
        TempDir copy;
        fs::copy_file(fixture(), copy.file("prefs.db"));
        SqlitePreferenceStore old(copy.file("prefs.db"), quiet);
        for (const std::string& key : old.keys()) {
            if (old.kind(key) == PreferenceStore::Kind::Int)
                before.setInt(key, old.getInt(key));
            else
                before.setString(key, old.getString(key));
        }
    }
    ASSERT_GT(before.entries().size(), 150u);
    ASSERT_EQ(before.getInt("ZvezdiceT2N1"), 2);  // the fixture is what it says
    ASSERT_EQ(before.getString("Muzika"), "b");
    // Each Launch ends with its round, so the second one opens what the first left on disk. An
    // upgrade that ran twice or lost its values would show there.
    for (int round = 0; round < 2; ++round) {  // the first launch after the change, then the next
        SCOPED_TRACE(round);
        Launch game(dir.path);
        ASSERT_TRUE(game.started);
        EXPECT_EQ(game.profiles->current(), 1);
        ASSERT_EQ(game.profiles->count(), 1u);
        EXPECT_EQ(game.profiles->playing()[0].name, "");  // shown as "Player 1"
        EXPECT_EQ(game.profiles->playing()[0].picture, 1);
        for (const auto& [key, value] : before.entries()) {
            SCOPED_TRACE(key);
            // The kind is compared first, so that the value is then read with the getter that fits
            // it.
            ASSERT_EQ(game.store->kind(key), before.kind(key));
            if (auto* i = std::get_if<int>(&value))
                EXPECT_EQ(game.store->getInt(key), *i);
            else
                EXPECT_EQ(game.store->getString(key), std::get<std::string>(value));
            // Each value lives in the one store the table names.
            PreferenceStore& home = keys::isDeviceKey(key) ? game.store->deviceStore() : game.store->childStore();
            // Looking in the other store as well catches a key that was copied instead of moved.
            PreferenceStore& other = keys::isDeviceKey(key) ? game.store->childStore() : game.store->deviceStore();
            EXPECT_TRUE(home.has(key));
            EXPECT_FALSE(other.has(key));
        }
        EXPECT_EQ(game.profiles->note(1), Profiles::Note::None);
    }
    EXPECT_TRUE(fs::exists(dir.path / "children" / "1" / "prefs.db"));
}

TEST(Profiles, EachChildHasItsOwnProgressAndTheDeviceKeysAreShared) {
    TempDir dir;
    int ana = 0;
    {
        Launch game(dir.path);
        game.store->setString("Muzika", "b");
        game.store->setInt("ZvezdiceT2N1", 3);
        game.store->setInt("Tacni0", 7);
        game.store->setString("PonoviGreske", "a");  // a key the table does not know is the child's
        ana = game.add("Ana");
        ASSERT_TRUE(game.profiles->pick(ana));
        // A number that was never stored reads as 0, so the next lines ask has() to tell a missing
        // key from a stored 0.
        EXPECT_EQ(game.store->getInt("ZvezdiceT2N1"), 0);
        EXPECT_FALSE(game.store->has("Tacni0"));
        EXPECT_FALSE(game.store->has("PonoviGreske"));
        EXPECT_EQ(game.store->getString("Muzika"), "b");
        game.store->setInt("Tacni0", 1);
        // Written while Ana plays and read below after child 1 is picked, which shows that a
        // device key set by one child reaches the other.
        game.store->setString("Zvuci", "b");
    }
    {
        Launch again(dir.path);
        EXPECT_EQ(again.profiles->current(), ana);  // who played last
        EXPECT_EQ(again.profiles->playing()[0].id, ana);
        EXPECT_EQ(again.store->getInt("Tacni0"), 1);
        // Picking swaps the child's store behind the same `store` object: Tacni0 read 1 for Ana
        // and now reads 7.
        ASSERT_TRUE(again.profiles->pick(1));
        EXPECT_EQ(again.store->getInt("Tacni0"), 7);
        EXPECT_EQ(again.store->getInt("ZvezdiceT2N1"), 3);
        EXPECT_EQ(again.store->getString("Zvuci"), "b");
    }
    Launch byName(dir.path, "ana");  // --child NAME, any case
    EXPECT_TRUE(byName.started);
}

TEST(Profiles, NamesAreCheckedAndARefusedOneStoresNothing) {
    using P = childname::Problem;
    // The long name has 21 letters, one over the limit. "\xff" and "Ana" are separate literals
    // because a hex escape would take the A as one more digit.
    struct Case {
        std::string name;
        P problem;
    } cases[] = {
        {"", P::Empty},
        {"   ", P::Empty},
        {"\xc2\xa0\xe3\x80\x80", P::Empty},  // no-break and ideographic spaces only
        {"abcdefghijklmnopqrstu", P::TooLong},
        {"Ana\tMarija", P::ControlCharacter},
        {"Ana\nMarija", P::ControlCharacter},
        {"Ana\xe2\x80\xae", P::ControlCharacter},  // a right-to-left override
        {"\xff" "Ana", P::NotUtf8},
        {"\xc0\xaf", P::NotUtf8},          // an overlong slash
        {"\xed\xa0\x80", P::NotUtf8},      // a surrogate
        {"Mar\xc3", P::NotUtf8},           // cut short
        {"ana", P::Duplicate},              // "Ana" is on the list
        {" Ana ", P::Duplicate},
    };
    TempDir dir;
    Launch game(dir.path);
    game.add("Ana");
    // Taken after Ana is added and compared as a whole after the loop, so a refused add or rename
    // that wrote anything to the list would be noticed.
    std::string list = game.store->deviceStore().getString(keys::Deca);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int id = 0;
        EXPECT_EQ(game.profiles->add(c.name, 3, id), Profiles::Result::BadName);
        EXPECT_EQ(game.profiles->nameProblem(), c.problem);
        EXPECT_EQ(id, 0);
        // Child 1 is renamed here, not Ana, so "ana" and " Ana " clash with another child and not
        // with the child's own name.
        EXPECT_EQ(game.profiles->rename(1, c.name), Profiles::Result::BadName);
    }
    EXPECT_EQ(game.store->deviceStore().getString(keys::Deca), list);
    // Twenty characters in any script fit; the spaces around a name go.
    int thai = game.add(" \xe0\xb8\x81\xe0\xb8\x82\xe0\xb8\x84\xe0\xb8\x87\xe0\xb8\x88\xe0\xb8\x89"
                        "\xe0\xb8\x8a\xe0\xb8\x8b\xe0\xb8\x8c\xe0\xb8\x8d\xe0\xb8\x81\xe0\xb8\x82"
                        "\xe0\xb8\x84\xe0\xb8\x87\xe0\xb8\x88\xe0\xb8\x89\xe0\xb8\x8a\xe0\xb8\x8b"
                        "\xe0\xb8\x8c\xe0\xb8\x8d ");
    // These are 20 letters of three bytes each, so the limit counts characters: the 60 bytes fit.
    EXPECT_EQ(childname::characters(game.profiles->find(thai)->name), 20);
    int arabic = game.add("\xd9\x85\xd8\xb1\xd9\x8a\xd9\x85");  // Maryam
    EXPECT_NE(arabic, 0);
    int picture = 0;
    // The variable called picture only receives the id. The picture asked for is 13, and it is
    // refused although the name is fine.
    EXPECT_EQ(game.profiles->add("Zoe", 13, picture), Profiles::Result::BadPicture);
}

TEST(Profiles, RemovingMovesTheFolderAsideAndItComesBackWithinThirtyDays) {
    TempDir dir;
    Launch game(dir.path);
    int ana = game.add("Ana"), ivo = game.add("Ivo");
    ASSERT_TRUE(game.profiles->pick(ana));
    game.store->setInt("Tacni3", 5);
    // By default the child who is playing cannot be removed, so Ivo is picked before the next
    // attempt.
    EXPECT_EQ(game.profiles->remove(ana), Profiles::Result::PlayingNow);
    ASSERT_TRUE(game.profiles->pick(ivo));
    ASSERT_EQ(game.profiles->remove(ana), Profiles::Result::Done);
    EXPECT_FALSE(fs::exists(game.profiles->folderOf(ana)));
    ASSERT_EQ(game.profiles->restorable().size(), 1u);
    // The removed child's store stays in the children folder under the name in `aside`, which is
    // what lets restore() bring the progress back.
    EXPECT_TRUE(fs::exists(dir.path / "children" / game.profiles->restorable()[0].aside / "prefs.db"));
    EXPECT_EQ(game.profiles->lookUp("Ana"), nullptr);
    int again = 0;
    EXPECT_EQ(game.profiles->add("Ana", 1, again), Profiles::Result::Done);  // the name is free again
    game.now += 24 * 3600;
    EXPECT_EQ(game.profiles->remove(again), Profiles::Result::Done);
    ASSERT_EQ(game.profiles->restorable().size(), 2u);
    EXPECT_EQ(game.profiles->restorable()[0].id, again);  // last removed first
    // One day and 29 days make exactly 30 since Ana's first removal, and that still counts as
    // within the limit.
    game.now += 29 * 24 * 3600;  // the first removal is 30 days old
    ASSERT_EQ(game.profiles->restore(ana), Profiles::Result::Done);
    ASSERT_TRUE(game.profiles->pick(ana));
    EXPECT_EQ(game.store->getInt("Tacni3"), 5);
    // The second removal is now 29 + 2 = 31 days old, one past the limit. The restored child is no
    // longer among those waiting, so the list is empty.
    game.now += 2 * 24 * 3600;  // the second one's 30 days are over
    EXPECT_EQ(game.profiles->restorable().size(), 0u);
    EXPECT_EQ(game.profiles->restore(again), Profiles::Result::TooOld);
    EXPECT_EQ(game.profiles->remove(ana), Profiles::Result::PlayingNow);
    EXPECT_EQ(game.profiles->remove(999), Profiles::Result::NoSuchChild);
    int first = ana;
    // With false as the second argument even the child who is playing can go, and play passes to
    // Ivo. Child 1 can be removed too; only the last child left is refused.
    EXPECT_EQ(game.profiles->remove(first, false), Profiles::Result::Done);
    EXPECT_EQ(game.profiles->current(), ivo);
    EXPECT_EQ(game.profiles->remove(1, false), Profiles::Result::Done);
    EXPECT_EQ(game.profiles->remove(ivo, false), Profiles::Result::OnlyChild);
}

TEST(Profiles, AtMostFortyChildren) {
    TempDir dir;
    Launch game(dir.path);
    // Starts at 2 because the first launch already made child 1: 39 adds bring the count to 40.
    for (int n = 2; n <= Profiles::kMaxChildren; ++n) game.add("Child " + std::to_string(n));
    int id = 0;
    EXPECT_EQ(game.profiles->add("One more", 1, id), Profiles::Result::Full);
    EXPECT_EQ(game.profiles->count(), 40u);
}

TEST(Profiles, ADamagedOrMissingChildStoreStartsFreshAndTheOthersAreUntouched) {
    TempDir dir;
    int ana = 0, ivo = 0;
    {
        Launch game(dir.path);
        game.store->setInt("Tacni0", 4);
        ana = game.add("Ana");
        ivo = game.add("Ivo");
        ASSERT_TRUE(game.profiles->pick(ana));
        game.store->setInt("Tacni0", 9);
        // Child 1 is picked last so that the next launch starts on an undamaged store and meets
        // the other two only when they are picked. The block then ends, which closes the stores
        // before their files are overwritten.
        ASSERT_TRUE(game.profiles->pick(1));
    }
    writeAll((dir.path / "children" / std::to_string(ana) / "prefs.db").string(), randomBytes(8192, 7));
    fs::remove_all(dir.path / "children" / std::to_string(ivo));
    Launch game(dir.path);
    EXPECT_EQ(game.store->getInt("Tacni0"), 4);
    ASSERT_TRUE(game.profiles->pick(ana));
    EXPECT_EQ(game.profiles->note(ana), Profiles::Note::StartedFresh);
    EXPECT_FALSE(game.store->has("Tacni0"));
    // The unreadable file is kept under a new name beside the fresh store, not deleted.
    EXPECT_EQ(countStarting(dir.path / "children" / std::to_string(ana), "prefs.db.damaged-"), 1);
    ASSERT_TRUE(game.profiles->pick(ivo));
    EXPECT_EQ(game.profiles->note(ivo), Profiles::Note::FolderMissing);
    EXPECT_TRUE(game.log.contains("the folder of child " + std::to_string(ivo) + " is missing"));
    ASSERT_TRUE(game.profiles->pick(1));
    EXPECT_EQ(game.store->getInt("Tacni0"), 4);
    EXPECT_EQ(game.profiles->note(1), Profiles::Note::None);
    for (const auto& line : game.log.lines())  // ids only: never a name
        EXPECT_EQ(line.text.find("Ana"), std::string::npos) << line.text;
}

TEST(Profiles, AnUnreadableListTakesTheChildrensFoldersBack) {
    TempDir dir;
    int ana = 0;
    {
        Launch game(dir.path);
        ana = game.add("Ana");
        ASSERT_TRUE(game.profiles->pick(ana));
        game.store->setInt("Tacni0", 8);
        // Written straight to the device's store, past Profiles, so the bad text is met when the
        // next launch reads the list.
        game.store->deviceStore().setString(keys::Deca, "zbirko-children 1\nthis is not a child\n");
    }
    Launch game(dir.path);
    EXPECT_TRUE(game.log.contains("cannot be read"));
    // With no readable list, the second child can only have been found by her folder, so her id
    // and progress survive.
    ASSERT_EQ(game.profiles->count(), 2u);
    ASSERT_TRUE(game.profiles->pick(ana));
    EXPECT_EQ(game.store->getInt("Tacni0"), 8);
    EXPECT_EQ(game.profiles->find(ana)->name, "");  // the name went with the list
}

TEST(Profiles, ADamagedDeviceStoreStartsAfreshAndKeepsEveryChild) {
    TempDir dir;
    int ana = 0;
    {
        Launch game(dir.path);
        game.store->setInt("Tacni0", 3);
        game.store->setString("ChildBool", "nije");
        ana = game.add("Ana");
        ASSERT_TRUE(game.profiles->pick(ana));
        game.store->setInt("Tacni0", 8);
    }
    // Takes every file whose name begins with prefs.db, since SQLite may keep a journal or log
    // beside the database that would not belong to the random bytes written next. The children
    // folder does not match and stays.
    for (const auto& e : fs::directory_iterator(dir.path))
        if (e.path().filename().string().rfind("prefs.db", 0) == 0) fs::remove(e.path());
    writeAll(dir.file("prefs.db"), randomBytes(4096, 3));
    Launch game(dir.path);
    EXPECT_EQ(countStarting(dir.path, "prefs.db.damaged-"), 1);
    EXPECT_FALSE(game.store->has("ChildBool"));  // the device's answers are asked again
    ASSERT_EQ(game.profiles->count(), 2u);
    // Ana played last, but that was lost with the device's store, so play starts with child 1,
    // whose value is 3 and not Ana's 8.
    EXPECT_EQ(game.store->getInt("Tacni0"), 3);
    ASSERT_TRUE(game.profiles->pick(ana));
    EXPECT_EQ(game.store->getInt("Tacni0"), 8);
}

TEST(Profiles, ASecondCopyOfTheGameChangesNoList) {
    TempDir dir;
    Launch first(dir.path);
    first.add("Ana");
    Launch second(dir.path);  // the device's store is locked by the first
    int id = 0;
    EXPECT_EQ(second.profiles->add("Ivo", 1, id), Profiles::Result::CannotSave);
    EXPECT_EQ(second.profiles->count(), 2u);  // but it sees the list
    // Id 2 is Ana. CannotSave instead of NoSuchChild shows that she was found and only the saving
    // was refused.
    EXPECT_EQ(second.profiles->remove(2), Profiles::Result::CannotSave);
    EXPECT_EQ(first.profiles->count(), 2u);
}

TEST(Profiles, AFullDiskWhileAddingLosesNothingAndSaysSo) {
    // The function reports what it saw as lines of text such as "count=2", and the checks are made
    // on that text afterwards.
    std::string out = inChild([]() -> std::string {
        TempDir tmp;
        std::string dir = tmp.path.string();
        if (!(privateMounts() && mountTmpfs(dir, "512k"))) return "skip: no private tmpfs here";
        std::ostringstream out;
        {
            Launch game(tmp.path);
            game.store->setInt("Tacni0", 6);
            // Committed while there is still room, so the 6 can be expected back after the disk
            // has filled.
            game.store->commitFrame();
            game.add("Ana");
            {
                std::ofstream fill(dir + "/filler", std::ios::binary);
                std::string block(1024, 'x');
                // Each small block is flushed at once, so the loop stops at the block that no
                // longer fits. The file stays after the stream is closed and keeps the disk full
                // for the add below.
                while (fill.write(block.data(), long(block.size())) && fill.flush()) {
                }
            }
            int id = 0;
            Profiles::Result r = game.profiles->add("Ivo", 3, id);
            out << "result=" << static_cast<int>(r) << "\n";
            out << "count=" << game.profiles->count() << "\n";
            out << "logged=" << (game.log.contains("cannot") ? 1 : 0) << "\n";
            // Room is made before this launch closes and the next one opens, so the second half
            // tests recovery and not a disk that is still full.
            fs::remove(dir + "/filler");
        }
        Launch again(tmp.path);
        out << "after=" << again.profiles->count() << " " << again.store->getInt("Tacni0") << "\n";
        int id = 0;
        out << "retry=" << static_cast<int>(again.profiles->add("Ivo", 3, id)) << "\n";
        return out.str();
    });
    if (out.rfind("skip:", 0) == 0) GTEST_SKIP() << out;
    // Cuts out the text between "name=" and the end of its line: in "count=2\n" the value starts
    // at 0 + 5 + 1 = 6 and is 7 - 0 - 5 - 1 = 1 long, so "2". A missing name gives an empty
    // string, which fails the comparison and prints the whole output.
    auto field = [&](const std::string& name) {
        auto at = out.find(name + "=");
        return at == std::string::npos ? std::string() : out.substr(at + name.size() + 1, out.find('\n', at) - at - name.size() - 1);
    };
    EXPECT_EQ(field("result"), std::to_string(static_cast<int>(Profiles::Result::CannotSave))) << out;
    EXPECT_EQ(field("count"), "2") << out;
    EXPECT_EQ(field("logged"), "1") << out;
    EXPECT_EQ(field("after"), "2 6") << out;
    EXPECT_EQ(field("retry"), "0") << out;
}

// A game adding and removing children killed at random moments: after each restart the list
// and the folders agree, every listed child's store opens whole, and child 1's progress is there.
TEST(ProfilesCrash, KillsWhileAddingOrRemovingLeaveTheListAndStoresConsistent) {
    // One folder serves all the rounds, so each begins with whatever the kill before it left
    // behind.
    TempDir dir;
    {
        Launch setup(dir.path);
        setup.store->setInt("Tacni0", 41);
    }
    std::mt19937 gen(20270101);
    const char* asked = std::getenv("ZBIRKO_CRASH_ROUNDS");
    // atoi() gives 0 for text that is no number, so an unset, zero, negative or unreadable setting
    // means 25 rounds.
    const int rounds = asked && std::atoi(asked) > 0 ? std::atoi(asked) : 25;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child never leaves this branch: its loop ends only by _exit() or the kill, so no
        // destructor tidies up and none of the checks below run twice.
        if (child == 0) {
            ::close(fds[0]);
            Launch game(dir.path);
            // Seeded with the round, so the choices follow a repeatable sequence; the moment of
            // the kill still varies.
            std::mt19937 steps(static_cast<unsigned>(round));
            for (int n = 0;; ++n) {
                auto list = game.profiles->playing();
                auto back = game.profiles->restorable();
                // With six or more children, 0 restores one if any was removed, 1 and 2 add, and 3
                // and 4 remove. With fewer, all that does not restore adds, so there is soon
                // something to remove. Adding and restoring stop at 30, under the limit of 40.
                unsigned what = steps() % 5;
                if (what == 0 && !back.empty() && list.size() < 30) {
                    game.profiles->restore(back[0].id);
                } else if (list.size() < 6 || what < 3) {
                    int id = 0;
                    if (list.size() < 30)
                        game.profiles->add("C" + std::to_string(round) + "-" + std::to_string(n), 1 + int(steps() % 12), id);
                } else if (int id = list[steps() % list.size()].id; id != 1) {
                    game.profiles->remove(id, false);  // child 1 keeps the progress checked below
                }
                // Sent after each finished step, so the parent can tell that work is under way.
                // Exit status 3 would later fail the check that a signal ended the child.
                if (::write(fds[1], &n, sizeof n) != sizeof n) ::_exit(3);
            }
        }
        ::close(fds[1]);
        // Three finished steps prove that the child is past its start; the random sleep of up to
        // 30 ms then lets the kill fall inside a change. This process has closed its write end, so
        // read() gives 0 if the child dies early instead of waiting forever.
        int n = 0, steps = 0;
        // Some steps in, then anywhere.
        while (steps < 3 && ::read(fds[0], &n, sizeof n) == sizeof n) ++steps;
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 30000)(gen));
        ::kill(child, SIGKILL);
        // Empties the pipe until the dead child's end is closed.
        while (::read(fds[0], &n, sizeof n) == sizeof n) {
        }
        ::close(fds[0]);
        // The child must be gone before the next Launch, or its lock on the device's store could
        // still be held.
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        Launch game(dir.path);
        ASSERT_TRUE(game.started);
        // Collects the folder names that the list accounts for: the id of a playing child, the
        // `aside` name of a removed one. Folders left over are looked at separately below.
        std::set<std::string> named;
        for (const auto& c : game.profiles->playing()) {
            named.insert(std::to_string(c.id));
            EXPECT_TRUE(fs::exists(fs::path(game.profiles->folderOf(c.id)) / "prefs.db")) << c.id;
        }
        // A removed child's folder is aside once the launch has finished the move.
        for (const auto& c : game.profiles->restorable()) {
            named.insert(c.aside);
            EXPECT_FALSE(fs::exists(game.profiles->folderOf(c.id))) << c.id;
            EXPECT_TRUE(fs::exists(dir.path / "children" / c.aside / "prefs.db")) << c.aside;
        }
        // Anything else is an add cut short before the list named it: a store with nothing in it.
        for (const auto& e : fs::directory_iterator(dir.path / "children")) {
            std::string name = e.path().filename().string();
            if (named.count(name)) continue;
            Log quiet;
            quiet.setEcho(false);
            SqlitePreferenceStore orphan((e.path() / "prefs.db").string(), quiet);
            EXPECT_TRUE(orphan.keys().empty()) << name;
        }
        // After a kill the stores must open with their contents, not be set aside as damaged and
        // begun afresh.
        for (const auto& line : game.log.lines())
            EXPECT_EQ(line.text.find("damaged"), std::string::npos) << line.text;
        // The last player may be any child, so child 1 is picked first. No step writes Tacni0, so
        // the 41 from the setup must outlast every kill.
        ASSERT_TRUE(game.profiles->pick(1));
        EXPECT_EQ(game.store->getInt("Tacni0"), 41);
    }
}

}  // namespace
}  // namespace zb
