// `zbirko children` on a data folder of its own, through the real binary.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace zb {
namespace {

namespace fs = std::filesystem;

// `code` is the exit status, -1 if the process did not end normally, or -2 when xargs reports 123,
// which hides whether the program returned 1 or 2.
struct CommandRun {
    int code = -1;
    std::string out, err;
};

// Arguments are passed through a file of NUL-separated words, so any byte reaches the game.
CommandRun children(const fs::path& dir, const std::vector<std::string>& args) {
    // The files stand beside the data folder, not in it, so the program's first run finds no
    // folder there.
    fs::path words = dir.parent_path() / (dir.filename().string() + ".args");
    {
        // The inner block closes the stream, so the words are written out before xargs reads them.
        // An empty argument is still a word, a lone NUL.
        std::ofstream f(words, std::ios::binary);
        for (const auto& a : args) f << a << '\0';
        f << "--data-dir" << '\0' << dir.string() << '\0';
    }
    // xargs appends the words after `children`. The paths stand in single quotes, so they must not
    // contain one.
    std::string cmd = "xargs -0 -a '" + words.string() + "' '" + ZBIRKO_BINARY + "' children >'" +
                      words.string() + ".out' 2>'" + words.string() + ".err'";
    CommandRun run;
    int status = std::system(cmd.c_str());
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // xargs passes the program's 1 and 2 on as 123; it reports 255 only for its own faults.
    if (run.code == 123) run.code = -2;
    std::ifstream o(words.string() + ".out"), e(words.string() + ".err");
    run.out.assign(std::istreambuf_iterator<char>(o), {});
    run.err.assign(std::istreambuf_iterator<char>(e), {});
    return run;
}

TEST(ChildrenCommand, AddsRenamesRemovesAndRefusesBadNamesWithTheirExitCodes) {
    // Process id and random number keep runs side by side out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("zbirko-children-" + std::to_string(::getpid()) + "-" +
                                               std::to_string(std::random_device{}()));
    // A new folder already lists one child, so the first one added gets id 2.
    CommandRun list = children(dir, {"list"});
    EXPECT_EQ(list.code, 0) << list.err;
    EXPECT_EQ(list.out, "1\t1\tPlayer 1\t(played last)\n");
    CommandRun add = children(dir, {"add", "Ana"});
    EXPECT_EQ(add.code, 0) << add.err;
    EXPECT_EQ(add.out, "2\n");
    EXPECT_EQ(children(dir, {"add", "\xd0\x98\xd0\xb2\xd0\xb0\xd0\xbd", "--picture", "7"}).out, "3\n");
    // The 21 letters are one over the limit, ANA clashes with Ana because case is ignored, and
    // 0xC3 needs a continuation byte, which 0x28 is not. The rename rows rely on child 3 and the
    // name Ana added above.
    struct Refused {
        std::vector<std::string> args;
        std::string says;
    } refused[] = {
        {{"add", ""}, "empty"},
        {{"add", "    "}, "empty"},
        {{"add", "abcdefghijklmnopqrstu"}, "longer than 20"},
        {{"add", "ANA"}, "already has this name"},
        {{"add", "a\x1b[2Jb"}, "control character"},
        {{"add", "\xc3\x28"}, "not valid UTF-8"},
        {{"rename", "3", "Ana"}, "already has this name"},
        {{"rename", "9", "Zoe"}, "no child"},
        {{"remove", "9"}, "no child"},
    };
    for (const auto& r : refused) {
        CommandRun run = children(dir, r.args);
        EXPECT_EQ(run.code, -2) << r.args[0];  // exit 1, as xargs reports it
        EXPECT_NE(run.err.find(r.says), std::string::npos) << run.err;
    }
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"add"}, {"rename", "x", "Zoe"}, {"list", "--picture", "3"},
          {"add", "Zoe", "--picture", "13"}, {"fly"}, {"list", "--color"}})
        EXPECT_NE(children(dir, bad).code, 0);
    // The outer spaces are dropped: the listing below shows the name right between tab and
    // newline.
    EXPECT_EQ(children(dir, {"rename", "2", " Ana Marija "}).code, 0);
    // A removed child stays in the list with a mark, and restore brings it back under the same id,
    // which play("3") needs.
    EXPECT_EQ(children(dir, {"remove", "3"}).code, 0);
    list = children(dir, {"list"});
    EXPECT_NE(list.out.find("2\t2\tAna Marija\n"), std::string::npos) << list.out;
    EXPECT_NE(list.out.find("(removed "), std::string::npos) << list.out;
    EXPECT_EQ(children(dir, {"restore", "3"}).code, 0);
    // --child starts as a child of the list, by id or name; another is refused before a window.
    auto play = [&](const std::string& child) {
        std::string cmd = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") + ZBIRKO_BINARY +
                          "' --headless --data-dir '" + dir.string() + "' --child '" + child + "' 2>/dev/null";
        int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    EXPECT_EQ(play("ana marija"), 0);
    // Position 0: the child just played heads the list.
    EXPECT_EQ(children(dir, {"list"}).out.find("2\t2\tAna Marija\t(played last)"), 0u);
    EXPECT_EQ(play("3"), 0);
    EXPECT_EQ(play("9"), 1);
    EXPECT_EQ(play("Nobody"), 1);
    // Names never reach the log.
    std::ifstream log(dir / "zbirko.log");
    std::string text(std::istreambuf_iterator<char>(log), {});
    // Proves the log was written, so that not finding "Ana" means something.
    EXPECT_NE(text.find("child 2 renamed"), std::string::npos);
    EXPECT_EQ(text.find("Ana"), std::string::npos) << text;
    std::error_code ec;
    fs::remove_all(dir, ec);
    for (const char* end : {".args", ".args.out", ".args.err"}) fs::remove(dir.string() + end, ec);
}

}  // namespace
}  // namespace zb
