// A year of daily play in one child's store: its size, and how long the report takes to build
// from it (read the history, sum it into the chart and lines, and write the CSV).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "engine/Log.hpp"
#include "foundation/HistoryExport.hpp"
#include "foundation/HistorySummary.hpp"
#include "platform/sqlite/SqlitePreferenceStore.hpp"

namespace zb {
namespace {

namespace fs = std::filesystem;
constexpr int kFirstDay = 20260101;
constexpr int kDays = 365;

// Fills an on-disk store with generated play in its constructor and deletes the folder when
// destroyed. The fixed seed repeats the same year on each run, so timings and sizes can be
// compared.
struct YearOfPlay {
    fs::path dir =
        fs::temp_directory_path() / ("zbirko-history-bench-" + std::to_string(::getpid()));
    Log log;
    std::unique_ptr<SqlitePreferenceStore> store;
    int today = 0;
    long long answers = 0;

    YearOfPlay() {
        log.setEcho(false);
        // A folder left behind under the same process id would add its old rows to the counts.
        fs::remove_all(dir);
        fs::create_directories(dir);
        store = std::make_unique<SqlitePreferenceStore>((dir / "prefs.db").string(), log);
        std::mt19937 gen(2026);
        HistoryStore& h = *store->history();
        int number = HistoryStore::dayNumber(kFirstDay);
        for (int d = 0; d < kDays; ++d) {
            // Stepping through day numbers crosses month ends correctly; adding 1 to the date
            // 20260131 itself would give 20260132.
            today = HistoryStore::fromDayNumber(number + d);
            // A few hundred answers a day in three or four categories, a battle (about twenty
            // answers, one commit a frame) at a time, and the levels they end in.
            int perDay = std::uniform_int_distribution<int>(200, 400)(gen);
            int base = std::uniform_int_distribution<int>(0, 12)(gen);
            for (int a = 0; a < perDay; ++a) {
                // A day's answers cycle through four neighbouring categories starting at base,
                // wrapping at kCategories.
                int category = (base + a % 4) % HistoryStore::kCategories;
                bool right = gen() % 100 < 80;
                std::string key = (right ? "Tacni" : "Netacni") + std::to_string(category);
                // The running total in the preferences grows alongside the history row, so a
                // commit carries both kinds of write.
                store->setInt(key, store->getInt(key) + 1);
                h.addAnswer(today, category, right, 2.5);
                if (a % 20 == 19) {
                    // Runs after each twentieth answer, and every third such battle is Failed. On
                    // d = 30, a = 59 the level is 1 + (5 + 2) % 60 = 8, with 3 as the first and
                    // last numbers.
                    h.addLevel(today, 1 + a % 3, 1 + (d / 6 + a / 20) % 60,
                               a % 60 == 59 ? HistoryStore::LevelOutcome::Failed
                                            : HistoryStore::LevelOutcome::Won,
                               1 + a % 3);
                    store->commitFrame();
                }
                ++answers;
            }
            // Commits the answers after the day's last full twenty: 250 answers leave 10.
            store->commitFrame();
        }
        store->save();
    }
    ~YearOfPlay() {
        // The store must close its database before the folder goes.
        store.reset();
        fs::remove_all(dir);
    }
    double fileBytes(const char* name) const {
        std::error_code ec;
        // With the error code a missing file counts as 0 bytes instead of throwing.
        auto n = fs::file_size(dir / name, ec);
        return ec ? 0.0 : static_cast<double>(n);
    }
    double bytes() const {
        double n = 0;
        // The prefix test also takes in the side files SQLite keeps next to the database, such as
        // prefs.db-wal.
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().rfind("prefs.db", 0) == 0 && e.is_regular_file())
                n += static_cast<double>(e.file_size());
        return n;
    }
};

// Built on the first call and shared by both benchmarks, because filling a year is slow and the
// library may call a benchmark function several times. Callers fetch it before their loop, so the
// filling is not timed.
YearOfPlay& year() {
    static YearOfPlay y;
    return y;
}

void ReportOfAYear(benchmark::State& state) {
    YearOfPlay& y = year();
    HistoryStore& h = *y.store->history();
    for (auto _ : state) {
        // Dates are yyyymmdd integers, so 0 to 99999999 covers the whole history. The read is
        // timed as part of the report, which ends at y.today, the last day filled.
        HistoryStore::Rows rows = h.read(0, 99999999);
        HistorySummary s = HistorySummary::build(rows, y.today, HistorySummary::Span::Weeks);
        benchmark::DoNotOptimize(s.groups[0].peak);
    }
    state.counters["store_bytes"] = y.fileBytes("prefs.db");
    state.counters["with_journal"] = y.bytes();
    state.counters["answers"] = static_cast<double>(y.answers);
    // These two extra reads come after the loop and don't count towards the time.
    state.counters["rows"] =
        static_cast<double>(h.read(0, 99999999).answers.size() + h.read(0, 99999999).levels.size());
}
BENCHMARK(ReportOfAYear)->Unit(benchmark::kMillisecond);

void CsvOfAYear(benchmark::State& state) {
    YearOfPlay& y = year();
    std::vector<HistoryExport::Child> children(1);
    children[0].name = "Player 1";
    for (auto _ : state) {
        // Read again in each iteration so that the figure covers the query as well as the
        // formatting.
        children[0].rows = y.store->history()->read(0, 99999999);
        std::string csv = HistoryExport::answersCsv(children) + HistoryExport::levelsCsv(children);
        benchmark::DoNotOptimize(csv.data());
        state.counters["csv_bytes"] = static_cast<double>(csv.size());
    }
}
BENCHMARK(CsvOfAYear)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zb
