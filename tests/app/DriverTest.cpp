#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/Options.hpp"
#include "app/Script.hpp"

namespace zb {
namespace {

namespace fs = std::filesystem;

struct ScriptRun {
    int code;
    std::string output;
};

// Runs the real game binary headless with a script and captures stderr.
ScriptRun runScript(const std::string& text, const std::string& extra = "") {
    fs::path dir = fs::temp_directory_path() / ("zbirko-driver-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::path script = dir / "case.zs";
    std::ofstream(script) << text;
    std::string cmd = std::string(ZBIRKO_BINARY) + " --headless --data-dir " + (dir / "data").string() +
                      " --script " + script.string() + " " + extra + " 2>&1";
    ScriptRun run{0, ""};
    FILE* pipe = ::popen(cmd.c_str(), "r");
    char buf[512];
    while (pipe && std::fgets(buf, sizeof buf, pipe)) run.output += buf;
    int status = pipe ? ::pclose(pipe) : -1;
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    fs::remove_all(dir);
    return run;
}

TEST(Driver, ExitCodesTellPassedFailedAndBadScripts) {
    struct Case {
        const char* script;
        int code;
        const char* message;
    } cases[] = {
        {"expect scene 0\ntap PlayDugme\nexpect scene 1\n", 0, ""},
        {"# a comment\n\nexpect scene 1\n", 1, "case.zs:3: expected scene 1, got scene 0"},
        {"expect text NaslovTekst \"Zbirka\"\n", 1, "expected \"Zbirka\", got \"Zbirko\""},
        {"expect pref Tezina 2\n", 1, "expected Tezina = 2, got absent"},
        {"set-pref Tezina 2\nexpect pref Tezina 2\nset-pref-text jezik Srpski\nexpect pref jezik Srpski\n"
         "delete-pref jezik\nexpect pref jezik absent\n", 0, ""},
        {"jump 3\n", 2, "case.zs:1: unknown command 'jump'"},
        {"tap NoSuchDugme\n", 2, "no active object 'NoSuchDugme'"},
        {"expect text A \"unclosed\n", 2, "unclosed quote"},
        {"wait\n", 2, "wrong number of arguments for 'wait'"},
        {"answer right\n", 1, "expected an answer button to tap within 10 s"},
    };
    for (const auto& c : cases) {
        ScriptRun r = runScript(c.script);
        EXPECT_EQ(r.code, c.code) << c.script << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    }
}

TEST(Driver, MissingScriptAndBadSizeAreOneLineErrors) {
    ScriptRun r = runScript("", "--size 12by7");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.output.find("--size takes WxH"), std::string::npos) << r.output;

    std::string error;
    EXPECT_FALSE(Script::load("/nonexistent/x.zs", error));
    EXPECT_NE(error.find("cannot read the script"), std::string::npos);
}

TEST(Driver, ScreenshotAndDumpWriteFiles) {
    fs::path out = fs::temp_directory_path() / ("zbirko-shot-" + std::to_string(::getpid()));
    fs::create_directories(out);
    ScriptRun r = runScript("screenshot " + (out / "a.png").string() + "\ndump " + (out / "d.json").string() + "\n",
                      "--size 640x360");
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_GT(fs::file_size(out / "a.png"), 1000u);
    std::ifstream json(out / "d.json");
    std::string text((std::istreambuf_iterator<char>(json)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("\"name\": \"PlayDugme\""), std::string::npos);
    fs::remove_all(out);
}

TEST(Options, ParseTheCommandLine) {
    std::string error;
    auto o = Options::parse({"--headless", "--seed", "9", "--size", "800x600", "--scene", "2"}, error);
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(*o->seed, 9u);
    EXPECT_EQ(o->width, 800);
    EXPECT_EQ(o->height, 600);
    EXPECT_EQ(*o->scene, 2);
    for (auto bad : {std::vector<std::string>{"--scene", "7"}, {"--seed", "x"}, {"--size", "0x0"}, {"--bogus"},
                     {"--data-dir"}}) {
        EXPECT_FALSE(Options::parse(bad, error)) << bad[0];
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace zb
