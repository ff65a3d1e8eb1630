#pragma once
#include <functional>

#include "platform/sdl/SdlRenderer.hpp"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace zb {

// What the renderer does differently when SDL draws in software: textures whose pixels stay
// readable, and scaled or rotated pictures copied straight into the window's surface in one
// pass, which SDL does in several.
class SoftwarePath {
public:
    explicit SoftwarePath(SDL_Renderer* renderer) : renderer_(renderer) {}

    void setTarget(std::function<SDL_Surface*()> target) { target_ = std::move(target); }
    // Whether this frame's target surface takes directCopy().
    bool targetTakesCopies() const;
    // A texture of `surface`; `direct` tells whether directCopy() can read it.
    SDL_Texture* makeTexture(SDL_Surface* surface, bool& direct);
    // On the software path, a texture directCopy() can read, locked for its pixels to be
    // written (SDL_UnlockTexture when done); null elsewhere.
    SDL_Texture* lockedTexture(unsigned format, int w, int h, void*& pixels, int& pitch);
    // Copies `c` within `clip` into the target; false where SDL must draw it.
    bool directCopy(const SdlRenderer::DrawCommand& c, const PixelRect& clip);

private:
    SDL_Renderer* renderer_;
    std::function<SDL_Surface*()> target_;
};

}  // namespace zb
