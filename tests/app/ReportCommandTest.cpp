// `zbirko report` on the real binary: the rows a played script left, its exit codes, and CSV
// that the usual tools read as data, never as a formula.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/HistoryExport.hpp"

namespace zb {
namespace {

namespace fs = std::filesystem;

// What a shell command left behind; code is -1 when it could not be started or did not exit by
// itself, for instance when a signal ended it.
struct Outcome {
    int code;
    std::string out;
};

// Runs cmd through the shell, so quotes, redirections and leading settings such as TZ=UTC work.
// Only standard output is captured; a caller that wants the error text as well adds 2>&1.
Outcome run(const std::string& cmd) {
    Outcome r{-1, ""};
    FILE* pipe = ::popen(cmd.c_str(), "r");
    // A line longer than 511 characters arrives in several pieces, and appending them joins it
    // again.
    char buf[512];
    while (pipe && std::fgets(buf, sizeof buf, pipe)) r.out += buf;
    int status = pipe ? ::pclose(pipe) : -1;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// A temporary folder that lives as long as the object. The process id keeps parallel runs apart
// and the object's address separates folders within one run. The destructor also runs when a
// failed ASSERT leaves the test early.
struct Folder {
    fs::path path =
        fs::temp_directory_path() / ("zbirko-report-" + std::to_string(::getpid()) + "-" +
                                     std::to_string(reinterpret_cast<uintptr_t>(this) % 100000));
    Folder() { fs::create_directories(path); }
    ~Folder() { fs::remove_all(path); }
};

// The flags are pasted in unquoted, so they may hold several arguments, a quoted name or a
// redirection; a path with spaces would be split.
std::string report(const fs::path& data, const std::string& flags) {
    return std::string(ZBIRKO_BINARY) + " report --data-dir " + data.string() + " " + flags;
}

TEST(ReportCommand, EachChildReportsItsOwnStore) {
    Folder dir;
    fs::path data = dir.path / "data";
    // The store already has "Player 1" as child 1, so Ana becomes child 2, the number used with
    // --child below.
    ASSERT_EQ(run(std::string(ZBIRKO_BINARY) + " children add Ana --data-dir " + data.string()).code, 0);
    // The script is found from this source file's own path, two folders up and then into
    // scenarios, so the source tree has to be present when the test runs.
    fs::path script =
        fs::path(__FILE__).parent_path().parent_path() / "scenarios" / "history_days.zs";
    Outcome played = run("TZ=UTC " + std::string(ZBIRKO_BINARY) + " --headless --child Ana --data-dir " +
                         data.string() + " --script " + script.string() + " 2>&1");
    ASSERT_EQ(played.code, 0) << played.out;
    // CSV lines end in CR LF, and the comparisons below are exact, so a bare line feed would fail
    // them.
    const std::string header = "child,date,operation,option,right,wrong,seconds\r\n";
    const std::string ana = "Ana,2027-01-04,addition,2,2,1,1\r\n"
                            "Ana,2027-01-05,addition,2,4,0,1\r\n"
                            "Ana,2027-01-07,subtraction,4,1,1,1\r\n";
    // Without --child the report covers all children, yet only Ana has rows: a child who played
    // nothing adds none.
    Outcome all = run(report(data, ""));
    EXPECT_EQ(all.code, 0);
    EXPECT_EQ(all.out, header + ana);
    Outcome byId = run(report(data, "--child 2"));
    EXPECT_EQ(byId.out, header + ana);
    // The first child played nothing: its report holds the header alone.
    Outcome first = run(report(data, "--child \"Player 1\""));
    // Exit code 1 means no rows were found; the header is still printed, so a reader gets a valid,
    // empty table.
    EXPECT_EQ(first.code, 1);
    EXPECT_EQ(first.out, header);
}

TEST(ReportCommand, ThePlayedDaysComeBackAsRowsOfTheirDays) {
    Folder dir;
    fs::path script =
        fs::path(__FILE__).parent_path().parent_path() / "scenarios" / "history_days.zs";
    // Noon universal time is the same calendar day in every zone the driver's clock meets.
    Outcome played = run("TZ=UTC " + std::string(ZBIRKO_BINARY) + " --headless --data-dir " +
                         (dir.path / "data").string() + " --script " + script.string() + " 2>&1");
    ASSERT_EQ(played.code, 0) << played.out;
    // The JSON form carries answers and levels together, while CSV gives one table at a time:
    // answers by default, levels with --levels.
    Outcome json = run("TZ=UTC " + report(dir.path / "data", "--format json"));
    EXPECT_EQ(json.code, 0);
    EXPECT_EQ(json.out,
              "{\"children\": [\n"
              "  {\"id\": 1, \"name\": \"Player 1\", \"skipped\": 0,\n"
              "   \"answers\": [\n"
              "    {\"date\": \"2027-01-04\", \"category\": 2, \"operation\": \"addition\", "
              "\"option\": 2, \"right\": 2, \"wrong\": 1, \"seconds\": 1},\n"
              "    {\"date\": \"2027-01-05\", \"category\": 2, \"operation\": \"addition\", "
              "\"option\": 2, \"right\": 4, \"wrong\": 0, \"seconds\": 1},\n"
              "    {\"date\": \"2027-01-07\", \"category\": 9, \"operation\": \"subtraction\", "
              "\"option\": 4, \"right\": 1, \"wrong\": 1, \"seconds\": 1}],\n"
              "   \"levels\": [\n"
              "    {\"date\": \"2027-01-05\", \"tier\": \"normal\", \"level\": 1, \"won\": 1, "
              "\"stars\": 2, \"failed\": 0, \"left\": 0},\n"
              "    {\"date\": \"2027-01-07\", \"tier\": \"normal\", \"level\": 2, \"won\": 0, "
              "\"stars\": 0, \"failed\": 0, \"left\": 1}]}\n"
              "]}\n");
    // Both ends of the range are inclusive: the same date twice gives that one day, and the rows
    // of the 4th and the 7th drop out.
    Outcome csv = run(report(dir.path / "data", "--from 2027-01-05 --to 2027-01-05 --child 1"));
    EXPECT_EQ(csv.code, 0);
    EXPECT_EQ(csv.out,
              "child,date,operation,option,right,wrong,seconds\r\n"
              "Player 1,2027-01-05,addition,2,4,0,1\r\n");
    Outcome levels = run(report(dir.path / "data", "--levels --child \"Player 1\""));
    EXPECT_EQ(levels.code, 0);
    EXPECT_EQ(levels.out,
              "child,date,tier,level,won,stars,failed,left\r\n"
              "Player 1,2027-01-05,normal,1,1,2,0,0\r\n"
              "Player 1,2027-01-07,normal,2,0,0,0,1\r\n");
    // Nothing in the range, or no such child: 1.
    EXPECT_EQ(run(report(dir.path / "data", "--from 2027-02-01")).code, 1);
    // This store holds only child 1, so neither the number 2 nor the name Ana matches. The result
    // is 1, as for an empty range, and not the 2 kept for bad flags.
    EXPECT_EQ(run(report(dir.path / "data", "--child 2 2>&1")).code, 1);
    EXPECT_EQ(run(report(dir.path / "data", "--child Ana 2>&1")).code, 1);
    EXPECT_EQ(run(report(dir.path / "missing", "2>&1")).code, 1);
}

TEST(ReportCommand, AClockSetBackLosesAndDoublesNoDay) {
    Folder dir;
    fs::path script =
        fs::path(__FILE__).parent_path().parent_path() / "scenarios" / "history_clock_back.zs";
    Outcome played = run("TZ=UTC " + std::string(ZBIRKO_BINARY) + " --headless --data-dir " +
                         (dir.path / "data").string() + " --script " + script.string() + " 2>&1");
    ASSERT_EQ(played.code, 0) << played.out;
    Outcome csv = run("TZ=UTC " + report(dir.path / "data", ""));
    EXPECT_EQ(csv.code, 0);
    // Each date appears once and in calendar order, whatever order the clock went through them.
    EXPECT_EQ(csv.out,
              "child,date,operation,option,right,wrong,seconds\r\n"
              "Player 1,2027-01-03,addition,0,1,1,1\r\n"
              "Player 1,2027-01-05,addition,0,2,0,1\r\n");
}

TEST(ReportCommand, BadFlagsSayWhatIsWrongAndExitTwo) {
    // The flags cover a value outside the allowed set, a month 13, a well-formed date too far
    // ahead, a range that runs backwards, a flag without its value, and unknown arguments with and
    // without dashes.
    struct Case {
        const char* flags;
        const char* message;
    } cases[] = {
        {"--format xml", "--format takes csv or json, not 'xml'"},
        {"--from 2027-13-01", "--from takes a date such as 2027-01-05, not '2027-13-01'"},
        {"--to 3000-01-01", "--to takes a date such as 2027-01-05, not '3000-01-01'"},
        {"--from 2027-02-01 --to 2027-01-01", "--from 2027-02-01 comes after --to 2027-01-01"},
        {"--child", "--child needs a value"},
        {"--colour red", "unknown argument '--colour'"},
        {"extra", "unknown argument 'extra'"},
    };
    for (const Case& c : cases) {
        Outcome r = run(std::string(ZBIRKO_BINARY) + " report " + c.flags + " 2>&1");
        EXPECT_EQ(r.code, 2) << c.flags;
        // The whole output is compared, so one line with the command's prefix is all that may be
        // printed.
        EXPECT_EQ(r.out, std::string("zbirko report: ") + c.message + "\n") << c.flags;
    }
}

// A name a spreadsheet would run as a formula, with a comma and quotes besides.
TEST(ReportCommand, AFormulaInANameStaysTextInEveryReader) {
    Folder dir;
    const std::string name = "=HYPERLINK(\"x\"),\"Ana\"";
    std::vector<HistoryExport::Child> children(3);
    children[0].name = name;
    children[1] = {2, "+1\nLine", {}};
    children[2] = {3, "@sum, -2", {}};
    // The same numbers for each child: 3 right and 1 wrong are what the readers below must get
    // back from the columns after the name.
    for (auto& c : children) c.rows.answers.push_back({20270105, 5, 3, 1, 12400});
    fs::path file = dir.path / "report.csv";
    std::ofstream(file, std::ios::binary) << HistoryExport::answersCsv(children);

    // newline='' leaves line ends to the csv module, so the line break inside the second name
    // stays in its field and the count is 4 rows, header included. r[4] is the "right" column; if
    // the comma in a name split the field, it would show something else.
    Outcome py =
        run("/usr/bin/python3 -c \"import csv,sys,json; rows=list(csv.reader(open(sys.argv[1], "
            "newline='', encoding='utf-8'))); print(len(rows)); "
            "[print(json.dumps(r[0]), r[4]) for r in rows[1:]]\" " +
            file.string());
    EXPECT_EQ(py.code, 0);
    EXPECT_EQ(py.out,
              "4\n\"'=HYPERLINK(\\\"x\\\"),\\\"Ana\\\"\" 3\n\"'+1\\nLine\" 3\n\"'@sum, -2\" 3\n");

    // GTEST_SKIP returns from the test, so the spreadsheet step further down runs only where
    // sqlite3 is installed.
    if (run("command -v sqlite3 >/dev/null").code != 0) GTEST_SKIP() << "no sqlite3 command";
    // The import makes the table from the header and stores the columns as text; adding turns them
    // into numbers, 3 + 1 = 4. "right" is quoted because it is also an SQL keyword.
    Outcome sql =
        run("sqlite3 :memory: '.import --csv " + file.string() +
            " r' 'SELECT child, typeof(\"right\"), \"right\" + wrong FROM r ORDER BY rowid' 2>&1");
    EXPECT_EQ(sql.code, 0);
    EXPECT_EQ(sql.out, "'=HYPERLINK(\"x\"),\"Ana\"|text|4\n'+1\nLine|text|4\n'@sum, -2|text|4\n");

    if (run("command -v libreoffice >/dev/null").code == 0) {
        // The converter writes into the current folder, hence the cd. grep -c exits with 1 when
        // nothing matches, so code 0 proves that the name reached the page.
        Outcome lo =
            run("cd " + dir.path.string() +
                " && libreoffice --headless --convert-to html report.csv >/dev/null 2>&1 && "
                "grep -c HYPERLINK report.html");
        EXPECT_EQ(lo.code, 0);
        std::ifstream in(dir.path / "report.html");
        std::string html((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(html.find("href=\"x\""), std::string::npos);  // shown as text, not a link
    }
}

}  // namespace
}  // namespace zb
