/*
 * Checks how a privacy page address gets into the program by two routes: the --privacy-url
 * argument through Options::parse, and the privacy-url key of a config file through Config::read.
 * The parser is judged by its result and its error text, the file reader by the value it returns
 * and by the lines it leaves in a Log. The file tests write real files into a temporary folder
 * named after the process id and delete it at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

#include "app/Config.hpp"
#include "app/Options.hpp"
#include "engine/Log.hpp"

namespace zb {
namespace {

TEST(PrivacyUrl, TheCommandLineTakesAWebAddressAsOneArgument) {
    std::string error;
    // Spaces, quotes, semicolons and $(id) have to come back byte for byte: the parser neither
    // splits nor unescapes the value, and --headless after it is still seen as a flag.
    const std::string hostile = "https://example.org/p?a=\"x\"; rm -rf ~ ; 'y' $(id)";
    auto o = Options::parse({"--privacy-url", hostile, "--headless"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->privacyUrl, hostile);
    EXPECT_TRUE(o->headless);
}

TEST(PrivacyUrl, AnythingButAWebAddressIsRefused) {
    for (const char* bad :
         {"file:///usr/share/applications/xterm.desktop", "/usr/bin/xterm", "javascript:alert(1)",
          "https://", "ftp://example.org", "https://a\nb"}) {
        // Declared inside the loop so that a message left by one address cannot satisfy the check
        // for the next.
        std::string error;
        EXPECT_FALSE(Options::parse({"--privacy-url", bad}, error)) << bad;
        EXPECT_NE(error.find("--privacy-url"), std::string::npos);
    }
    std::string error;
    EXPECT_FALSE(Options::parse({"--privacy-url"}, error));
    // The scheme is matched without regard to case, and a path after the host is accepted.
    EXPECT_TRUE(Options::parse(
        {"--privacy-url", "HTTP://Example.org/privacy-policy-made-kids-apps/"}, error));
}

TEST(PrivacyUrl, TheConfigFileInTheDataFolderSetsTheSameKey) {
    auto dir =
        std::filesystem::temp_directory_path() / ("zbirko-config-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto file = (dir / Config::kFile).string();
    Log log;
    // Turning echo off does not stop recording: the checks below still find their messages in
    // log.lines().
    log.setEcho(false);
    EXPECT_EQ(Config::read(file, log).privacyUrl, "");  // no file: nothing set, nothing said
    EXPECT_TRUE(log.lines().empty());
    {
        // The inner block closes the stream, so the text is on disk before Config::read opens the
        // file.
        std::ofstream out(file);
        out << "# where our page lives\n\n  privacy-url = "
               "https://kids.example/privacy-policy-made-kids-apps/ \n"
            << "colour = blue\nno equals sign\n";
    }
    EXPECT_EQ(Config::read(file, log).privacyUrl,
              "https://kids.example/privacy-policy-made-kids-apps/");
    EXPECT_TRUE(log.contains(
        ": 2 lines are not used (line 4: unknown key 'colour'; line 5: expected key = value)"));
    {
        std::ofstream out(file);
        out << "privacy-url = file:///etc/passwd\n";
    }
    // A refused address leaves the value empty; nothing carries over from the earlier read of the
    // same path.
    EXPECT_EQ(Config::read(file, log).privacyUrl, "");
    EXPECT_TRUE(log.contains("line 1: privacy-url takes an http:// or https:// address"));
    std::filesystem::remove_all(dir);
}

TEST(PrivacyUrl, TheConfigFileIsReadAsItsEditorMeantAndWithinBounds) {
    struct Case {
        const char* name;
        std::string text;
        const char* url;
        const char* warned;  // "" = nothing logged
    };
    std::string manyBad;
    // Each line is 14 bytes, so this makes 2,800,000 bytes against a limit of 65,536.
    for (int i = 0; i < 200000; ++i) manyBad += "colour = blue\n";
    // In the last case 65,516 hashes and a line feed fill 65,517 bytes, which leaves 19 within the
    // limit: just "privacy-url = https". The order matters too, as cases[3] is used again after
    // the loop.
    const Case cases[] = {
        {"a trailing comment", "privacy-url = https://kids.example/p/   # our hosted copy\n",
         "https://kids.example/p/", ""},
        {"a fragment is not a comment", "privacy-url = https://kids.example/p/#top\n",
         "https://kids.example/p/#top", ""},
        {"a byte-order mark", "\xEF\xBB\xBFprivacy-url = https://kids.example/p/\r\n",
         "https://kids.example/p/", ""},
        {"many bad lines, one warning", "privacy-url = https://kids.example/p/\n" + manyBad,
         "https://kids.example/p/", "larger than 64 KiB"},
        {"a line cut by the limit is not read",
         std::string(64 * 1024 - 20, '#') + "\nprivacy-url = https://kids.example/p/", "",
         "larger than 64 KiB"},
    };
    auto dir = std::filesystem::temp_directory_path() /
               ("zbirko-config-bounds-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto file = (dir / Config::kFile).string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.text;
        Log log;
        log.setEcho(false);
        EXPECT_EQ(Config::read(file, log).privacyUrl, c.url);
        if (*c.warned == 0) {
            // The streamed part is evaluated only when the check fails, and then the log has a
            // first line to show.
            EXPECT_TRUE(log.lines().empty()) << log.lines()[0].text;
        } else {
            EXPECT_TRUE(log.contains(c.warned));
            EXPECT_LE(log.lines().size(), 2u);  // the size, and one line for every bad line
        }
    }
    std::ofstream(file, std::ios::binary | std::ios::trunc) << cases[3].text;
    Log log;
    log.setEcho(false);
    Config::read(file, log);
    EXPECT_TRUE(log.contains(
        "lines are not used (line 2: unknown key 'colour'; line 3: unknown key 'colour'; "
        "line 4: unknown key 'colour'; ...)"))
        << log.lines().back().text;

    // A file this user may not read is named, not passed over.
    std::ofstream(file, std::ios::trunc) << "privacy-url = https://kids.example/p/\n";
    std::filesystem::permissions(file, std::filesystem::perms::none);
    // Root reads files whatever their mode, so a forked child gives up that right while the test
    // process keeps it. Checks made in the child would not reach this process's results, so the
    // outcome travels as an exit code: 0 named, 1 not named, 2 could not change user.
    if (::geteuid() == 0) {
        pid_t child = ::fork();
        if (child == 0) {
            if (::seteuid(65534) != 0) ::_exit(2);
            Log inChild;
            inChild.setEcho(false);
            bool named = Config::read(file, inChild).privacyUrl.empty() &&
                         inChild.contains("cannot read " + file +
                                          " (Permission denied); its settings are not used");
            ::_exit(named ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    } else {
        Log other;
        other.setEcho(false);
        EXPECT_EQ(Config::read(file, other).privacyUrl, "");
        EXPECT_TRUE(other.contains("(Permission denied); its settings are not used"));
    }
    // Deleting a file needs write permission on its folder, not on the file, so the unreadable one
    // goes too.
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zb
