/*
 * Checks that logged text cannot carry raw control characters or grow without bound, first on the
 * clipping function alone and then on a real log, in memory and in its files.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/Log.hpp"

namespace zb {
namespace {

namespace fs = std::filesystem;

TEST(Log, ClipEscapesControlsAndCutsOutsideText) {
    struct Row {
        std::string in;
        size_t max;
        std::string out;
    };
    // The limit counts bytes. With 3 allowed, the cut would fall inside the two-byte letter after
    // "ab", so it moves back to 2, and the note gives the full input length of 6.
    const Row rows[] = {
        {"Engleski", 200, "Engleski"},
        {"a\x1b[2Jb", 200, "a\\x1B[2Jb"},
        {"line\nnext\r\t", 200, "line\\x0Anext\\x0D\\x09"},
        {std::string("nul\0x", 5), 200, "nul\\x00x"},
        {"del\x7f", 200, "del\\x7F"},
        {"c1 \xc2\x9b"
         "31m",
         200, "c1 \\u009B31m"},  // CSI as a C1 control
        {"čć العربية", 200, "čć العربية"},
        {std::string(1000, 'x'), 10, "xxxxxxxxxx…(1000 bytes)"},
        {"ab"
         "\xc4\x8d"
         "cd",
         3, "ab…(6 bytes)"},  // never half a letter
        {"ab"
         "\xe2\x82\xac",
         4, "ab…(5 bytes)"},
    };
    for (const auto& r : rows) EXPECT_EQ(Log::clip(r.in, r.max), r.out) << r.in;
}

TEST(Log, LinesAreEscapedAndBoundedInMemoryAndOnDisk) {
    // The process id and a random number keep runs at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("zbirko-log-" + std::to_string(::getpid()) +
                                                std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    std::string file = (dir / "zbirko.log").string();
    {
        // The inner scope destroys the log before the file sizes are measured.
        Log log;
        log.setEcho(false);
        log.openFile(file);
        log.error("message \"" + std::string(1 << 20, 'M') + "\x1b\" has no receiver");
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_LE(log.lines()[0].text.size(), Log::kMaxLine + 40);
        // The note states the length before clipping: 9 bytes of opening text, 1048576 of filling
        // and 18 of ending.
        EXPECT_NE(log.lines()[0].text.find("(1048603 bytes)"), std::string::npos);
        // 200 messages of 1 MB stay a few MB on disk, in two files at most.
        for (int i = 0; i < 4000; ++i) log.info(std::string(1 << 12, 'a' + i % 26));
    }
    // A file may pass the rotation size by the last line written, hence the allowance of one line
    // and its prefix.
    EXPECT_LE(fs::file_size(file), size_t(Log::kRotateBytes) + Log::kMaxLine + 100);
    EXPECT_TRUE(fs::exists(file + ".1"));
    EXPECT_LE(fs::file_size(file + ".1"), size_t(Log::kRotateBytes) + Log::kMaxLine + 100);
    std::ifstream in(file + ".1", std::ios::binary);
    // The extra parentheses keep this from being read as a function declaration.
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(all.find('\x1b'), std::string::npos);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace zb
