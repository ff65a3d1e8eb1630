#pragma once
#include <map>
#include <string>

namespace zb {

class DrawList;
class GameObject;
class Log;
class PictureCache;
class World;

// Lists a sprite for drawing: a shape with its outline and glow, or its picture (the current
// animation frame, nine-sliced or tinted and glowing), or a placeholder where the picture is
// missing. Under a covering transition a picture still being made is left out.
class SpriteLayout {
public:
    SpriteLayout(PictureCache& pictures, Log& log, std::map<std::string, bool>& reported)
        : pictures_(pictures), log_(log), reported_(reported) {}

    void list(const World& world, const GameObject& o, DrawList& list);

private:
    struct Placement;

    void listShapes(const Placement& at, DrawList& list);
    void listPicture(const Placement& at, DrawList& list);

    PictureCache& pictures_;
    Log& log_;
    std::map<std::string, bool>& reported_;  // pictures already reported missing
};

}  // namespace zb
