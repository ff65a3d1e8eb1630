/*
 * Checks that redrawing only the changed rectangles of a frame gives the same picture as redrawing
 * all of it. One battle world is drawn by two SdlRenderers into two surfaces of equal size, one
 * allowed to draw in part and one told to draw in full, and the surfaces are compared after each
 * frame. Input is set before the world steps and both draws follow the step, so both renderers see
 * the same state. A small world with one ellipse then shows when draw() skips a frame, draws a
 * part or draws the whole.
 */
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "battle/BattleSceneFixture.hpp"
#include "platform/sdl/SdlRenderer.hpp"

namespace zb {
namespace {

// A renderer drawing into a surface of its own.
struct Target {
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    std::unique_ptr<SdlRenderer> drawer;
    Target(int w, int h, Resources& resources, Log& log, bool partial) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        drawer = std::make_unique<SdlRenderer>(renderer, resources, log, partial);
        // The lambda takes the pointer by value and so does not depend on this Target object.
        SDL_Surface* target = surface;
        drawer->setDirectTarget([target] { return target; });  // as the software window draws
    }
    // The drawer was built on the renderer and the renderer on the surface, so they go in reverse.
    // Left to its own destructor, the drawer would outlive the renderer it uses.
    ~Target() {
        drawer.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

// Compares row by row, because the pitch may hold padding after the last pixel. Takes four bytes a
// pixel and reads only the size of a, so b must be at least as large.
bool samePixels(const SDL_Surface* a, const SDL_Surface* b) {
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<const Uint8*>(a->pixels) + y * a->pitch,
                        static_cast<const Uint8*>(b->pixels) + y * b->pitch, static_cast<size_t>(a->w) * 4) != 0)
            return false;
    return true;
}

// Thirty seconds of a battle with answers, a pause and a lost enemy or two: every frame drawn
// rectangle by rectangle must equal the same frame drawn in full.
TEST(PartialRedraw, ThirtySecondsOfBattleEqualAFullRedrawPixelForPixel) {
    // The inner block ends both renderers before TTF_Quit, while SDL_ttf is still up.
    TTF_Init();
    {
        test::BattleSceneFixture b(2, 12);
        const int w = 640, h = 360;
        b.t.world.camera().setScreenSize({w, h});
        Target partial(w, h, b.t.resources, b.t.log, true);
        Target full(w, h, b.t.resources, b.t.log, false);
        int partialFrames = 0, skipped = 0, mismatches = 0;
        long long redrawnPixels = 0;
        for (int frame = 0; frame < 30 * 60; ++frame) {
            Input& in = b.t.world.input();
            // A tap starts at frames 50, 150, 250 and so on, and is let go one frame later by the
            // branch below. The first slot tried moves on each time: frame 250 tries 2, 0, 1.
            if (frame % 100 == 50) {
                for (int slot = 0; slot < 3; ++slot)
                    if (auto p = b.tapPoint((frame / 100 + slot) % 3)) {
                        in.touchBegan = in.touchHeld = true;
                        in.touchPoint = *p;
                        break;
                    }
            } else if (in.touchHeld) {
                in.touchHeld = false;
                in.touchEnded = true;
            }
            if (frame == 12 * 60) in.backReleased = true;  // pause
            if (frame == 15 * 60) in.backReleased = true;  // and play on
            b.t.world.step(1.0 / 60.0);
            in.nextFrame();
            bool drew = partial.drawer->draw(b.t.world);
            // Forced, so the reference surface is drawn even in frames the other renderer skips.
            full.drawer->draw(b.t.world, true);
            if (!drew) ++skipped;
            if (drew && !partial.drawer->lastDrawWasFull()) {
                ++partialFrames;
                for (const auto& r : partial.drawer->dirtyRects()) redrawnPixels += static_cast<long long>(r.w) * r.h;
            }
            // Counting goes on after the third difference; only the messages stop.
            if (!samePixels(partial.surface, full.surface) && ++mismatches <= 3)
                ADD_FAILURE() << "frame " << frame << " differs from a full redraw";
        }
        EXPECT_EQ(mismatches, 0);
        // The comparison means something only if most frames were drawn in part.
        EXPECT_GT(partialFrames, 30 * 60 / 2);
        // The average partial frame must touch less than half the screen, 115200 of 230400 pixels.
        // The max keeps the division valid when there was no partial frame.
        EXPECT_LT(redrawnPixels / std::max(partialFrames, 1), w * h / 2);
        EXPECT_FALSE(b.t.log.contains("placeholder"));
        (void)skipped;
    }
    TTF_Quit();
}

TEST(PartialRedraw, AnUnchangedFrameIsNotDrawnAndAForcedOneIsDrawnWhole) {
    test::TestWorld t;
    t.world.camera().setScreenSize({480, 270});
    Target target(480, 270, t.resources, t.log, true);
    auto& o = t.world.create("Kamen");
    o.addSprite() = Sprite{Sprite::Shape::Ellipse, nullptr, {}, {2, 2}, {90, 60, 30, 255}};
    EXPECT_TRUE(target.drawer->draw(t.world));
    EXPECT_TRUE(target.drawer->lastDrawWasFull());
    EXPECT_FALSE(target.drawer->draw(t.world));
    EXPECT_TRUE(target.drawer->dirtyRects().empty());

    // The ellipse is 2 wide and moves by 1, so its old and new places overlap and span 3 units
    // together.
    o.localPosition = {1, 0, 0};
    EXPECT_TRUE(target.drawer->draw(t.world));
    EXPECT_FALSE(target.drawer->lastDrawWasFull());
    ASSERT_EQ(target.drawer->dirtyRects().size(), 1u);  // old and new place, merged
    EXPECT_LT(target.drawer->dirtyRects()[0].w, 480 / 2);

    EXPECT_TRUE(target.drawer->draw(t.world, true));  // exposed: everything again
    EXPECT_TRUE(target.drawer->lastDrawWasFull());
}

}  // namespace
}  // namespace zb
