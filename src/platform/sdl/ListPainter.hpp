#pragma once
#include <vector>

#include "engine/Math.hpp"
#include "platform/sdl/SdlRenderer.hpp"

struct SDL_Renderer;

namespace zb {

class SoftwarePath;

// Carries out a draw list on SDL's renderer, within the rectangles that need drawing.
class ListPainter {
public:
    ListPainter(SDL_Renderer* renderer, SoftwarePath& software) : renderer_(renderer), software_(software) {}

    // Clears each of `rects` (black outside `view`, the page colour inside) and draws the
    // commands that touch it, clipped to it.
    void paint(const std::vector<PixelRect>& rects, const PixelRect& view,
               const std::vector<SdlRenderer::DrawCommand>& list);
    static std::vector<PixelRect> convexRuns(const std::vector<Vec2>& outline);

private:
    void execute(const SdlRenderer::DrawCommand& c, const PixelRect& clip);
    void executeShape(const SdlRenderer::DrawCommand& c);

    SDL_Renderer* renderer_;
    SoftwarePath& software_;
};

}  // namespace zb
