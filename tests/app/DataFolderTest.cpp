// The data folder is the player's own: the game refuses one that others can write into, never
// writes through a link or waits on a FIFO planted in place of one of its files, and survives
// limits the system sets (a file-size limit, no home folder).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "app/Options.hpp"

namespace zb {
namespace {

namespace fs = std::filesystem;

struct GameRun {
    int code;            // the exit code, or -signal
    std::string output;  // stdout and stderr
};

// Runs the game binary with `args`; `setup` runs in the child before the exec. A run that
// takes more than 20 s is killed by its alarm (a hang shows as -SIGALRM).
GameRun runGame(const std::vector<std::string>& args, const std::function<void()>& setup = {}) {
    int fds[2];
    if (::pipe(fds) != 0) return {-1000, "pipe"};
    pid_t child = ::fork();
    if (child == 0) {
        ::dup2(fds[1], 1);
        ::dup2(fds[1], 2);
        ::close(fds[0]);
        ::close(fds[1]);
        if (setup) setup();
        ::alarm(20);
        std::vector<char*> argv{const_cast<char*>(ZBIRKO_BINARY)};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(ZBIRKO_BINARY, argv.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    GameRun run{0, ""};
    char buf[4096];
    ssize_t n;
    while ((n = ::read(fds[0], buf, sizeof buf)) > 0) run.output.append(buf, size_t(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    return run;
}

struct Folder {
    fs::path path;
    Folder() {
        path = fs::temp_directory_path() / ("zbirko-folder-" + std::to_string(::getpid()) + "-" +
                                            std::to_string(std::random_device{}()));
        fs::create_directories(path);
    }
    ~Folder() {
        std::error_code ec;
        fs::permissions(path / "data", fs::perms::owner_all, ec);
        fs::remove_all(path, ec);
    }
    // A data folder as the game makes it (only its owner may write), and a script.
    std::string data() const {
        fs::create_directories(path / "data");
        fs::permissions(path / "data", fs::perms::owner_all);
        return (path / "data").string();
    }
    std::string script(const std::string& text) const {
        std::ofstream(path / "case.zs") << text;
        return (path / "case.zs").string();
    }
};

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(DataFolder, ALinkFifoOrFolderInPlaceOfAnyFileIsRefusedNotFollowed) {
    enum Kind { Link, Fifo, Dir };
    const char* kindText[] = {"it is a symbolic link, not a regular file",
                              "it is a FIFO, not a regular file",
                              "it is a folder, not a regular file"};
    struct Case {
        const char* file;
        const char* logged;  // then the kind's text, unless empty
        bool kindNamed;
    };
    const Case cases[] = {
        {"zbirko.log", "cannot open log file", true},
        {"zbirko.conf", "cannot read", true},
        {"prefs.db", "moved aside", false},
        {"prefs.db-wal", "is not usable", true},
        {"prefs.db-shm", "is not usable", true},
        {"prefs.db.lock", "cannot be locked against a second running copy", true},
        {"prefs.db.id", "", false},  // replaced by a file of its own (a folder there: not written)
        {"prefs.db.id.tmp", "", false},
    };
    for (const Case& c : cases) {
        for (Kind kind : {Link, Fifo, Dir}) {
            SCOPED_TRACE(std::string(c.file) + " as " + kindText[kind]);
            Folder f;
            std::string data = f.data();
            fs::path victim = f.path / "victim";
            std::ofstream(victim) << "the player's own file\n";
            fs::path planted = fs::path(data) / c.file;
            if (kind == Link) fs::create_symlink(victim, planted);
            if (kind == Fifo) {
                ASSERT_EQ(::mkfifo(planted.c_str(), 0600), 0);
            }
            if (kind == Dir) fs::create_directory(planted);
            GameRun r = runGame({"--headless", "--data-dir", data, "--script",
                                 f.script("frames 3\nset-pref Tezina 2\nframes 1\n")});
            EXPECT_EQ(r.code, 0) << r.output;
            EXPECT_EQ(readAll(victim), "the player's own file\n");
            EXPECT_NE(r.output.find(c.logged), std::string::npos) << r.output;
            if (c.kindNamed) {
                EXPECT_NE(r.output.find(kindText[kind]), std::string::npos) << r.output;
            }
        }
    }
}

// A folder of the player's that others could write (made under a lax umask) becomes the
// player's alone, and what was planted there is not followed; another user's is refused.
TEST(DataFolder, AFolderOthersCanWriteIsMadeThePlayersAloneAndAnotherUsersIsRefused) {
    Folder f;
    std::string script = f.script("frames 1\n");
    for (fs::perms mode : {fs::perms::all, fs::perms::owner_all | fs::perms::group_all,
                           fs::perms::owner_all | fs::perms::others_all}) {
        std::string data = f.data();
        // Prepared by someone else: a link to the player's shell start-up file.
        fs::remove(fs::path(data) / "zbirko.log");
        fs::create_symlink(f.path / "victim", fs::path(data) / "zbirko.log");
        std::ofstream(f.path / "victim") << "unchanged\n";
        fs::permissions(data, mode);
        GameRun r = runGame({"--headless", "--data-dir", data, "--script", script});
        EXPECT_EQ(r.code, 0) << r.output;
        EXPECT_NE(r.output.find("now only its owner can write it"), std::string::npos) << r.output;
        fs::perms now = fs::status(data).permissions();
        EXPECT_EQ(now & (fs::perms::group_write | fs::perms::others_write), fs::perms::none);
        EXPECT_EQ(readAll(f.path / "victim"), "unchanged\n");
    }
    // Another user's folder: as root one is made, otherwise the root folder is one.
    std::string theirs = "/";
    if (::geteuid() == 0) {
        theirs = f.data();
        ASSERT_EQ(::chown(theirs.c_str(), 65534, 65534), 0);
    }
    GameRun r = runGame({"--headless", "--data-dir", theirs, "--script", script});
    EXPECT_EQ(r.code, 1) << r.output;
    EXPECT_NE(r.output.find("belongs to another user"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("scene 0 loaded"), std::string::npos) << r.output;
}

TEST(DataFolder, WithoutHomeVariablesTheAccountsHomeIsUsedNeverATemporaryFolder) {
    std::string saved[2];
    const char* names[2] = {"HOME", "XDG_DATA_HOME"};
    for (int i = 0; i < 2; ++i) {
        if (const char* v = std::getenv(names[i])) saved[i] = v;
        ::unsetenv(names[i]);
    }
    std::string error;
    std::string dir = defaultDataDir(error);
    for (int i = 0; i < 2; ++i)
        if (!saved[i].empty()) ::setenv(names[i], saved[i].c_str(), 1);
    passwd* me = ::getpwuid(::getuid());
    ASSERT_NE(me, nullptr);
    EXPECT_EQ(dir, std::string(me->pw_dir) + "/.local/share/zbirko") << error;

    // An account the system has no record of: no folder, and a message saying what to do.
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to run as an unknown user";
    Folder f;
    GameRun r = runGame({"--headless", "--script", f.script("frames 1\n")}, [] {
        ::unsetenv("HOME");
        ::unsetenv("XDG_DATA_HOME");
        if (::setgid(54321) != 0 || ::setuid(54321) != 0) ::_exit(99);
    });
    EXPECT_EQ(r.code, 1) << r.output;
    EXPECT_NE(r.output.find("no data folder: HOME and XDG_DATA_HOME are not set"),
              std::string::npos)
        << r.output;
}

// The store's shared-memory file alone needs 32 KiB: under a smaller limit writes fail and the
// game plays on without saving instead of dying of SIGXFSZ.
TEST(DataFolder, AFileSizeLimitMakesWritesFailNotTheGame) {
    Folder f;
    std::string data = f.data();
    GameRun r = runGame({"--headless", "--data-dir", data, "--script",
                         f.script("frames 3\nset-pref Tezina 2\nframes 3\nexpect pref Tezina 2\n")},
                        [] {
                            rlimit limit{16 * 1024, 16 * 1024};
                            ::setrlimit(RLIMIT_FSIZE, &limit);
                        });
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("preference store: cannot use"), std::string::npos) << r.output;
}

TEST(DataFolder, ScriptsAreRegularFilesOfBoundedSize) {
    Folder f;
    std::string data = f.data();
    fs::path fifo = f.path / "fifo.zs";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::path big = f.path / "big.zs";
    std::ofstream(big) << std::string((1 << 20) + 1, '#');
    fs::path linked = f.path / "linked.zs";
    fs::create_symlink(f.script("expect scene 0\n"), linked);
    struct Case {
        std::string script;
        int code;
        const char* message;
    };
    const Case cases[] = {
        {fifo.string(), 2, "it is a FIFO, not a regular file"},
        {"/dev/zero", 2, "it is a character device, not a regular file"},
        {f.path.string(), 2, "it is a folder, not a regular file"},
        {big.string(), 2, "the script is more than the 1048576 bytes a script may have"},
        {linked.string(), 0, ""},  // a script may be reached through a link
    };
    for (const Case& c : cases) {
        GameRun r = runGame({"--headless", "--data-dir", data, "--script", c.script});
        EXPECT_EQ(r.code, c.code) << c.script << ": " << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    }
}

TEST(DataFolder, AnEmptyDataFolderNameIsRefusedAndHelpIsNoError) {
    GameRun r = runGame({"--headless", "--data-dir", ""});
    EXPECT_EQ(r.code, 2) << r.output;
    EXPECT_NE(r.output.find("--data-dir takes a folder, not an empty name"), std::string::npos)
        << r.output;
    for (const char* help : {"--help", "-h"}) {
        r = runGame({help});
        EXPECT_EQ(r.code, 0) << r.output;
        EXPECT_EQ(r.output.rfind("usage: zbirko", 0), 0u) << r.output;
    }
}

// A command line is outside text too: its bytes come back escaped, an 8-bit CSI included.
TEST(DataFolder, ArgumentsReachTheTerminalEscaped) {
    const std::string csi = "\x9b";  // then "2J": clear the screen
    const std::vector<std::string> lines[] = {{"--bogus" + csi + "2J"},
                                              {csi + "2Jcommand"},
                                              {"equations", "--bogus" + csi + "2J"},
                                              {"--seed", "\x1b[2J\xc2\x85" + csi + "2J"}};
    for (const auto& args : lines) {
        GameRun r = runGame(args);
        EXPECT_EQ(r.code, 2) << r.output;
        EXPECT_EQ(r.output.find('\x9b'), std::string::npos) << r.output;
        EXPECT_EQ(r.output.find('\x1b'), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("\\x9B2J"), std::string::npos) << r.output;
    }
}

}  // namespace
}  // namespace zb
