#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "engine/LegacyAnimation.hpp"
#include "platform/sdl/SdlRenderer.hpp"
#include "support/TestWorld.hpp"

namespace zb {
namespace {

// Draws a world into an offscreen surface, as headless runs do.
struct Canvas : test::TestWorld {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlRenderer> drawer;
    Canvas() {
        TTF_Init();
        surface = SDL_CreateRGBSurfaceWithFormat(0, 480, 270, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        drawer = std::make_unique<SdlRenderer>(renderer, resources, log);
        world.camera().setScreenSize({480, 270});
    }
    ~Canvas() {
        drawer.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        TTF_Quit();
    }
    Color at(Vec2 world) {
        drawer->draw(this->world);
        Vec2 p = this->world.camera().worldToScreen(world);
        auto* px = static_cast<Uint32*>(surface->pixels) + static_cast<int>(p.y) * surface->w + static_cast<int>(p.x);
        Uint8 r, g, b, a;
        SDL_GetRGBA(*px, surface->format, &r, &g, &b, &a);
        return {r, g, b, a};
    }
};

TEST(Renderer, DrawsShapesInLayerOrder) {
    Canvas c;
    auto& under = c.world.create("Under");
    under.addSprite() = Sprite{Sprite::Shape::Rectangle, nullptr, {}, {4, 4}, {255, 0, 0, 255}};
    under.sprite()->layer = 2;
    auto& over = c.world.create("Over");
    over.addSprite() = Sprite{Sprite::Shape::Ellipse, nullptr, {}, {2, 2}, {0, 0, 255, 255}};
    over.sprite()->layer = 3;
    EXPECT_EQ(c.at({0, 0}), (Color{0, 0, 255, 255}));
    EXPECT_EQ(c.at({1.5f, 1.5f}), (Color{255, 0, 0, 255}));
    over.sprite()->layer = 1;
    EXPECT_EQ(c.at({0, 0}), (Color{255, 0, 0, 255}));
    under.setActive(false);
    EXPECT_EQ(c.at({0, 0}), (Color{0, 0, 255, 255}));
}

TEST(Renderer, AMissingPictureOrFontIsALogLineAndAVisiblePlaceholder) {
    Canvas c;
    Color background = c.at({0, 0});
    auto& picture = c.world.create("Slika");
    picture.addSprite().material = std::make_shared<Material>(Material{c.resources.acquire("art/no-such-picture")});
    picture.sprite()->size = {3, 3};
    EXPECT_NE(c.at({0, 0}), background);
    EXPECT_TRUE(c.log.contains("missing picture art/no-such-picture"));

    picture.setActive(false);
    auto& text = c.world.create("Tekst");
    text.addLabel().text = "12 + 7";
    text.label()->font = "fonts/no-such-font.ttf";
    text.label()->size = 1.0f;
    EXPECT_NE(c.at({0, 0}), background);
    EXPECT_TRUE(c.log.contains("missing font fonts/no-such-font.ttf"));
}

TEST(Renderer, RasterisesHiddenPicturesAndEveryFrameBeforeTheyAreShown) {
    Canvas c;
    auto& walker = c.world.create("Setac");
    Sprite& s = walker.addSprite();
    s.material = std::make_shared<Material>(Material{c.resources.acquire("art/enemies/dino-raptor")});
    s.frames = {c.resources.acquire("art/enemies/dino-raptor"),
                c.resources.acquire("art/enemies/dino-raptor-step")};
    s.size = {3, 2};
    auto& later = c.world.create("Kasnije");
    later.addSprite().material = std::make_shared<Material>(Material{c.resources.acquire("art/ui/star-full")});
    later.setActive(false);
    c.drawer->draw(c.world);
    size_t prepared = c.drawer->cachedPictures();
    EXPECT_EQ(prepared, 3u);  // both walk frames and the hidden star

    // Showing the other frame and the hidden object rasterises nothing new.
    later.setActive(true);
    auto& clips = walker.addAnimation();
    Clip step;
    step.name = "Korak";
    step.track(Clip::Channel::Frame, {{0, 1}});
    clips.add(step);
    clips.play("Korak");
    c.drawer->draw(c.world);
    EXPECT_EQ(c.drawer->cachedPictures(), prepared);
}

TEST(Renderer, DrawsTextWithTheGameFontAndCachesIt) {
    Canvas c;
    Color background = c.at({0, 0});
    auto& text = c.world.create("Tekst");
    text.addLabel().text = "8";
    text.label()->size = 3.0f;
    text.label()->color = {0, 0, 0, 255};
    bool inked = false;
    for (float y = -1; y <= 1 && !inked; y += 0.1f) inked = c.at({0, y}) != background;
    EXPECT_TRUE(inked);
    EXPECT_FALSE(c.log.contains("missing font"));
    EXPECT_EQ(c.drawer->cachedTexts(), 1u);
}

}  // namespace
}  // namespace zb
