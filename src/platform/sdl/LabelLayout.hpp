#pragma once
#include <map>
#include <string>

#include "engine/Math.hpp"

struct SDL_Renderer;

namespace zb {

class DrawList;
class GameObject;
class Log;
class TextCache;
class World;
struct CachedTexture;
struct Label;

// Sets a label's text: its size from the camera, wrapped inside its box but never inside a
// word, on one line while that keeps it large enough, shrunk until it fits its box, the screen
// and a texture, cut when it is far too long; then lists it (and its outline) for drawing, or
// a placeholder where it cannot be drawn.
class LabelLayout {
public:
    LabelLayout(SDL_Renderer* renderer, TextCache& texts, Log& log, std::map<std::string, bool>& reported)
        : renderer_(renderer), texts_(texts), log_(log), reported_(reported) {}

    void list(const World& world, const GameObject& o, DrawList& list);

    // A boxed text stays on one line unless that shrinks it below this.
    static constexpr float kOneLineShrink = 0.72f;
    // How much smaller than `px` a w x h text must be set to stay inside its label's box.
    static float fitShrink(const GameObject& o, const Label& l, int w, int h, float ppu);

private:
    struct Setting;

    bool begin(Setting& s);
    void fitBox(Setting& s);
    int wrapAt(const Setting& s, int px);
    void shrinkToFit(Setting& s);
    CachedTexture* drawnText(Setting& s);
    void listMissing(const Setting& s, Vec2 centre, DrawList& list);
    void listText(const Setting& s, const CachedTexture& front, Vec2 centre, DrawList& list);

    SDL_Renderer* renderer_;
    TextCache& texts_;
    Log& log_;
    std::map<std::string, bool>& reported_;  // fonts already reported missing
};

}  // namespace zb
