/*
 * Fills the answer and level history with chosen days, shows the report screen and checks its
 * lines, bars, clearing dialog and exported files. The fixture fixes the clock at 20 January 2027,
 * so week counts and file names do not depend on the day of the run; days are numbers such as
 * 20270119. Clearing goes out to a check and comes back through flags in Session, while exporting
 * writes to the temporary folder that XDG_DOCUMENTS_DIR names. The last test builds its own world
 * around a store with a damaged history.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/DateTime.hpp"
#include "engine/Label.hpp"
#include "engine/PreferenceStore.hpp"
#include "foundation/Session.hpp"
#include "menus/IzvestajMeni.hpp"
#include "menus/MenuScreenFixture.hpp"

namespace zb {
namespace {

namespace fs = std::filesystem;
using Outcome = HistoryStore::LevelOutcome;

struct Report : test::MenuScreenFixture {
    IzvestajMeni* meni = nullptr;
    // The process id keeps test processes running side by side out of each other's folder.
    fs::path folder = fs::temp_directory_path() / ("zbirko-izvestaj-" + std::to_string(::getpid()));
    Report() : MenuScreenFixture(scenes::buildReportScreen) {
        meni = screen->get<IzvestajMeni>();
        t.world.setWallClock([] { return DateTime::fromCivilUtc(2027, 1, 20, 12); });
        fs::create_directories(folder);
        ::setenv("XDG_DOCUMENTS_DIR", folder.c_str(), 1);
    }
    ~Report() {
        ::unsetenv("XDG_DOCUMENTS_DIR");
        std::error_code ec;
        // The export test takes write permission away, and without it the folder's files could not
        // be removed. The error_code forms keep a failure, such as a folder already gone, from
        // throwing in the destructor.
        fs::permissions(folder, fs::perms::owner_all, ec);
        fs::remove_all(folder, ec);
    }
    HistoryStore& h() { return *t.prefs.history(); }
    std::string line(int g) const { return meni->izgled().Redovi[static_cast<size_t>(g)]->text; }
    // Counts the visible pieces for right answers in one operation's bars; slots holding null are
    // skipped.
    int activeBars(int g) const {
        int n = 0;
        for (const auto& s : meni->izgled().Stubici[static_cast<size_t>(g)])
            for (GameObject* o : s.tacni) n += o && o->activeSelf();
        return n;
    }
};

TEST(IzvestajMeni, ShowsTheBarsTheLinesAndTheLevelsOfTheHistory) {
    Report r;
    for (int i = 0; i < 6; ++i) r.h().addAnswer(20270119, 5, i < 5, 2.0);  // 83 %
    for (int i = 0; i < 4; ++i) r.h().addAnswer(20270110, 5, i < 3, 2.0);  // 75 % the week before
    // This is 31 days before the clock's day: 4 whole weeks, and too old for the thirty-day view.
    r.h().addAnswer(20261220, 13, true, 1.0);
    r.h().addLevel(20270119, 2, 7, Outcome::Won, 3);
    r.show();
    EXPECT_EQ(r.line(1), "Subtraction: 83% right this week, up from 75%");
    EXPECT_EQ(r.line(3), "Division: not practised for 4 weeks");
    EXPECT_EQ(r.line(0), "Addition: not practised yet");
    EXPECT_EQ(r.activeBars(1), 2);
    EXPECT_EQ(r.meni->izgled().NivoiTekst->text,
              "Highest level won: Easy \u2013  \u00b7  Normal 7  \u00b7  Hard \u2013");
    EXPECT_EQ(r.meni->izgled().OsaStaro->text, "11 weeks ago");
    EXPECT_EQ(r.meni->izgled().PraznoTekst->text, "");
    r.tap("RasponDugme");
    EXPECT_EQ(r.meni->raspon(), HistorySummary::Span::Days);
    EXPECT_EQ(r.meni->izgled().OsaStaro->text, "29 days ago");
    // The button names the span it would switch to, not the one on show.
    EXPECT_EQ(r.meni->izgled().RasponTekst->text, "Weeks");
    EXPECT_EQ(r.activeBars(1), 2);  // two days of the thirty
    EXPECT_EQ(r.activeBars(3), 0);  // a month ago
}

TEST(IzvestajMeni, ClearingPassesTheGrownUpCheckAsksTwiceAndLeavesTheCountersAlone) {
    Report r;
    r.t.prefs.setInt("Tacni0", 4);
    r.h().addAnswer(20270119, 0, true, 1.0);
    r.show();
    // First to the check of the list of children; only its passing brings the questions.
    r.tap("ObrisiDugme");
    EXPECT_EQ(r.states(), std::vector<std::string>{"PromeniStanje:\"9\""});
    EXPECT_FALSE(r.meni->Dialog->activeSelf());
    EXPECT_EQ(Session::current().posleProvere, Session::PosleProvere::BrisanjeIstorije);
    auto passed = [&r] {  // the check passed: the menu shows the report again
        Session::current().brisanjeOdobreno = true;
        r.screen->setActive(false);
        r.show();
    };
    passed();
    // Showing the report uses the permission up, so a later showing does not open the dialog by
    // itself.
    EXPECT_FALSE(Session::current().brisanjeOdobreno);
    EXPECT_TRUE(r.meni->Dialog->activeSelf());
    EXPECT_EQ(r.meni->DialogPitanje->text, "Clear the whole history?");
    r.tap("DaObrisiDugme");
    EXPECT_EQ(r.meni->DialogPitanje->text, "Are you sure? The chart starts again from today.");
    // The first yes just changes the question. The range 0 to 99999999 takes in every eight-digit
    // day.
    EXPECT_FALSE(r.h().read(0, 99999999).answers.empty());
    r.tap("NeObrisiDugme");  // "No" the second time keeps it all
    EXPECT_FALSE(r.meni->Dialog->activeSelf());
    EXPECT_FALSE(r.h().read(0, 99999999).answers.empty());
    passed();
    r.tap("DaObrisiDugme");
    // The second yes clears; the old history is counted as put aside once, while the counter
    // Tacni0 stays 4.
    r.tap("DaObrisiDugme");
    EXPECT_TRUE(r.h().read(0, 99999999).answers.empty());
    EXPECT_EQ(r.t.prefs.memoryHistory().asideCount(), 1);
    EXPECT_EQ(r.t.prefs.getInt("Tacni0"), 4);
    EXPECT_EQ(r.meni->izgled().PraznoTekst->text, "No answers in this time yet.");
    r.back();
    EXPECT_EQ(r.states(), (std::vector<std::string>{"PromeniStanje:\"9\"", "PromeniStanje:\"2\""}));
}

TEST(IzvestajMeni, ExportWritesBothFilesOrSaysWhyNot) {
    Report r;
    // The 1.5 seconds appear in the export as 2.
    r.h().addAnswer(20270119, 2, true, 1.5);
    r.h().addLevel(20270119, 1, 3, Outcome::Left, 0);
    r.show();
    r.tap("IzvozDugme");
    fs::path answers = r.folder / "zbirko-report-Player-1-2027-01-20.csv";
    fs::path levels = r.folder / "zbirko-report-Player-1-2027-01-20-levels.csv";
    EXPECT_EQ(r.meni->izgled().PorukaTekst->text, "Saved to " + answers.string());
    std::ifstream in(answers);
    std::string all((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(all,
              "child,date,operation,option,right,wrong,seconds\r\n"
              "Player 1,2027-01-19,addition,2,1,0,2\r\n");
    EXPECT_TRUE(fs::exists(levels));

    // A documents folder that is gone falls back to the data folder; with neither, nothing.
    fs::remove_all(r.folder);
    r.tap("IzvozDugme");
    EXPECT_EQ(r.meni->izgled().PorukaTekst->text,
              "The folder " + r.folder.string() + " is missing.");

    if (::geteuid() != 0) {  // root writes into a read-only folder
        fs::create_directories(r.folder);
        fs::permissions(r.folder, fs::perms::owner_read | fs::perms::owner_exec);
        r.tap("IzvozDugme");
        EXPECT_EQ(r.meni->izgled().PorukaTekst->text,
                  "The folder " + r.folder.string() + " cannot be written to.");
        // A refused export leaves no half-written file behind.
        EXPECT_TRUE(fs::is_empty(r.folder));
    }
}

// A history whose reading skipped rows, as a damaged table gives.
struct DamagedHistory : MemoryHistoryStore {
    Rows read(int from, int to) const override {
        // The good rows pass through unchanged, so the screen must show them and also report that
        // some were skipped.
        Rows rows = MemoryHistoryStore::read(from, to);
        rows.skipped = 3;
        return rows;
    }
};
struct DamagedStore : MemoryPreferenceStore {
    DamagedHistory damaged;
    HistoryStore* history() override { return &damaged; }
};

TEST(IzvestajMeni, UnreadableDaysAreSaidAndTheRestIsShown) {
    // A separate world is needed, because the fixture's world is already tied to its own store.
    // Both store and t are declared before world and so are destroyed after it.
    test::TestWorld t;
    DamagedStore store;
    store.history()->addAnswer(HistoryStore::localDay(t.world.wallClock()), 0, true, 1.0);
    World world{Services{store, t.random, t.log, t.audio, t.resources}};
    GameObject& kontrola = world.create("KontrolaSve");
    GameObject& oblaci = world.create("oblaci");
    GameObject& screen = scenes::buildReportScreen(world, {kontrola, oblaci, nullptr});
    screen.setActive(true);
    world.step(1.0 / 60.0);
    IzvestajMeni& meni = *screen.get<IzvestajMeni>();
    EXPECT_EQ(meni.izgled().PorukaTekst->text, "Some days could not be read.");
    // There is no answer from the week before, so the line has no comparison.
    EXPECT_EQ(meni.izgled().Redovi[0]->text, "Addition: 100% right this week");
}

}  // namespace
}  // namespace zb
