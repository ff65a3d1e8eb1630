// What the durable store does with damaged files, foreign journals and storage that refuses to
// work, and that progress written afterwards is kept once storage works.
#include <gtest/gtest.h>

#include <climits>
#include <iostream>
#include <memory>
#include <set>
#include <sstream>

#include "engine/Log.hpp"
#include "platform/StoreFixture.hpp"
#include "platform/sqlite/SqlitePreferenceStore.hpp"

namespace zb {
namespace {

using namespace storetest;

// Damages a store or blocks its storage, then checks what a launch reads, logs and moves aside,
// and whether later progress is kept. The main test walks a table of cases: runCase() builds a
// healthy store in a child process, applies the harm, launches once, heals, and launches twice
// more. It reports "key=value" lines, which the parent picks apart with field() and compares with
// the table. The other tests cover the names of files moved aside, the clamping of stored numbers,
// and commits on a full disk under a clock the test moves itself.
constexpr const char* kLevel = "TrenutniNivo";

// A healthy store with progress 7 and `fillers` more keys, closed cleanly.
void makeHealthy(const std::string& path, int fillers) {
    Log log;
    log.setEcho(false);
    SqlitePreferenceStore s(path, log);
    s.setInt(kLevel, 7);
    // With 300 fillers of 100 characters the file holds at least 30000 bytes, more than seven
    // blocks of 4096, so the "truncated" and "bad page" cases have data to hit beyond the first
    // blocks.
    for (int i = 0; i < fillers; ++i)
        s.setString("Kljuc" + std::to_string(i), std::string(100, char('a' + i % 26)));
    s.save();
}

// A launch that writes `level` and is killed before it can quit.
void killedLaunch(const std::string& path, int level) {
    // The store lives only in the child, so the parent never holds it open, and the child's abrupt
    // end leaves the file and journal as they were after the commit.
    pid_t child = ::fork();
    if (child == 0) {
        Log log;
        log.setEcho(false);
        SqlitePreferenceStore s(path, log);
        s.setInt(kLevel, level);
        s.commitFrame();
        ::_exit(0);  // no destructor: the journal stays, as after a kill
    }
    // The caller copies or inspects the journal next, so the child must have finished first.
    int status = 0;
    ::waitpid(child, &status, 0);
}

// Whatever a case needs to keep holding while the store opens (a second copy, a lock).
struct Hold {
    std::unique_ptr<SqlitePreferenceStore> other;
    Log otherLog;
    sqlite3* raw = nullptr;
    // Closing a null handle does nothing in SQLite, so this also fits the cases that never set
    // raw, and the one whose heal step has already closed it and set it to null.
    ~Hold() { sqlite3_close(raw); }
};

// What the harmed launch moved away: nothing, the store itself, or only its journal. The value
// travels from child to parent as a plain number.
enum Fate { Kept, Aside, JournalAside };

// The rows of the table fill these fields by position, so a new field belongs at the end with a
// default, as alsoLogged has. Progress is 7 before the harm, and the harmed launch writes 9. So
// later is 9 where that launch could save, and 7 where the old store stayed but could not be
// written.
struct Case {
    const char* name;
    bool ownMounts;  // runs on a 64 KB tmpfs of its own
    int fillers;
    std::function<bool(const std::string& dir, Hold&)> harm;  // false: cannot set up here
    std::function<void(const std::string& dir, Hold&)> heal;
    const char* logged;
    Fate fate;
    int reads;    // the level the harmed launch sees
    int durable;  // 1, 0, or -1 for either
    int later;    // the level the next launch sees once storage works
    const char* alsoLogged = "";
};

// Runs one case in a child; returns "key=value" lines.
std::string runCase(const Case& c) {
    // Mounts, a changed user and held locks stay within the child, so one case cannot disturb the
    // next.
    return inChild([&]() -> std::string {
        TempDir tmp;
        std::string dir = tmp.path.string();
        // The mount has to come before makeHealthy(), because mounting over the folder afterwards
        // would hide the files already in it.
        if (c.ownMounts && !(privateMounts() && mountTmpfs(dir, "64k")))
            return "skip: no private tmpfs here";
        std::string path = dir + "/prefs.db";
        makeHealthy(path, c.fillers);
        Hold hold;
        hold.otherLog.setEcho(false);
        if (!c.harm(dir, hold)) return "skip: cannot set up";
        std::ostringstream out;
        {
            // This launch ends with the block, so whatever closing it does has happened before the
            // folder is inspected and healed.
            Log log;
            log.setEcho(false);
            SqlitePreferenceStore s(path, log);
            // Read before the 9 is written, so this is what the launch found on opening.
            out << "reads=" << s.getInt(kLevel) << "\n";
            out << "durable=" << s.durable() << "\n";
            s.setInt(kLevel, 9);
            s.commitFrame();
            std::string all;
            // Everything is joined into one line because field() reads only up to the line's end.
            for (const auto& line : log.lines()) all += line.text + " | ";
            out << "log=" << all << "\n";
        }
        // A damaged store outranks a stale journal: if both were moved aside, the case counts as
        // Aside.
        Fate fate = countStarting(dir, "prefs.db.damaged-")     ? Aside
                    : countStarting(dir, "prefs.db-wal.stale-") ? JournalAside
                                                                : Kept;
        out << "fate=" << fate << "\n";
        // Cases whose harm the store overcomes by itself have no heal step, and an empty
        // std::function tests as false.
        if (c.heal) c.heal(dir, hold);
        // Shared by both launches below, so laterErrors covers the two together.
        Log log;
        log.setEcho(false);
        {
            SqlitePreferenceStore s(path, log);
            out << "later=" << s.getInt(kLevel) << "\n";
            out << "laterSaving=" << s.savingWorks() << "\n";
            // No commitFrame() follows: closing the store must write the 11, and the last launch
            // checks that it did.
            s.setInt(kLevel, 11);
        }
        SqlitePreferenceStore s(path, log);
        out << "final=" << s.getInt(kLevel) << "\n";
        out << "laterErrors=" << log.count("error") + log.count("cannot") << "\n";
        return out.str();
    });
}

// The "=" is part of the prefix, so asking for "later" does not pick up "laterSaving". A missing
// key gives "?", which matches no expected value.
std::string field(const std::string& out, const std::string& key) {
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
    return "?";
}

TEST(SqliteStoreFailures, EachCaseIsLoggedKeptOrMovedAsideAndLaterProgressIsStored) {
    // Takes the journal files too, so that a store built afresh under the same name does not meet
    // the old one's journal. Removing a file that is not there is no error.
    auto remove = [](const std::string& dir) {
        for (const char* f : {"/prefs.db", "/prefs.db-wal", "/prefs.db-shm"}) fs::remove(dir + f);
    };
    const Case cases[] = {
        {"truncated", false, 300,
         [](const std::string& dir, Hold&) {
             // Keeps the first two fifths: the start of the file still looks like a database, but
             // the pages behind it are gone.
             fs::resize_file(dir + "/prefs.db", fs::file_size(dir + "/prefs.db") * 2 / 5);
             return true;
         },
         nullptr, "is damaged", Aside, 0, 1, 9},
        {"zero bytes", false, 0,
         [](const std::string& dir, Hold&) {
             // An empty file has nothing worth keeping, so it is filled in place and nothing is
             // moved aside.
             writeAll(dir + "/prefs.db", "");
             return true;
         },
         nullptr, "is empty; starting a fresh store", Kept, 0, 1, 9},
        {"random bytes", false, 0,
         [](const std::string& dir, Hold&) {
             writeAll(dir + "/prefs.db", randomBytes(64 * 1024, 5));
             return true;
         },
         nullptr, "is damaged (cannot read: file is not a database)", Aside, 0, 1, 9},
        {"bad page", false, 300,
         [](const std::string& dir, Hold&) {
             // Overwrites bytes 8192 to 12287, the third block. The header stays good, so the
             // damage does not show from the start of the file.
             std::string bytes = readAll(dir + "/prefs.db");
             std::string junk = randomBytes(4096, 9);
             bytes.replace(2 * 4096, 4096, junk);
             writeAll(dir + "/prefs.db", bytes);
             return true;
         },
         nullptr, "is damaged", Aside, 0, 1, 9},
        {"a folder named prefs.db", false, 0,
         [&](const std::string& dir, Hold&) {
             remove(dir);
             fs::create_directory(dir + "/prefs.db");
             // A file inside means the folder cannot simply be removed as empty; it has to be
             // moved aside.
             writeAll(dir + "/prefs.db/note", "x");
             return true;
         },
         nullptr, "it is a folder, not a database", Aside, 0, 1, 9},
        {"wrong schema", false, 0,
         [&](const std::string& dir, Hold&) {
             remove(dir);
             // The level can be read from this table, but its columns lack types and a key. It is
             // refused all the same, so the launch sees 0 and not 7.
             return rawSql(dir + "/prefs.db",
                           "CREATE TABLE prefs (key, int_value, text_value);"
                           "INSERT INTO prefs VALUES ('TrenutniNivo', 7, NULL)");
         },
         nullptr, "the preference table has the wrong shape", Aside, 0, 1, 9},
        {"view", false, 0,
         [&](const std::string& dir, Hold&) {
             remove(dir);
             // The view offers the expected column names and even a level of 7, so checking names
             // alone would let it pass.
             return rawSql(dir + "/prefs.db",
                           "CREATE TABLE t (key TEXT, int_value INTEGER, text_value TEXT);"
                           "INSERT INTO t VALUES ('TrenutniNivo', 7, NULL);"
                           "CREATE VIEW prefs AS SELECT * FROM t");
         },
         nullptr, "\"prefs\" is a view, not a table", Aside, 0, 1, 9},
        {"own journal of a killed launch", false, 0,
         [](const std::string& dir, Hold&) {
             // The 8 was committed but the store never closed. The next launch must take it from
             // the journal, so it reads 8 and not 7.
             killedLaunch(dir + "/prefs.db", 8);
             return fs::exists(dir + "/prefs.db-wal");
         },
         nullptr, "", Kept, 8, 1, 9},
        {"stale journal beside a restored backup", false, 0,
         [](const std::string& dir, Hold&) {
             // The backup holds 7 and the journal left behind holds 8. Replaying that journal onto
             // the restored file would mix two states, so 7 must be read and the journal moved
             // aside.
             fs::copy_file(dir + "/prefs.db", dir + "/backup");
             killedLaunch(dir + "/prefs.db", 8);
             fs::copy_file(dir + "/backup", dir + "/prefs.db",
                           fs::copy_options::overwrite_existing);
             return fs::exists(dir + "/prefs.db-wal");
         },
         nullptr, "does not belong to this store (the store was replaced", JournalAside, 7, 1, 9},
        {"foreign journal", false, 0,
         [](const std::string& dir, Hold&) {
             fs::create_directory(dir + "/other");
             makeHealthy(dir + "/other/prefs.db", 0);
             killedLaunch(dir + "/other/prefs.db", 40);
             // Only the journal is copied, and the level 40 in it must not show up here. copy_file
             // throws if the target exists, so this relies on makeHealthy() leaving no journal
             // behind.
             fs::copy_file(dir + "/other/prefs.db-wal", dir + "/prefs.db-wal");
             return true;
         },
         nullptr, "does not belong to this store", JournalAside, 7, 1, 9},
        {"read-only folder", true, 0,
         [](const std::string& dir, Hold&) {
             // A remount changes the flags and keeps the files, so the healthy store is still
             // there to be read.
             return ::mount("tmpfs", dir.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k") == 0;
         },
         [](const std::string& dir, Hold&) {
             ::mount("tmpfs", dir.c_str(), "tmpfs", MS_REMOUNT, "size=64k");
         },
         "the file is read-only", Kept, 7, 0, 7,
         // The cause of the side file's failure, not what the clean-up after it left in errno.
         "prefs.db.id: Read-only file system"},
        {"a folder its owner may not write into", false, 0,
         [](const std::string& dir, Hold&) {
             if (::geteuid() == 0) {  // root writes anywhere: the player is another user
                 for (const auto& e : fs::directory_iterator(dir))
                     if (::chown(e.path().c_str(), 65534, 65534) != 0) return false;
                 if (::chown(dir.c_str(), 65534, 65534) != 0) return false;
             }
             // Files can still be opened and read, but no new one can be created beside them.
             fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
             // Giving up root comes last, since the chown calls above need it. Only the effective
             // user changes, so the heal step can switch back.
             return ::getuid() != 0 || ::seteuid(65534) == 0;
         },
         [](const std::string& dir, Hold&) {
             // Root first: the mode is changed only after the rights to do so are back.
             if (::getuid() == 0) (void)!::seteuid(0);
             fs::permissions(dir, fs::perms::owner_all);
         },
         "prefs.db.id: Permission denied", Kept, 7, 0, 7},
        {"a lock file this user cannot open (left by a launch as root)", false, 0,
         [](const std::string& dir, Hold&) {
             // The lock file is left over from makeHealthy(). An ordinary user makes it read-only;
             // root hands over everything except the lock, folder included, so that the lock alone
             // stands in the way.
             std::string lock = dir + "/prefs.db.lock";
             if (::geteuid() != 0) {
                 fs::permissions(lock, fs::perms::owner_read);
                 return true;
             }
             for (const auto& e : fs::directory_iterator(dir))
                 if (e.path() != lock && ::chown(e.path().c_str(), 65534, 65534) != 0) return false;
             return ::chown(dir.c_str(), 65534, 65534) == 0 && ::seteuid(65534) == 0;
         },
         [](const std::string& dir, Hold&) {
             if (::getuid() == 0)
                 (void)!::seteuid(0);
             else
                 fs::permissions(dir + "/prefs.db.lock",
                                 fs::perms::owner_read | fs::perms::owner_write);
         },
         "cannot be locked against a second running copy (", Kept, 7, 0, 7, "Permission denied"},
        {"a second running copy", false, 0,
         [](const std::string& dir, Hold& hold) {
             // The first copy opens before the harmed launch and logs to its own log, which keeps
             // its lines out of the text checked for this case.
             hold.other = std::make_unique<SqlitePreferenceStore>(dir + "/prefs.db", hold.otherLog);
             // If the first copy itself is not durable, there is no contest to test and the case
             // is skipped.
             return hold.other->durable();
         },
         [](const std::string&, Hold& hold) { hold.other.reset(); },
         "is in use by another running copy", Kept, 7, 0, 7},
        {"locked by another program", false, 0,
         [](const std::string& dir, Hold& hold) {
             // The open transaction keeps the lock for as long as raw stays open, through the
             // whole harmed launch.
             return sqlite3_open((dir + "/prefs.db").c_str(), &hold.raw) == SQLITE_OK &&
                    sqlite3_exec(hold.raw, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) ==
                        SQLITE_OK;
         },
         [](const std::string&, Hold& hold) {
             // Closing the connection drops its transaction and with it the lock.
             sqlite3_close(hold.raw);
             hold.raw = nullptr;
         },
         "database is locked", Kept, 7, -1, 7},
        {"full disk", true, 0,
         [](const std::string& dir, Hold&) {
             std::ofstream fill(dir + "/filler", std::ios::binary);
             std::string block(1024, 'x');
             // The flush sends each block to the file system at once, so a full disk ends the loop
             // instead of going unnoticed in the stream's buffer.
             while (fill.write(block.data(), long(block.size())) && fill.flush()) {
             }
             return true;
         },
         [](const std::string& dir, Hold&) { fs::remove(dir + "/filler"); },
         "No space left on device", Kept, 7, -1, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string out = runCase(c);
        // A case the machine cannot set up, for want of mount rights for example, is noted and
        // passed over, not failed.
        if (out.rfind("skip:", 0) == 0) {
            std::cout << "[  NOTE    ] " << c.name << ": " << out << "\n";
            continue;
        }
        std::string log = field(out, "log");
        // An empty expected text is found in every log, so cases without one pass this check.
        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        EXPECT_NE(log.find(c.alsoLogged), std::string::npos) << log;
        // SQLite's text for "no error". Finding it would mean that a failure was reported after
        // its code had been reset.
        EXPECT_EQ(log.find("not an error"), std::string::npos) << log;
        EXPECT_EQ(field(out, "fate"), std::to_string(c.fate)) << log;
        EXPECT_EQ(field(out, "reads"), std::to_string(c.reads)) << log;
        if (c.durable >= 0) {
            EXPECT_EQ(field(out, "durable"), std::to_string(c.durable)) << log;
        }
        EXPECT_EQ(field(out, "later"), std::to_string(c.later)) << out;
        EXPECT_EQ(field(out, "laterSaving"), "1") << out;
        EXPECT_EQ(field(out, "final"), "11") << out;
        EXPECT_EQ(field(out, "laterErrors"), "0") << out;
    }
}

TEST(SqliteStoreFailures, AsideNamesNeverReplaceEachOther) {
    TempDir dir;
    Log log;
    log.setEcho(false);
    for (unsigned seed : {1u, 2u, 3u}) {
        // Each round overwrites the store made by the round before, so every launch finds a
        // damaged file. The bytes follow from the seed, which lets the check below make them
        // again.
        writeAll(dir.file("prefs.db"), randomBytes(8192, seed));
        SqlitePreferenceStore s(dir.file("prefs.db"), log);
        EXPECT_TRUE(s.durable());
    }
    // Launched within one second: the damaged files all survive under their own names.
    std::set<std::string> kept;
    for (const auto& e : fs::directory_iterator(dir.path))
        if (e.path().filename().string().rfind("prefs.db.damaged-", 0) == 0)
            kept.insert(readAll(e.path().string()));
    EXPECT_EQ(kept, (std::set<std::string>{randomBytes(8192, 1), randomBytes(8192, 2),
                                           randomBytes(8192, 3)}));
}

TEST(SqliteStoreFailures, WideAndFractionalStoredNumbersAreClampedNotCut) {
    TempDir dir;
    makeHealthy(dir.file("prefs.db"), 0);
    // Cutting to 32 bits would turn A into -1, B into 0 and C, which is 2^32 + 1, into 1. D loses
    // its fraction, and E is the largest value that still fits.
    ASSERT_TRUE(rawSql(dir.file("prefs.db"),
                       "INSERT INTO prefs VALUES ('A', 9223372036854775807, NULL),"
                       "('B', -9223372036854775808, NULL), ('C', 4294967297, NULL),"
                       "('D', 2.5, NULL), ('E', 2147483647, NULL)"));
    Log log;
    log.setEcho(false);
    SqlitePreferenceStore s(dir.file("prefs.db"), log);
    EXPECT_EQ(s.getInt("A"), INT_MAX);
    EXPECT_EQ(s.getInt("B"), INT_MIN);
    EXPECT_EQ(s.getInt("C"), INT_MAX);
    EXPECT_EQ(s.getInt("D"), 2);
    EXPECT_EQ(s.getInt("E"), INT_MAX);
    // A to D are reported; E fits exactly and must not be.
    EXPECT_EQ(log.count("not a 32-bit whole number"), 4u);
    EXPECT_TRUE(log.contains("A holds 9223372036854775807"));
}

// A full disk during play: one line per cause, a retry every few seconds at most, nothing lost
// once there is room again.
TEST(SqliteStoreFailures, FailedCommitsBackOffKeepTheChangesAndRecover) {
    std::string out = inChild([]() -> std::string {
        TempDir tmp;
        std::string dir = tmp.path.string();
        if (!(privateMounts() && mountTmpfs(dir, "256k"))) return "skip: no private tmpfs here";
        double now = 0;
        Log log;
        log.setEcho(false);
        std::ostringstream out;
        {
            // The store asks this function for the time, so a minute of play passes without
            // waiting.
            SqlitePreferenceStore s(dir + "/prefs.db", log, [&] { return now; });
            if (!s.savingWorks()) return "error: not saving at start";
            {
                std::ofstream fill(dir + "/filler", std::ios::binary);
                std::string block(1024, 'x');
                while (fill.write(block.data(), long(block.size())) && fill.flush()) {
                }
            }
            // A minute of frames, each with a change far bigger than the space left.
            for (int frame = 0; frame < 3600; ++frame) {
                now += 1.0 / 60;
                // The same 20 keys are written in turn, and with Tacni0 that makes 21 waiting
                // changes however many frames pass, since a newer value replaces the older one.
                s.setString("Kljuc" + std::to_string(frame % 20), std::string(2000, 'a'));
                s.setInt("Tacni0", frame);
                s.commitFrame();
            }
            out << "saving=" << s.savingWorks() << "\n";
            out << "pending=" << s.pendingChanges() << "\n";
            out << "lines=" << log.lines().size() << "\n";
            out << "causeLines=" << log.count("cannot save progress") << "\n";
            for (const auto& line : log.lines())
                if (line.text.find("cannot save progress") != std::string::npos)
                    out << "cause=" << line.text << "\n";
            out << "rollback=" << log.count("rollback") << "\n";
            // Makes a retry due while the disk is still full, which starts the waiting time anew.
            now += SqlitePreferenceStore::kRetrySeconds;
            s.commitFrame();  // fails again, and the next try waits
            fs::remove(dir + "/filler");
            now += 1;  // room again, but still inside the back-off: no attempt yet
            s.commitFrame();
            out << "beforeRetry=" << s.pendingChanges() << "\n";
            // Now the wait is over and there is room, so this one commit must write all 21
            // changes.
            now += SqlitePreferenceStore::kRetrySeconds;
            s.commitFrame();
            out << "after=" << s.pendingChanges() << " " << s.savingWorks() << "\n";
            out << "again=" << log.contains("saving works again") << "\n";
        }
        SqlitePreferenceStore again(dir + "/prefs.db", log);
        // The last frame is 3599, and 3599 % 20 = 19, so Kljuc19 was the last text written.
        out << "stored=" << again.getInt("Tacni0") << " " << again.getString("Kljuc19").size()
            << "\n";
        return out.str();
    });
    if (out.rfind("skip:", 0) == 0) GTEST_SKIP() << out;
    EXPECT_EQ(field(out, "saving"), "0") << out;
    EXPECT_EQ(field(out, "pending"), "21") << out;
    // The retries during that minute fail for the same reason, which must be logged once and not
    // each time.
    EXPECT_EQ(field(out, "causeLines"), "1") << out;
    // SQLite's own word for it, read before the statements were finalised.
    EXPECT_NE(field(out, "cause").find("(database or disk is full)"), std::string::npos) << out;
    EXPECT_LE(std::stoi(field(out, "lines")), 3) << out;
    // On a full disk SQLite may roll the transaction back by itself, and a further rollback would
    // then fail. No line about that may appear.
    EXPECT_EQ(field(out, "rollback"), "0") << out;
    EXPECT_EQ(field(out, "beforeRetry"), "21") << out;
    EXPECT_EQ(field(out, "after"), "0 1") << out;
    EXPECT_EQ(field(out, "again"), "1") << out;
    EXPECT_EQ(field(out, "stored"), "3599 2000") << out;
}

}  // namespace
}  // namespace zb
