/*
 * Starts the game twice on the same data folder, each time as a new process, and checks what the
 * second start remembers from the first. launch writes a script, runs it and returns the exit code
 * with the output; it leaves the data in place for the next call.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace zb {
namespace {

namespace fs = std::filesystem;

// Runs the game binary headless on `data` with a script; the exit code and what it printed.
std::pair<int, std::string> launch(const fs::path& data, const std::string& script) {
    // The script lies beside the data folder, not in it, so the parent folder must already exist.
    fs::path file = data.parent_path() / "launch.zs";
    std::ofstream(file) << script;
    std::string cmd = std::string(ZBIRKO_BINARY) + " --headless --data-dir " + data.string() +
                      " --script " + file.string() + " 2>&1";
    std::string output;
    FILE* pipe = ::popen(cmd.c_str(), "r");
    char buf[512];
    while (pipe && std::fgets(buf, sizeof buf, pipe)) output += buf;
    int status = pipe ? ::pclose(pipe) : -1;
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(Launch, ASecondLaunchSkipsTheAgeGateAndStoresOnlyTheLaunch) {
    fs::path dir = fs::temp_directory_path() / ("zbirko-launch-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::path data = dir / "data";

    auto [first, out1] =
        launch(data,
               "frames 1\ntype MonthField 3\ntype DayField 4\ntype YearField 2016\n"
               "tap AgeConfirmDugme\nwait 5.5\ntap ContinueDugme\nframes 1\n"
               "expect active GlavniMeni\nexpect pref Sesija 1\n"
               // Marks that show whether the next launch writes them again.
               "delete-pref pokretanje\ndelete-pref Tezina\nset-pref-text Muzika b\n");
    // The second launch depends on what this one stored, so a failure here ends the test.
    ASSERT_EQ(first, 0) << out1;

    // pokretanje was deleted and is back at 1, so a launch writes it again. Tezina stays absent
    // and Muzika stays b, so those are left alone.
    auto [second, out2] =
        launch(data,
               "frames 1\nexpect inactive NeutralAgeScreen\nexpect active LoaderEkran\n"
               "expect log \"host call InicializeAllAds jeste\"\nexpect pref Sesija 2\n"
               "wait 5.5\ntap ContinueDugme\nframes 1\nexpect active GlavniMeni\n"
               "expect pref pokretanje 1\nexpect pref Tezina absent\nexpect pref Muzika b\n"
               "expect pref ChildBool jeste\nexpect pref PitaoZaAgeGate aaa\n"
               "back\nexpect active QuitEkran\ntap YesQuitDugme\nexpect scene 3\n");
    EXPECT_EQ(second, 0) << out2;
    EXPECT_EQ(out2.find("Month Value Changed"), std::string::npos);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace zb
