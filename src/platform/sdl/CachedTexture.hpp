#pragma once
#include <cstdint>

struct SDL_Texture;

namespace zb {

// A picture or a text as a texture, with what drawing and evicting it need to know.
struct CachedTexture {
    SDL_Texture* texture = nullptr;
    std::uint32_t id = 0;
    int w = 0, h = 0;
    bool opaque = false;
    bool direct = false;  // readable, for SoftwarePath::directCopy()
    std::uint64_t lastUsed = 0;
    std::uint64_t lastDrawn = 0;  // pictures: the last frame whose draw list had it
};

}  // namespace zb
