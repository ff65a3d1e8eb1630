#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/sdl/SdlPlatform.hpp"
#include "support/TestWorld.hpp"

namespace zb {
namespace {

// Without a display SDL falls back to drawing into memory; a game window nobody can see must
// not start and burn a core. The tests' own driver, asked for by name, still runs.
TEST(SdlPlatform, AWindowWithNoScreenToShowItOnIsRefused) {
    const char* was = std::getenv("SDL_VIDEODRIVER");
    std::string saved = was ? was : "";
    unsetenv("SDL_VIDEODRIVER");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");  // what SDL ends up with when nothing else works
    test::TestWorld t;
    SdlPlatform::Options options;
    options.renderer = RendererChoice{true, "test"};
    EXPECT_EQ(SdlPlatform::create(options, t.resources, t.log), nullptr);
    EXPECT_TRUE(t.log.contains("no screen to show the game on"));
    SDL_SetHint(SDL_HINT_VIDEODRIVER, nullptr);
    if (!saved.empty()) setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
}

}  // namespace
}  // namespace zb
