#pragma once
#include <span>
#include <string>

namespace zb {
class World;
}

namespace zb::scenes {

// One scene of the game: its number, the name the command line and the driver show, and the
// builder that creates its objects.
struct SceneRow {
    int number;
    const char* name;
    void (*build)(World&);
};

// Every scene, in number order from 0.
std::span<const SceneRow> sceneTable();
// The row of scene `number`, or null when there is none.
const SceneRow* findScene(int number);
// The highest scene number.
int lastScene();
// "0 start, 1 menu, 2 battle, 3 intermediate", for help and error texts.
std::string sceneList();

}  // namespace zb::scenes
