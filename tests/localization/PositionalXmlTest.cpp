/*
 * Checks how a language file becomes a list of its texts in document order, first from a string
 * with positional::texts(), then from disk with positional::load(). Folder gives a test its own
 * directory and a quiet log, and Resources reads from that directory. A file that cannot be used
 * must give an empty list and a logged reason.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Log.hpp"
#include "engine/Resources.hpp"
#include "localization/PositionalXml.hpp"

namespace zb {
namespace {

namespace fs = std::filesystem;

// A 490 KB file of nested elements is read without recursion: no stack overflow, and the text
// at the bottom is found.
TEST(PositionalXml, DeepNestingCostsNoStack) {
    // Each level adds "<d>" and "</d>", seven characters, so 70000 levels make 490000.
    const int depth = 70000;
    std::string xml = "<a><b>first</b><c>";
    for (int i = 0; i < depth; ++i) xml += "<d>";
    xml += "deep";
    for (int i = 0; i < depth; ++i) xml += "</d>";
    xml += "</c><e>last</e></a>";
    ASSERT_GT(xml.size(), 480000u);
    EXPECT_EQ(positional::texts(xml), (std::vector<std::string>{"first", "deep", "last"}));
}

struct Folder {
    // The process id keeps test runs side by side apart, but two Folders alive in one process
    // would share the directory.
    fs::path root = fs::temp_directory_path() / ("zbirko-xml-" + std::to_string(::getpid()));
    Log log;
    Folder() {
        fs::create_directories(root);
        log.setEcho(false);
    }
    ~Folder() { fs::remove_all(root); }
    void write(const std::string& name, const std::string& text) {
        std::ofstream(root / name, std::ios::binary) << text;
    }
};

TEST(PositionalXml, FilesTooLargeMissingOrBrokenGiveNothingAndSaySo) {
    Folder f;
    Resources resources(f.root.string(), f.log);
    f.write("ok.xml", "<a><b>one</b><c>two</c></a>");
    // The limit of 4194304 characters plus 6 for the opening tags and 8 for the closing ones makes
    // the 4194318 bytes named in the log.
    f.write("big.xml", "<a><b>" + std::string(positional::kMaxFileBytes, 'x') + "</b></a>");
    f.write("broken.xml", "<a><b>");
    EXPECT_EQ(positional::load(resources, f.log, "ok"), (std::vector<std::string>{"one", "two"}));
    EXPECT_TRUE(f.log.lines().empty());

    struct Case {
        const char* path;
        const char* logged;
    } cases[] = {
        {"big", "the text file big is 4194318 bytes, more than the 4194304 a language file may have"},
        {"missing", "text resource not found: missing"},
        {"broken", "the text file broken holds no readable XML"},
    };
    for (const auto& c : cases) {
        // Without this, a message from the case before could satisfy the check.
        f.log.clear();
        EXPECT_TRUE(positional::load(resources, f.log, c.path).empty()) << c.path;
        EXPECT_TRUE(f.log.contains(c.logged)) << c.path;
    }
}

// A language file that cannot be read is named with the cause, not only as missing positions.
TEST(PositionalXml, AnUnreadableFileSaysWhy) {
    Folder f;
    Resources resources(f.root.string(), f.log);
    f.write("locked.xml", "<a><b>one</b></a>");
    fs::permissions(f.root / "locked.xml", fs::perms::none);
    auto said = [&] {
        return positional::load(resources, f.log, "locked").empty() &&
               f.log.contains("cannot read the text file locked: Permission denied");
    };
    if (::geteuid() != 0) {
        EXPECT_TRUE(said());
        return;
    }
    pid_t child = ::fork();  // root reads anything: the reader is another user
    // The child alone gives up root, so the parent can still remove the folder. It reports through
    // its exit code, and _exit skips the Folder destructor, which would otherwise delete the
    // directory from the child.
    if (child == 0) ::_exit(::seteuid(65534) == 0 && said() ? 0 : 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
}  // namespace zb
