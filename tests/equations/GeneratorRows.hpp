#pragma once
#include <functional>
#include <string>
#include <vector>

#include "EquationTestSupport.hpp"

namespace zb::test {

// One question replayed from exact draws: the option (or tier) in force, the draws in the
// order the generator makes them, and the four strings it must send.
struct Row {
    const char* name;
    int option;
    std::vector<int> draws;
    std::vector<std::string> expected;
};

template <class G>
void expectRows(const std::vector<Row>& rows, const std::function<void(G&, int option)>& entry) {
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GeneratorHarness<G> h;
        h.queue(row.draws);
        entry(h.generator, row.option);
        EXPECT_EQ(h.catcher.count, 1);
        EXPECT_EQ(h.catcher.last, row.expected);
        EXPECT_TRUE(h.usedExactlyTheQueuedDraws())
            << "draws left: " << h.t.random.queuedCount() - 1;
    }
}

}  // namespace zb::test
