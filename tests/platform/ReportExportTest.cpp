// The report's export into a folder whose disk is full: it says so and leaves nothing there.
#include <fcntl.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/DateTime.hpp"
#include "engine/Label.hpp"
#include "menus/IzvestajMeni.hpp"
#include "platform/StoreFixture.hpp"
#include "scenes/MenuScreens.hpp"
#include "support/TestWorld.hpp"

namespace zb {
namespace {

using namespace storetest;

// Runs the export in a callback on a tiny, nearly full disk and returns one string, the screen's
// message, a bar and each name left in the folder, so a leftover partial file would show up as an
// extra name.
TEST(ReportExport, AFullDiskIsSaidAndNothingHalfWrittenStays) {
    TempDir dir;
    std::string folder = dir.file("Documents");
    fs::create_directories(folder);
    std::string out = inChild([&]() -> std::string {
        // The mount is tried only once privateMounts() has succeeded.
        if (!(privateMounts() && mountTmpfs(folder, "16k"))) return "skip: no private tmpfs here";
        // What is left of the disk is smaller than the report.
        int fd = ::open((folder + "/filler").c_str(), O_WRONLY | O_CREAT, 0644);
        // Writing stops at the first call that stores nothing; cutting the filler to 10 of 16 KiB
        // then frees the little space the export gets.
        std::string block(1024, 'x');
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        ::close(fd);
        ::truncate((folder + "/filler").c_str(), 16 * 1024 - 6 * 1024);
        ::setenv("XDG_DOCUMENTS_DIR", folder.c_str(), 1);
        // The fixed clock and 28 x 16 = 448 answers, keyed 20270101 to 20270128, give the report
        // the same data on every run.
        test::TestWorld t;
        t.world.setWallClock([] { return DateTime::fromCivilUtc(2027, 1, 20, 12); });
        for (int day = 1; day <= 28; ++day)
            for (int k = 0; k < 16; ++k) t.prefs.history()->addAnswer(20270100 + day, k, true, 1.0);
        GameObject& kontrola = t.world.create("KontrolaSve");
        GameObject& oblaci = t.world.create("oblaci");
        GameObject& screen = scenes::buildReportScreen(t.world, {kontrola, oblaci, nullptr});
        screen.setActive(true);
        t.frames(1);
        IzvestajMeni& meni = *screen.get<IzvestajMeni>();
        meni.Izvezi();
        std::string result = meni.izgled().PorukaTekst->text + "|";
        for (const auto& e : fs::directory_iterator(folder))
            result += e.path().filename().string() + ";";
        return result;
    });
    // GTEST_SKIP returns void, so the string-returning lambda cannot use it and passes its reason
    // out behind this prefix.
    if (out.rfind("skip:", 0) == 0) GTEST_SKIP() << out;
    EXPECT_EQ(out, "The disk is full; nothing was saved.|filler;");
}

}  // namespace
}  // namespace zb
