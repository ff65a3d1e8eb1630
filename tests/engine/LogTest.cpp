/*
 * Checks that logged text cannot carry raw control bytes and that a log stays bounded in memory
 * and on disk. The first test feeds the clipping function directly, with hand-picked strings and
 * then with all C1 codes. The second sends oversized messages through a Log that writes to a
 * temporary file, then inspects the kept line and both files left after rotation.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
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
    // The limit and the reported size both count bytes of the input. A string with an embedded NUL
    // needs its length given, and some literals are split because a hex escape would otherwise
    // swallow the digits or letters after it.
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
        // Bytes outside well-formed UTF-8: a lone 0x9B is CSI to an 8-bit terminal.
        {"a\x9b"
         "31mb",
         200, "a\\x9B31mb"},
        {"\xc2\x85 \xc2\x9f", 200, "\\u0085 \\u009F"},
        {"lone \xc2 lead", 200, "lone \\xC2 lead"},
        {"overlong \xc0\x9b", 200, "overlong \\xC0\\x9B"},
        {"surrogate \xed\xa0\x80", 200, "surrogate \\xED\\xA0\\x80"},
        {"cut \xe2\x82", 200, "cut \\xE2\\x82"},
        {"latin-1 caf\xe9", 200, "latin-1 caf\\xE9"},
        {"\xf0\x9f\x98\x80 ok", 200, "\xf0\x9f\x98\x80 ok"},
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
    for (int c = 0x80; c <= 0x9F; ++c) {  // every C1 byte, alone and as a code point
        // Alone, such a byte is a stray UTF-8 continuation byte, so it is shown as a byte, \x80
        // for instance.
        char lone[] = {'<', static_cast<char>(c), '>', 0};
        char hex[16];
        std::snprintf(hex, sizeof hex, "<\\x%02X>", c);
        EXPECT_EQ(Log::clip(lone), hex);
        char encoded[] = {'<', '\xC2', static_cast<char>(c), '>', 0};
        std::snprintf(hex, sizeof hex, "<\\u%04X>", c);
        EXPECT_EQ(Log::clip(encoded), hex);
    }
}

TEST(Log, LinesAreEscapedAndBoundedInMemoryAndOnDisk) {
    // The process id and a random number keep parallel runs out of each other's directory.
    fs::path dir = fs::temp_directory_path() / ("zbirko-log-" + std::to_string(::getpid()) +
                                                std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    std::string file = (dir / "zbirko.log").string();
    {
        // The inner block ends the Log's life before the files are measured.
        Log log;
        log.setEcho(false);
        log.openFile(file);
        log.error("message \"" + std::string(1 << 20, 'M') + "\x1b\" has no receiver");
        ASSERT_EQ(log.lines().size(), 1u);
        // The 40 spare bytes leave room for the cut mark and the size note, which take 18 bytes
        // here.
        EXPECT_LE(log.lines()[0].text.size(), Log::kMaxLine + 40);
        // The size is that of the whole message before cutting: 9 + 1048576 + 18 bytes.
        EXPECT_NE(log.lines()[0].text.find("(1048603 bytes)"), std::string::npos);
        // 200 messages of 1 MB stay a few MB on disk, in two files at most.
        for (int i = 0; i < 4000; ++i) log.info(std::string(1 << 12, 'a' + i % 26));
    }
    // The allowance is one full line beyond the rotation size, plus 100 bytes around it.
    EXPECT_LE(fs::file_size(file), size_t(Log::kRotateBytes) + Log::kMaxLine + 100);
    EXPECT_TRUE(fs::exists(file + ".1"));
    EXPECT_LE(fs::file_size(file + ".1"), size_t(Log::kRotateBytes) + Log::kMaxLine + 100);
    std::ifstream in(file + ".1", std::ios::binary);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(all.find('\x1b'), std::string::npos);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace zb
