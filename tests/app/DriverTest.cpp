/*
 * Runs the built game headless on small scripts and checks its exit code and printed text: 0 for a
 * script that passes, 1 for an expectation that fails, 2 for a script or command line that is
 * broken. runScript gives each run a fresh folder and deletes it before returning, while the log
 * test launches the game itself because it needs two launches on one data folder. Other checks
 * call Script, Driver and Options directly, passing Driver::arity to the parser so that wrong
 * argument counts are found without running anything.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/Driver.hpp"
#include "app/Options.hpp"
#include "app/Script.hpp"
#include "scenes/SceneTable.hpp"

namespace zb {
namespace {

namespace fs = std::filesystem;

// `code` is the exit code, or -1 when the command did not end by exiting or the pipe could not be
// opened; `output` holds stdout and stderr together.
struct ScriptRun {
    int code;
    std::string output;
};

// Runs the real game binary headless with a script and captures stderr.
ScriptRun runScript(const std::string& text, const std::string& extra = "") {
    // The process id keeps test processes running at the same time apart. Calls within one process
    // reuse the name, so the folder has to be deleted at the end of each call, or preferences
    // saved by one case would reach the next.
    fs::path dir = fs::temp_directory_path() / ("zbirko-driver-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::path script = dir / "case.zs";
    // The temporary stream is destroyed at the end of this statement, so the script is flushed and
    // closed before the game opens it.
    std::ofstream(script) << text;
    // The shell splits `extra` into words, which lets "--size 640x360" arrive as two arguments.
    // popen reads only stdout, hence the 2>&1 for the error messages.
    std::string cmd = std::string(ZBIRKO_BINARY) + " --headless --data-dir " + (dir / "data").string() +
                      " --script " + script.string() + " " + extra + " 2>&1";
    ScriptRun run{0, ""};
    FILE* pipe = ::popen(cmd.c_str(), "r");
    char buf[512];
    while (pipe && std::fgets(buf, sizeof buf, pipe)) run.output += buf;
    // pclose waits for the command and returns its wait status, which needs the W macros to become
    // an exit code.
    int status = pipe ? ::pclose(pipe) : -1;
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    fs::remove_all(dir);
    return run;
}

TEST(Driver, ExitCodesTellPassedFailedAndBadScripts) {
    // An empty message is found in any output, so those cases rest on the exit code alone.
    // Reported line numbers count comments and blank lines: the failing expectation below "# a
    // comment" and an empty line is case.zs:3.
    struct Case {
        const char* script;
        int code;
        const char* message;
    } cases[] = {
        {"expect scene 0\ntap Tipka1Dugme\nexpect scene 0\n", 0, ""},
        {"# a comment\n\nexpect scene 1\n", 1, "case.zs:3: expected scene 1, got scene 0"},
        {"expect text Naslov \"Hello\"\n", 1, "expected \"Hello\", got \"Hello, grown-up!\""},
        {"expect pref Tezina 2\n", 1, "expected Tezina = 2, got absent"},
        {"set-pref Tezina 2\nexpect pref Tezina 2\nset-pref-text jezik Srpski\nexpect pref jezik Srpski\n"
         "delete-pref jezik\nexpect pref jezik absent\n", 0, ""},
        {"jump 3\n", 2, "case.zs:1: unknown command 'jump'"},
        {"tap NoSuchDugme\n", 2, "no active object 'NoSuchDugme'"},
        {"expect text A \"unclosed\n", 2, "unclosed quote"},
        {"wait\n", 2, "wrong number of arguments for 'wait'"},
        {"answer right\n", 1, "expected an answer button to tap within 10 s"},
        {"load-scene 1\nframes 2\ntap PlayDugme\nexpect sound 1\nexpect scene 1\nexpect sound 1\nwait 1\n"
         "expect sound none\n", 0, ""},
        {"wait 1\nexpect sound 1\n", 1, "case.zs:2: expected sound effect 1, got none"},
        {"load-scene 1\nframes 2\ntap PlayDugme\nexpect sound none\n", 1, "expected no sound effect, got effects 1"},
        {"expect sound loud\n", 2, "expect sound takes an effect number or none"},
    };
    for (const auto& c : cases) {
        ScriptRun r = runScript(c.script);
        EXPECT_EQ(r.code, c.code) << c.script << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    }
    // A narrow window still shows the design width, so the pause button at the right edge is
    // on screen and the tap reaches it.
    ScriptRun r = runScript("load-scene 2\nwait 1\ntap PauzaDugme\nexpect active PauzaEkran\n", "--size 1000x1080");
    EXPECT_EQ(r.code, 0) << r.output;
    // The far levels of the map lie off screen until it scrolls: no player can tap them.
    r = runScript("load-scene 1\nwait 1\ntap PlayDugme\ntap MatNextDugme\ntap Level60\n");
    // Exit code 1, not 2: Level60 exists, so the script is sound, but its centre is outside the
    // window. The tap is the fifth line of the script, as the message says.
    EXPECT_EQ(r.code, 1) << r.output;
    EXPECT_NE(r.output.find("case.zs:5: expected 'Level60' on screen to tap, got its centre at ("), std::string::npos)
        << r.output;
}

TEST(Driver, MissingScriptAndBadSizeAreOneLineErrors) {
    ScriptRun r = runScript("", "--size 12by7");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.output.find("--size takes WxH"), std::string::npos) << r.output;

    // The loader is called directly here, since runScript always writes the script it passes on
    // and so cannot show a missing one.
    std::string error;
    EXPECT_FALSE(Script::load("/nonexistent/x.zs", error, Driver::arity));
    EXPECT_NE(error.find("cannot read the script"), std::string::npos);
}

TEST(Driver, ScreenshotAndDumpWriteFiles) {
    // A folder apart from runScript's own, which is gone by the time runScript returns and would
    // take the two files with it.
    fs::path out = fs::temp_directory_path() / ("zbirko-shot-" + std::to_string(::getpid()));
    fs::create_directories(out);
    ScriptRun r = runScript("screenshot " + (out / "a.png").string() + "\ndump " + (out / "d.json").string() + "\n",
                      "--size 640x360");
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_GT(fs::file_size(out / "a.png"), 1000u);
    std::ifstream json(out / "d.json");
    std::string text((std::istreambuf_iterator<char>(json)), std::istreambuf_iterator<char>());
    // The script loads no scene, so the dump shows the start scene, where the age gate's confirm
    // button is.
    EXPECT_NE(text.find("\"name\": \"AgeConfirmDugme\""), std::string::npos);
    fs::remove_all(out);
}

// Mistakes a newcomer makes in a script end it as a broken script (exit 2) with the line, never
// pass silently, run for ever or read as a failed expectation.
TEST(Driver, ScriptMistakesAreBrokenScripts) {
    // The number cases fail in different ways: 9223372036854775807 fits 64 bits but not an int,
    // 99999999999999999999 does not fit even 64 bits, and -3.0e10 is written as a decimal. None
    // may wrap round to a small value and pass.
    struct Case {
        const char* script;
        const char* message;
    } cases[] = {
        {"send VideoReklame NoSuchMessage\n", "case.zs:1: no behaviour on 'VideoReklame' receives 'NoSuchMessage'"},
        {"host NoSuchAnswer x\n", "no behaviour on 'VideoReklame' receives 'NoSuchAnswer'"},
        {"key NoSuchKey\n", "case.zs:1: no key named 'NoSuchKey'"},
        {"frames 99999999999\n", "frames takes a count from 0 to"},
        {"wait 1e9\n", "wait takes 0 to 3600 seconds"},
        {"drag 0 0 10 10 99999\n", "drag takes 0 to 3600 seconds"},
        {"expect active NoSuchObject\n", "case.zs:1: no object 'NoSuchObject' in scene 0"},
        {"expect inactive NoSuchObject\n", "no object 'NoSuchObject' in scene 0"},
        {"play right until active LevelClearedEkran\n", "play needs the answer panel of the battle; scene 0 has none"},
        {"load-scene 2\nframes 2\nplay right until active NoSuchEkran within 5\n", "case.zs:3: no object 'NoSuchEkran' in scene 2"},
        {"load-scene 2\nframes 2\nplay right until active LevelClearedEkran within 99999\n", "within 0 to 3600 SECONDS"},
        {"set-pref Tezina 9223372036854775807\n", "set-pref takes a whole number that fits an int"},
        {"set-pref Tezina 99999999999999999999\n", "set-pref takes a whole number that fits an int"},
        {"set-pref Tezina -3.0e10\n", "set-pref takes a whole number that fits an int"},
        {"load-scene 2\nframes 2\nsend EnemiesKontroler UmreoNeko 3.0e10\n", "the argument '3.0e10' is out of range"},
        {"send VideoReklame PromeniJezik 9223372036854775807\n", "the argument '9223372036854775807' is out of range"},
        {"load-scene 4\n", "load-scene takes a scene number: 0 start, 1 menu, 2 battle, 3 intermediate"},
    };
    for (const auto& c : cases) {
        ScriptRun r = runScript(c.script);
        EXPECT_EQ(r.code, 2) << c.script << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.script << r.output;
    }
    // A name from the script reaches the terminal escaped and cut, never raw.
    ScriptRun raw = runScript("send VideoReklame Bad\x1b[2J" + std::string(5000, 'x') + "\n");
    EXPECT_EQ(raw.code, 2);
    EXPECT_EQ(raw.output.find('\x1b'), std::string::npos);
    EXPECT_NE(raw.output.find("Bad\\x1B[2J"), std::string::npos) << raw.output.substr(0, 200);
    // The name alone has over 5000 characters, so output below 4000 shows that it was cut.
    EXPECT_LT(raw.output.size(), 4000u);
    // What the mistakes above are near: the same commands written right pass.
    ScriptRun ok = runScript("key F12\nkey escape\nframes 3\nwait 0.5\nload-scene 1\nframes 2\nexpect inactive oblaci\n"
                             "set-pref Tezina -2147483648\nexpect pref Tezina -2147483648\n");
    // The lowest int, -2147483648, is still accepted, which pins the edge of the range refused
    // above.
    EXPECT_EQ(ok.code, 0) << ok.output;
}

// The README's command list and scene numbers are the driver's own tables, printed.
TEST(Driver, ReadmeShowsTheScriptHelpAndTheScenes) {
    // If the README cannot be read, the text stays empty and the searches below fail, so a wrong
    // path does not pass unnoticed.
    std::ifstream in(std::string(ZBIRKO_RESOURCE_DIR) + "/../README.md");
    std::stringstream readme;
    readme << in.rdbuf();
    EXPECT_NE(readme.str().find("Commands:\n\n" + Driver::help() + "\n"), std::string::npos)
        << "paste the output of zbirko --script-help into the README:\n" << Driver::help();
    EXPECT_NE(readme.str().find("`--scene N` starts in scene N (" + scenes::sceneList() + ")"),
              std::string::npos);
    for (const Driver::Verb& v : Driver::verbs()) {
        std::string error;
        std::string line = std::string(v.name);
        // Builds one argument more than the verb allows: with maxArgs 2 the line is the name and
        // "x x x". It is only parsed, so no command takes effect.
        for (size_t i = 0; i < v.maxArgs + 1; ++i) line += " x";
        EXPECT_FALSE(Script::parse("t.zs", line, error, Driver::arity)) << line;
        EXPECT_NE(error.find("wrong number of arguments for '" + std::string(v.name) + "'"), std::string::npos);
    }
}

TEST(Options, ParseTheCommandLine) {
    std::string error;
    auto o = Options::parse({"--headless", "--seed", "9", "--size", "800x600", "--scene", "2"}, error);
    // An assertion rather than an expectation, because the lines below dereference the result.
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(*o->seed, 9u);
    EXPECT_EQ(o->width, 800);
    EXPECT_EQ(o->height, 600);
    EXPECT_EQ(*o->scene, 2);
    for (const char* help : {"--help", "-h"}) EXPECT_TRUE(Options::parse({help}, error)->help);
    // 4294967298 is 2^32 + 2: cut to 32 bits it would turn into the valid scene 2, so the range
    // has to be checked before narrowing. The first entry spells out its type because the loop
    // deduces the element type from it.
    for (auto bad : {std::vector<std::string>{"--scene", "7"}, {"--scene", "-1"}, {"--scene", "4294967298"}, {"--seed", "x"}, {"--size", "0x0"}, {"--bogus"},
                     {"--data-dir"}, {"--data-dir", ""}}) {
        EXPECT_FALSE(Options::parse(bad, error)) << bad[0];
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace zb

namespace zb {
namespace {

// The slot of the right answer goes to the log file only, unless asked for on the terminal;
// every launch opens its part of the file with a dated line.
TEST(Driver, DebugLinesStayInTheLogFileUnlessVerbose) {
    fs::path dir = fs::temp_directory_path() / ("zbirko-verbose-" + std::to_string(::getpid()));
    // Clears what an earlier process with the same id may have left: an old log would add to the
    // launch count at the end.
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "case.zs") << "load-scene 2\nanswer right\n";
    // Both launches share dir / "data", so the second adds to the log file of the first.
    auto run = [&](const std::string& extra) {
        std::string cmd = std::string(ZBIRKO_BINARY) + " --headless --data-dir " + (dir / "data").string() +
                          " --script " + (dir / "case.zs").string() + " " + extra + " 2>&1";
        std::string out;
        FILE* pipe = ::popen(cmd.c_str(), "r");
        char buf[512];
        while (pipe && std::fgets(buf, sizeof buf, pipe)) out += buf;
        if (pipe) ::pclose(pipe);
        return out;
    };
    std::string quiet = run("");
    EXPECT_EQ(quiet.find("pozicija je"), std::string::npos) << quiet;
    EXPECT_EQ(quiet.find("=== Zbirko started"), std::string::npos) << quiet;
    std::string verbose = run("--verbose");
    EXPECT_NE(verbose.find("pozicija je"), std::string::npos) << verbose;

    std::ifstream in(dir / "data" / "zbirko.log");
    std::stringstream file;
    file << in.rdbuf();
    std::string log = file.str();
    EXPECT_NE(log.find("pozicija je"), std::string::npos);
    size_t headers = 0;
    // Searching on from at + 1 steps past the header just found. The "20" requires the start of a
    // year after the words, and the quiet and the verbose launch make two.
    for (size_t at = log.find("=== Zbirko started 20"); at != std::string::npos;
         at = log.find("=== Zbirko started 20", at + 1))
        ++headers;
    EXPECT_EQ(headers, 2u) << log;
    fs::remove_all(dir);
}

}  // namespace
}  // namespace zb
