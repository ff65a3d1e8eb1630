/*
 * Runs BrowserLauncher against a shell script placed on PATH as xdg-open, so no real browser
 * starts and the script's arguments can be read back from a file. Each test builds a FakeOpener
 * first and a launcher on its log second, so the launcher is destroyed before the log goes and
 * before PATH and stderr are put back. open() tells whether an opener was started, and progress()
 * is then polled until it leaves Pending.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/Log.hpp"
#include "platform/sdl/BrowserLauncher.hpp"

namespace zb {
namespace {

namespace fs = std::filesystem;
using Opening = World::UrlOpening;

// A stand-in opener on PATH: it notes its arguments, talks on both outputs, and ends with the
// status given; the test's own stderr is caught in a file meanwhile.
struct FakeOpener {
    // The process id keeps test processes apart, but two FakeOpeners in one process share this
    // folder, so the first must be gone before the second is built.
    fs::path dir = fs::temp_directory_path() / ("zbirko-opener-" + std::to_string(::getpid()));
    std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    int savedErr = -1;
    Log log;

    explicit FakeOpener(const std::string& body) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        if (!body.empty()) {
            std::ofstream(dir / "xdg-open") << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \""
                                            << (dir / "args").string() << "\"\necho noise\necho noise >&2\n"
                                            << body << "\n";
            fs::permissions(dir / "xdg-open", fs::perms::owner_all);
        }
        // PATH is replaced, not extended, so an installed xdg-open cannot be found; scripts
        // therefore name other programs in full, as /bin/sleep.
        setenv("PATH", dir.c_str(), 1);
        log.setEcho(false);
        std::fflush(stderr);
        savedErr = ::dup(2);
        int file = ::open((dir / "stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(file, 2);
        ::close(file);
    }
    ~FakeOpener() {
        std::fflush(stderr);
        ::dup2(savedErr, 2);
        ::close(savedErr);
        setenv("PATH", oldPath.c_str(), 1);
        fs::remove_all(dir);
    }
    std::string read(const char* name) const {
        std::ifstream in(dir / name);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Gives Pending back when the time runs out, so a stuck opener fails the caller's check
    // instead of hanging the test.
    static Opening settle(BrowserLauncher& b, double seconds = 5) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        Opening o = b.progress();
        while (o == Opening::Pending && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            o = b.progress();
        }
        return o;
    }
};

TEST(BrowserLauncher, TheOpenerGetsTheAddressAsOneArgumentAndItsOutputGoesNowhere) {
    FakeOpener fake("exit 0");
    BrowserLauncher browser(fake.log);
    // A shell would split this at the space and the semicolon and run $(id); one line in "args"
    // shows it arrived as one argument.
    const std::string url = "file:///home/ana/My%20Games/p q;\"$(id)\"/index.html";
    ASSERT_TRUE(browser.open(url));
    EXPECT_EQ(FakeOpener::settle(browser), Opening::Opened);
    EXPECT_EQ(fake.read("args"), url + "\n");
    EXPECT_EQ(fake.read("stderr"), "");
}

TEST(BrowserLauncher, AnOpenerThatFailsOrIsMissingIsNoBrowser) {
    {
        FakeOpener fake("exit 4");
        BrowserLauncher browser(fake.log);
        ASSERT_TRUE(browser.open("https://example.org/"));
        EXPECT_EQ(FakeOpener::settle(browser), Opening::Failed);
        EXPECT_TRUE(fake.log.contains("no browser could be started"));
        EXPECT_EQ(fake.read("stderr"), "");
    }
    FakeOpener none("");
    BrowserLauncher browser(none.log);
    EXPECT_FALSE(browser.open("https://example.org/"));
    EXPECT_EQ(browser.progress(), Opening::Failed);
}

// Some openers wait for the browser they start: one still running after a while has opened it.
TEST(BrowserLauncher, AnOpenerStillRunningCountsAsOpenedAfterAWhile) {
    FakeOpener fake("exec /bin/sleep 1");
    // 0.2 seconds is well short of the script's one second, so Opened comes from the waiting time
    // and not from an exit status.
    BrowserLauncher browser(fake.log, 0.2);
    ASSERT_TRUE(browser.open("https://example.org/"));
    EXPECT_EQ(browser.progress(), Opening::Pending);
    EXPECT_EQ(FakeOpener::settle(browser), Opening::Opened);
    EXPECT_FALSE(fake.log.contains("no browser"));
}

}  // namespace
}  // namespace zb
