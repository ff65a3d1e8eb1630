#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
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

// A parent answers the age gate and a child plays: the log file says that the fields changed and
// the date was accepted, but holds no number of the date and no age; the terminal, without
// --verbose, hears nothing at all.
TEST(Launch, TheDateOfBirthStaysOutOfTheLogAndANormalSessionIsQuiet) {
    fs::path dir = fs::temp_directory_path() / ("zbirko-quiet-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::path data = dir / "data";
    fs::path script = dir / "session.zs";
    // Born 29 November 2013: twelve on the day the clock stands at.
    std::ofstream(script) << "clock 2026-06-15\nframes 1\ntap MonthField\ntap Tipka1Dugme\n"
                             "tap Tipka1Dugme\ntype DayField 29\ntype YearField 2013\n"
                             "tap AgeConfirmDugme\nexpect pref ChildBool jeste\nwait 5.5\n"
                             "tap ContinueDugme\nframes 1\ntap SettingsDugme\ntap PrivacyDugme\n"
                             "tap BackDugme\ntap HeroesDugme\ntap Devojka\nwait 0.5\n"
                             "tap ChooseDugme\ntap BackDugme\ntap PlayDugme\ntap MatNextDugme\n"
                             "drag 1700 540 900 540 0.3\nwait 2\nback\nback\n"
                             "load-scene 2\nanswer right\nanswer wrong\nscreenshot "
                          << (dir / "shot.png").string() << "\n";
    std::string cmd = std::string(ZBIRKO_BINARY) + " --headless --data-dir " + data.string() +
                      " --script " + script.string() + " >" + (dir / "out").string() + " 2>" +
                      (dir / "err").string();
    int status = std::system(cmd.c_str());
    auto read = [](const fs::path& file) {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << read(dir / "err");
    EXPECT_EQ(read(dir / "err"), "");

    std::ifstream log(data / "zbirko.log");
    std::string line;
    int changes = 0;
    bool accepted = false;
    while (std::getline(log, line)) {
        if (line.rfind("=== Zbirko started", 0) == 0) continue;  // the launch's own date and time
        if (line.find("Value Changed") != std::string::npos) {
            ++changes;
            EXPECT_EQ(line.find_first_of("0123456789"), std::string::npos) << line;
        }
        accepted = accepted || line.find("date of birth accepted") != std::string::npos;
        // The checkout's own path (a worktree named "...29") is no part of the date.
        const std::string root = fs::path(ZBIRKO_TEST_DIR).parent_path().string();
        for (size_t at; (at = line.find(root)) != std::string::npos;) line.erase(at, root.size());
        // Every number in the line, whole: none is a part of the date or the age.
        for (size_t at = line.find_first_of("0123456789"); at != std::string::npos;) {
            size_t end = line.find_first_not_of("0123456789", at);
            std::string number = line.substr(at, end == std::string::npos ? end : end - at);
            for (const char* secret : {"11", "29", "2013", "12"})
                EXPECT_NE(number, secret) << line;
            at = end == std::string::npos ? end : line.find_first_of("0123456789", end);
        }
    }
    EXPECT_GE(changes, 3);  // each field at least once
    EXPECT_TRUE(accepted);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace zb
