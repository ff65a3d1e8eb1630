/*
 * Ties each scene number to its name and builder in one fixed table and answers lookups from it.
 * The compile-time check lets findScene use the number as an index, and the upper limit follows
 * the table's size.
 */
#include "scenes/SceneTable.hpp"

#include "foundation/Names.hpp"
#include "scenes/BattleScene.hpp"
#include "scenes/IntermediateScene.hpp"
#include "scenes/MenuScene.hpp"
#include "scenes/StartScene.hpp"

namespace zb::scenes {

namespace {

constexpr SceneRow kScenes[] = {
    {Start, "start", buildStartScene},
    {Menu, "menu", buildMenuScene},
    {Battle, "battle", buildBattleScene},
    {Intermediate, "intermediate", buildIntermediateScene},
};

// Rows are looked up by index: their numbers must be 0, 1, 2, ... in order.
constexpr bool numberedInOrder() {
    for (int i = 0; i < static_cast<int>(std::size(kScenes)); ++i)
        if (kScenes[i].number != i) return false;
    return true;
}
// A row out of place stops the build, so findScene cannot return the wrong scene.
static_assert(numberedInOrder());

}  // namespace

std::span<const SceneRow> sceneTable() {
    return kScenes;
}

const SceneRow* findScene(int number) {
    // With four rows, 0 to 3 pass; -1 and 4 give null.
    if (number < 0 || number > lastScene()) return nullptr;
    return &kScenes[number];
}

int lastScene() {
    return static_cast<int>(std::size(kScenes)) - 1;
}

std::string sceneList() {
    std::string out;
    for (const SceneRow& row : kScenes) {
        if (!out.empty()) out += ", ";
        out += std::to_string(row.number) + " " + row.name;
    }
    return out;
}

}  // namespace zb::scenes
