#pragma once
#include <map>
#include <tuple>
#include <utility>

#include "engine/HistoryStore.hpp"

namespace zb {

// The history tests use and the one a store without lasting storage keeps; also the changes a
// durable history has not committed yet.
class MemoryHistoryStore : public HistoryStore {
  public:
    bool addAnswer(int day, int category, bool right, double seconds) override;
    bool addLevel(int day, int tier, int level, LevelOutcome outcome, int stars) override;
    Rows read(int fromDay, int toDay) const override;
    bool clearAside() override;

    // Adds a whole row to the one of its day (counts summed, the best stars kept).
    void merge(const AnswerRow& row);
    void merge(const LevelRow& row);

    bool empty() const { return answers_.empty() && levels_.empty(); }
    void clear();
    const std::map<std::pair<int, int>, AnswerRow>& answers() const { return answers_; }
    const std::map<std::tuple<int, int, int>, LevelRow>& levels() const { return levels_; }
    // Histories moved aside so far.
    int asideCount() const { return aside_; }

  private:
    std::map<std::pair<int, int>, AnswerRow> answers_;
    std::map<std::tuple<int, int, int>, LevelRow> levels_;
    int aside_ = 0;
};

}  // namespace zb
