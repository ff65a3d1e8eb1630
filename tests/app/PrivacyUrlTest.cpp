/*
 * Checks which privacy page addresses the command line and the config file accept: complete http
 * and https addresses pass, and the other forms tried here are refused with a message. Options and
 * Config are called directly, with no shell in between.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "app/Config.hpp"
#include "app/Options.hpp"
#include "engine/Log.hpp"

namespace zb {
namespace {

TEST(PrivacyUrl, TheCommandLineTakesAWebAddressAsOneArgument) {
    std::string error;
    // Spaces, quotes and semicolons must come out unchanged: the parser may not split or strip
    // them.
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
        std::string error;
        EXPECT_FALSE(Options::parse({"--privacy-url", bad}, error)) << bad;
        EXPECT_NE(error.find("--privacy-url"), std::string::npos);
    }
    std::string error;
    EXPECT_FALSE(Options::parse({"--privacy-url"}, error));
    // A scheme in capitals is accepted too.
    EXPECT_TRUE(Options::parse(
        {"--privacy-url", "HTTP://Example.org/privacy-policy-made-kids-apps/"}, error));
}

TEST(PrivacyUrl, TheConfigFileInTheDataFolderSetsTheSameKey) {
    auto dir =
        std::filesystem::temp_directory_path() / ("zbirko-config-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto file = (dir / Config::kFile).string();
    Log log;
    log.setEcho(false);
    EXPECT_EQ(Config::read(file, log).privacyUrl, "");  // no file: nothing set, nothing said
    EXPECT_TRUE(log.lines().empty());
    {
        std::ofstream out(file);
        out << "# where our page lives\n\n  privacy-url = "
               "https://kids.example/privacy-policy-made-kids-apps/ \n"
            << "colour = blue\nno equals sign\n";
    }
    EXPECT_EQ(Config::read(file, log).privacyUrl,
              "https://kids.example/privacy-policy-made-kids-apps/");
    EXPECT_TRUE(log.contains(":4: unknown key 'colour'"));
    EXPECT_TRUE(log.contains(":5: expected key = value"));
    {
        std::ofstream out(file);
        out << "privacy-url = file:///etc/passwd\n";
    }
    // A refused address leaves the key empty, and the value from the earlier read does not linger.
    EXPECT_EQ(Config::read(file, log).privacyUrl, "");
    EXPECT_TRUE(log.contains(":1: privacy-url takes an http:// or https:// address"));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zb
