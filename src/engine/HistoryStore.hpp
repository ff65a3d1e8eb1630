#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace zb {

// A child's practice history: per local calendar day, the answers of each practice category
// and the levels played. It lives beside the preferences of the same store and is written in
// the same commit as the counters it mirrors. Adds go to one day's row, so a clock set back
// only adds to an earlier day: no day is lost or counted twice.
class HistoryStore {
  public:
    static constexpr int kCategories = 16;  // categories 0 to 15
    // Days are written YYYYMMDD; a day outside these years is never stored and never read.
    static constexpr int kFirstYear = 1970;
    static constexpr int kLastYear = 2999;

    enum class LevelOutcome { Won, Failed, Left };

    struct AnswerRow {
        int day = 0;  // YYYYMMDD
        int category = 0;
        int right = 0;
        int wrong = 0;
        std::int64_t millis = 0;  // time spent answering
        bool operator==(const AnswerRow&) const = default;
    };
    struct LevelRow {
        int day = 0;
        int tier = 0;   // as stored: 1 Easy, 2 Normal, 3 Hard
        int level = 0;  // 1 to 60
        int won = 0;
        int stars = 0;  // the best of that day's wins, 0 to 3
        int failed = 0;
        int left = 0;
        bool operator==(const LevelRow&) const = default;
    };
    struct Rows {
        std::vector<AnswerRow> answers;  // by day, then category
        std::vector<LevelRow> levels;    // by day, tier, level
        int skipped = 0;                 // rows that could not be read (damaged, out of range)
    };

    virtual ~HistoryStore() = default;

    // One answer of `category` on `day`; false (nothing recorded) for a day or category out of
    // range. Seconds below 0 count as 0.
    virtual bool addAnswer(int day, int category, bool right, double seconds) = 0;
    // One level played to its end on `day`: won with `stars`, failed, or left unfinished.
    virtual bool addLevel(int day, int tier, int level, LevelOutcome outcome, int stars) = 0;
    // Every readable row from `fromDay` to `toDay`, both included.
    virtual Rows read(int fromDay, int toDay) const = 0;
    // Starts an empty history; the old one is kept aside in the store, not deleted. False
    // when it could not be moved aside (nothing changes then).
    virtual bool clearAside() = 0;

    // The local calendar day of a moment (ticks, see DateTime) as YYYYMMDD.
    static int localDay(std::int64_t utcTicks);
    // YYYYMMDD of a real calendar day within the years above.
    static bool validDay(int day);
    static bool validAnswer(const AnswerRow& row);
    static bool validLevel(const LevelRow& row);
    // "2027-01-05" and back; parseDay gives 0 for anything else.
    static std::string dayText(int day);
    static int parseDay(const std::string& text);
    // Days since 1970-01-01 and back, for walking the calendar.
    static int dayNumber(int day);
    static int fromDayNumber(int number);
};

}  // namespace zb
