#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/LegacyAnimation.hpp"
#include "platform/sdl/SdlRenderer.hpp"
#include "support/TestWorld.hpp"
#include "foundation/Fonts.hpp"

namespace zb {
namespace {

// Draws a world into an offscreen surface, as headless runs do.
struct Canvas : test::TestWorld {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlRenderer> drawer;
    // SDL_ttf is started before the renderer exists and stopped after it is gone. It counts its
    // starts, so one Canvas after another works.
    Canvas() {
        TTF_Init();
        surface = SDL_CreateRGBSurfaceWithFormat(0, 480, 270, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        drawer = std::make_unique<SdlRenderer>(renderer, resources, log);
        // At 27 pixels a unit the view is 10 units high and about 17.8 wide, with the world's
        // origin at pixel (240, 135).
        world.camera().setScreenSize({480, 270});
    }
    ~Canvas() {
        drawer.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        TTF_Quit();
    }
    // Draws first, so the colour always reflects the world as it is now. The parameter hides the
    // member of the same name, hence this->world. The point must lie on the screen, because its
    // pixel is looked up directly.
    Color at(Vec2 world) {
        drawer->draw(this->world);
        Vec2 p = this->world.camera().worldToScreen(world);
        // Uses the width as the row length. That holds here because rows of 480 four-byte pixels
        // need no padding.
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
    // This point is about 2.1 from the centre: outside the ellipse, whose radius is 1, but inside
    // the square, which reaches 2 each way.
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

    // Hidden, so that the next difference from the background can come only from the text.
    picture.setActive(false);
    auto& text = c.world.create("Tekst");
    text.addLabel().text = "12 + 7";
    text.label()->font = "fonts/no-such-font.ttf";
    text.label()->size = 1.0f;
    EXPECT_NE(c.at({0, 0}), background);
    EXPECT_TRUE(c.log.contains("missing font fonts/no-such-font.ttf"));
}

TEST(Renderer, RasterisesHiddenPicturesAndOtherFramesInTheBackgroundAfterTheFirstFrame) {
    Canvas c;
    auto& walker = c.world.create("Setac");
    Sprite& s = walker.addSprite();
    s.material = std::make_shared<Material>(Material{c.resources.acquire("art/enemies/dino-raptor")});
    // The first frame is the same picture as the material, so with the star there are three
    // pictures to prepare, not four.
    s.frames = {c.resources.acquire("art/enemies/dino-raptor"),
                c.resources.acquire("art/enemies/dino-raptor-step")};
    s.size = {3, 2};
    auto& later = c.world.create("Kasnije");
    later.addSprite().material = std::make_shared<Material>(Material{c.resources.acquire("art/ui/star-full")});
    later.setActive(false);
    c.drawer->draw(c.world);
    EXPECT_EQ(c.drawer->cachedPictures(), 1u);  // only what the first frame shows
    // Waits for the queued pictures and takes them into the cache, so the count below does not
    // depend on thread timing.
    c.drawer->finishBackgroundWork();
    size_t prepared = c.drawer->cachedPictures();
    EXPECT_EQ(prepared, 3u);  // then both walk frames and the hidden star

    // Showing the other frame and the hidden object rasterises nothing new.
    later.setActive(true);
    auto& clips = walker.addAnimation();
    Clip step;
    step.name = "Korak";
    // A single key at time 0 with the value 1, which is the index of the step picture in frames.
    step.track(Clip::Channel::Frame, {{0, 1}});
    clips.add(step);
    clips.play("Korak");
    c.drawer->draw(c.world);
    EXPECT_EQ(c.drawer->cachedPictures(), prepared);
}

// Seldom shown art (a boss of another level) costs no memory until it is shown, and is then
// drawn at once, never as a placeholder.
TEST(Renderer, ArtMarkedWhenShownWaitsUntilItIsDrawn) {
    Canvas c;
    auto& boss = c.world.create("Boss");
    boss.addSprite().material = std::make_shared<Material>(Material{c.resources.acquire("art/bosses/boss1")});
    boss.sprite()->size = {4, 4};
    // Keeps the picture out of the background queue. The star below is just as hidden but not
    // marked, so it shows what happens without the flag.
    boss.sprite()->whenShown = true;
    boss.setActive(false);
    auto& star = c.world.create("Star");
    star.addSprite().material = std::make_shared<Material>(Material{c.resources.acquire("art/ui/star-full")});
    star.setActive(false);
    c.drawer->draw(c.world);
    c.drawer->finishBackgroundWork();
    EXPECT_EQ(c.drawer->cachedPictures(), 1u);  // the star, not the boss
    boss.setActive(true);
    // at() draws straight away with no wait for background work, so the picture has to be made
    // within this draw.
    EXPECT_NE(c.at({0, 0}), (Color{214, 214, 224, 255}));
    EXPECT_EQ(c.drawer->cachedPictures(), 2u);
}

TEST(Renderer, APictureNeededBeforeTheBackgroundReachesItIsDrawnAtOnceNotAsAPlaceholder) {
    Canvas c;
    std::vector<GameObject*> stars;
    for (const char* name : {"art/ui/star-full", "art/ui/star-empty", "art/ui/clock", "art/ui/home"}) {
        auto& o = c.world.create(name);
        o.addSprite().material = std::make_shared<Material>(Material{c.resources.acquire(name)});
        o.sprite()->size = {4, 4};
        o.setActive(false);
        stars.push_back(&o);
    }
    c.drawer->draw(c.world);  // queues the four hidden pictures
    // The last one queued is the one most likely to be still waiting when the next draw asks for
    // it.
    stars.back()->setActive(true);
    Color drawn = c.at({0, 0});
    EXPECT_NE(drawn, (Color{214, 214, 224, 255}));
    EXPECT_FALSE(c.log.contains("placeholder"));
    c.drawer->finishBackgroundWork();
    // The picture drawn early was also in the queue, and must still take only one place in the
    // cache.
    EXPECT_EQ(c.drawer->cachedPictures(), 4u);  // never twice
}

TEST(Renderer, APictureIsRasterisedAtExactlyItsDrawnSizeAndKeptAcrossSceneChanges) {
    Canvas c;
    auto& o = c.world.create("Dugme");
    o.addSprite().material = std::make_shared<Material>(Material{c.resources.acquire("art/ui/panel")});
    // 7.3 units give 197.1 pixels and 1.21 give 32.67, rounded to 197 by 33. At four bytes a pixel
    // that makes 26004 bytes.
    o.sprite()->size = {7.3f, 1.21f};  // 27 px per unit at 480x270
    c.drawer->draw(c.world);
    ASSERT_EQ(c.drawer->cachedPictures(), 1u);
    EXPECT_EQ(c.drawer->pictureBytes(), size_t(std::lround(7.3f * 27)) * size_t(std::lround(1.21f * 27)) * 4);

    // Assets released by a scene change do not take the rasterised picture with them.
    o.sprite()->material.reset();
    c.resources.releaseUnused();
    c.drawer->draw(c.world);
    EXPECT_EQ(c.drawer->cachedPictures(), 1u);
}

// A picture grown far past the window (a transition's bank of clouds on a tall screen) is made
// no bigger than the window can show, and drawn enlarged; one just past the edges stays 1:1.
TEST(Renderer, APictureFarLargerThanTheWindowIsRasterisedAtMostAtTheWindowsSize) {
    Canvas c;
    auto& o = c.world.create("Oblak");
    o.addSprite().material = std::make_shared<Material>(Material{c.resources.acquire("art/fx/clouds-left")});
    o.sprite()->size = {10.2f, 10.2f};
    o.localScale = {7.2f, 7.2f, 1};  // about 1980 px a side at 27 px per unit
    c.drawer->draw(c.world);
    ASSERT_EQ(c.drawer->cachedPictures(), 1u);
    EXPECT_LE(c.drawer->pictureBytes(), size_t(480) * 480 * 4);
    EXPECT_NE(c.at({0, 0}), (Color{214, 214, 224, 255}));

    struct Case {
        int w, h, screenW, screenH, wantW, wantH;
    } cases[] = {
        {5289, 5297, 1280, 720, 1280, 1282},  // both ways larger: the window's width
        {1325, 745, 1280, 720, 1325, 745},    // a background bleeding past the edges
        {3840, 1080, 1920, 1080, 3840, 1080}, // wider only: a scrolling strip keeps its pixels
        {9000, 300, 8192, 8192, 4096, 137},   // never over the largest side
    };
    for (const Case& k : cases) {
        auto [w, h] = SdlRenderer::capped(k.w, k.h, k.screenW, k.screenH);
        EXPECT_EQ(w, k.wantW) << k.w << "x" << k.h;
        EXPECT_EQ(h, k.wantH) << k.w << "x" << k.h;
    }
}

// Behind a covering transition nothing is rasterised in the frame: the pictures come from the
// background, and the frame says how many it still waits for.
TEST(Renderer, UnderACoverPicturesAreMadeInTheBackgroundAndTheFrameDoesNotWait) {
    Canvas c;
    auto& o = c.world.create("Pozadina");
    o.addSprite().material = std::make_shared<Material>(Material{c.resources.acquire("art/ui/panel")});
    o.sprite()->size = {7, 3};
    c.world.setCovered(true);
    c.drawer->draw(c.world);
    EXPECT_EQ(c.drawer->lastCost().rasterised, 0);
    EXPECT_EQ(c.drawer->lastCost().waiting, 1);
    EXPECT_FALSE(c.log.contains("placeholder"));
    c.drawer->finishBackgroundWork();
    c.drawer->draw(c.world);
    EXPECT_EQ(c.drawer->lastCost().waiting, 0);
    EXPECT_EQ(c.drawer->cachedPictures(), 1u);
    c.world.setCovered(false);
    c.drawer->setDeferUnderCover(false);
}

TEST(Renderer, OverTheBudgetThePicturesLeastRecentlyUsedGoFirst) {
    Canvas c;
    // Room for exactly two pictures of 200 by 200 pixels, 160000 bytes each. The third one would
    // bring the total to 480000, so one has to leave.
    c.drawer->setBudget(200 * 200 * 4 * 2);
    auto& o = c.world.create("Slika");
    o.addSprite();
    o.sprite()->size = {200.0f / 27, 200.0f / 27};
    for (const char* name : {"art/ui/star-full", "art/ui/star-empty", "art/ui/clock"}) {
        // Replacing the material leaves the former picture unused, so the order of last use is the
        // order of this list and star-full is the oldest.
        o.sprite()->material = std::make_shared<Material>(Material{c.resources.acquire(name)});
        c.drawer->draw(c.world);
    }
    EXPECT_EQ(c.drawer->cachedPictures(), 2u);
    EXPECT_LE(c.drawer->pictureBytes(), size_t(200 * 200 * 4 * 2));
    o.sprite()->material = std::make_shared<Material>(Material{c.resources.acquire("art/ui/star-empty")});
    c.drawer->draw(c.world);
    EXPECT_EQ(c.drawer->cachedPictures(), 2u);  // the second one stayed; the first went
}

TEST(Renderer, TheBudgetHoldsSoManyScreensOfTheWindowOrItsFloor) {
    // Pictures of 300x300 pixels on a 480x270 window: 360,000 bytes each, a screen 518,400.
    // Three are drawn in turn; the one on show and the one the last drawing used always stay.
    struct Case {
        size_t screens, floor, kept;
    } cases[] = {{2, 0, 2}, {3, 0, 3}, {1, 3 * 300 * 300 * 4, 3}};
    for (const Case& k : cases) {
        Canvas c;
        c.drawer->setBudgetScreens(k.screens, k.floor);
        auto& o = c.world.create("Slika");
        o.addSprite();
        o.sprite()->size = {300.0f / 27, 300.0f / 27};
        for (const char* name : {"art/ui/star-full", "art/ui/star-empty", "art/ui/clock"}) {
            o.sprite()->material = std::make_shared<Material>(Material{c.resources.acquire(name)});
            c.drawer->draw(c.world);
        }
        EXPECT_EQ(c.drawer->cachedPictures(), k.kept) << k.screens << " screens, floor " << k.floor;
        EXPECT_EQ(c.drawer->shownPictureBytes(), size_t(300 * 300 * 4));  // the clock on show
    }
}

// The map's other worlds lie beside the screen: the frame that opens the map does not wait for
// them, the background makes them, and they are drawn once they scroll in.
TEST(Renderer, APictureWhollyOffScreenIsMadeInTheBackgroundNotInTheFrame) {
    Canvas c;
    Color background = c.at({0, 0});
    auto& o = c.world.create("Slika");
    o.addSprite();
    o.sprite()->size = {4, 4};
    o.sprite()->material = std::make_shared<Material>(Material{c.resources.acquire("art/ui/panel")});
    o.localPosition = {40, 0, 0};
    c.drawer->draw(c.world);
    EXPECT_EQ(c.drawer->lastCost().rasterised, 0);
    c.drawer->finishBackgroundWork();
    o.localPosition = {0, 0, 0};
    EXPECT_NE(c.at({0, 0}), background);
    EXPECT_EQ(c.drawer->lastCost().rasterised, 0);
}

TEST(Renderer, DrawsTextWithTheGameFontAndCachesIt) {
    Canvas c;
    Color background = c.at({0, 0});
    auto& text = c.world.create("Tekst");
    text.addLabel().text = "8";
    text.label()->font = fonts::Regular;
    text.label()->size = 3.0f;
    text.label()->color = {0, 0, 0, 255};
    bool inked = false;
    // Walks up the middle of the digit in steps of 2.7 pixels, since a single point could fall
    // into one of the holes of the 8. It stops at the first ink.
    for (float y = -1; y <= 1 && !inked; y += 0.1f) inked = c.at({0, y}) != background;
    EXPECT_TRUE(inked);
    EXPECT_FALSE(c.log.contains("missing font"));
    // The world may be drawn several times above, but the same text at the same size takes only
    // one entry.
    EXPECT_EQ(c.drawer->cachedTexts(), 1u);
}

// The leftmost and rightmost screen columns that differ from the background, over the rows of
// the band [top, bottom); {-1, -1} when nothing is drawn there.
std::pair<int, int> inkColumns(Canvas& c, int top, int bottom) {
    // Also draws the world, so the pixels read below are current. The point is near the top left
    // corner, about pixel (10, 13), and must be free of ink for the comparison to work.
    Color background = c.at({-8.5f, 4.5f});
    int left = -1, right = -1;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < c.surface->w; ++x) {
            auto* px = static_cast<Uint32*>(c.surface->pixels) + y * c.surface->w + x;
            Uint8 r, g, b, a;
            SDL_GetRGBA(*px, c.surface->format, &r, &g, &b, &a);
            if (Color{r, g, b, a} == background) continue;
            // -1 stands for no ink so far. The second test is needed because a lower row can start
            // further left than the first one with ink.
            if (left < 0 || x < left) left = x;
            right = std::max(right, x);
        }
    return {left, right};
}

// The first and last rows with ink, -1 each when none has.
std::pair<int, int> inkRows(Canvas& c) {
    int top = -1, bottom = -1;
    for (int y = 0; y < c.surface->h; ++y)
        if (inkColumns(c, y, y + 1).first >= 0) {
            if (top < 0) top = y;
            bottom = y;
        }
    return {top, bottom};
}

// A text wider than its box is drawn smaller, whole, inside it; one that fits is left alone.
TEST(Renderer, TextShrinksToStayInsideItsBox) {
    struct Case {
        const char* text;
        float maxWidth;  // wraps at this width first
        float parentScale;
    };
    for (Case k : {Case{"Multiplication and division together", 0, 1},
                   Case{"Multiplication and division together", 2.5f, 1},
                   Case{"Multiplication and division together", 0, 2}}) {
        Canvas c;
        GameObject& parent = c.world.create("Dugme");
        // The scale sits on the parent, so the box has to grow with it: the third case allows
        // twice the width of the first.
        parent.localScale = {k.parentScale, k.parentScale, 1};
        GameObject& o = c.world.create("Natpis", &parent);
        Label& l = o.addLabel();
        l.text = k.text;
        l.font = fonts::Regular;
        l.size = 0.6f;
        l.maxWidth = k.maxWidth;
        l.fit = {3, 1};
        c.at({0, 0});
        auto [left, right] = inkColumns(c, 0, c.surface->h);
        float ppu = c.world.camera().pixelsPerUnit();
        // 3 units are 81 pixels, or 162 under a parent of scale 2.
        float box = 3 * ppu * k.parentScale;
        // Without ink both columns are -1 and the width would come out as 1, which passes as
        // narrow enough.
        ASSERT_GE(left, 0) << k.text;
        // One pixel over is allowed for rounding at the edges.
        EXPECT_LE(static_cast<float>(right - left + 1), box + 1) << k.maxWidth << " " << k.parentScale;
        EXPECT_GT(static_cast<float>(right - left + 1), box * 0.6f) << "shrunk far more than needed";
    }
    // Short text: the same with or without the box.
    std::pair<int, int> drawn[2];
    // Two fresh worlds that differ only in the box. Equal columns mean the text was neither shrunk
    // nor shifted sideways.
    for (int boxed = 0; boxed < 2; ++boxed) {
        Canvas c;
        Label& l = c.world.create("Natpis").addLabel();
        l.text = "Yes";
        l.font = fonts::Regular;
        if (boxed) l.fit = {3, 1};
        c.at({0, 0});
        drawn[boxed] = inkColumns(c, 0, c.surface->h);
    }
    EXPECT_EQ(drawn[0], drawn[1]);
}

// A word wider than the box is made smaller, never broken over two lines.
TEST(Renderer, ABoxedWordIsNeverBrokenOverLines) {
    Canvas c;
    Label& l = c.world.create("Natpis").addLabel();
    l.text = "Bohaterowie";
    l.font = fonts::Regular;
    l.size = 0.6f;
    l.maxWidth = 1.0f;
    l.fit = {3, 2};
    c.at({0, 0});
    float ppu = c.world.camera().pixelsPerUnit();
    auto [top, bottom] = inkRows(c);
    ASSERT_GE(top, 0);
    EXPECT_LT(static_cast<float>(bottom - top), 0.6f * ppu * 1.2f) << "more than one line";
    auto [left, right] = inkColumns(c, 0, c.surface->h);
    EXPECT_LE(static_cast<float>(right - left + 1), 3 * ppu + 1);
}

// Shrinking finds its size by measuring: a text far too large for its box is drawn once, at the
// size that fits, not at every size tried on the way.
TEST(Renderer, AShrunkTextIsDrawnOnlyAtTheSizeThatFits) {
    for (float maxWidth : {0.0f, 6.0f}) {
        Canvas c;
        Label& l = c.world.create("Natpis").addLabel();
        l.text = "Multiplication and division together";
        l.font = fonts::Regular;
        l.size = 1.5f;
        l.maxWidth = maxWidth;
        l.fit = {6, 1.5f};
        c.at({0, 0});
        EXPECT_EQ(c.drawer->cachedTexts(), 1u) << maxWidth;
        auto [left, right] = inkColumns(c, 0, c.surface->h);
        float box = 6 * c.world.camera().pixelsPerUnit();
        ASSERT_GE(left, 0);
        EXPECT_LE(static_cast<float>(right - left + 1), box + 1) << maxWidth;
        EXPECT_GT(static_cast<float>(right - left + 1), box * 0.6f) << maxWidth;
    }
}

// A language file may hold a text of any length up to its size cap: a label draws its first
// 2,000 characters, the log says so once, and a wrapped one stays within the screen.
TEST(Renderer, AVeryLongTextIsCutOnceLoggedAndKeptToTheScreen) {
    Canvas c;
    GameObject& o = c.world.create("Opis");
    Label& l = o.addLabel();
    for (int i = 0; i < 1000; ++i) l.text += "čarobni ";  // 8,000 characters, 9,000 bytes
    l.font = fonts::Regular;
    l.size = 0.5f;
    l.maxWidth = 8;
    c.at({0, 0});
    c.frames(2);
    c.at({0, 0});
    EXPECT_EQ(c.log.count("the text of Opis has 8000 characters; it and any other text that long are drawn "
                          "up to their first 2000"),
              1u);
    EXPECT_FALSE(c.log.contains("placeholder"));
    auto [top, bottom] = inkRows(c);
    EXPECT_GT(top, 0);
    EXPECT_LT(bottom, c.surface->h - 1);
    EXPECT_EQ(c.drawer->cachedTexts(), 1u);
    Label& other = c.world.create("Drugi").addLabel();
    other = l;
    other.text += "i još";
    c.at({0, 0});
    EXPECT_EQ(c.log.count("characters; it and any other text that long"), 1u);
}

// Text that cannot be drawn is reported by its cause, and its placeholder stays inside the
// label's box as the text would have.
TEST(Renderer, AnUndrawableTextNamesItsCauseAndItsPlaceholderStaysInTheBox) {
    struct Case {
        const char* font;
        const char* text;
        const char* logged;
        const char* notLogged;
    };
    std::string longText(300, 'W');
    for (Case k : {Case{"fonts/no-such-font.ttf", longText.c_str(), "missing font fonts/no-such-font.ttf", "cannot draw"},
                   Case{fonts::Regular, "\u200B", "cannot draw the text of Natpis", "missing font"}}) {
        Canvas c;
        GameObject& dugme = c.world.create("Dugme");
        GameObject& o = c.world.create("Natpis", &dugme);
        Label& l = o.addLabel();
        l.text = k.text;
        l.font = k.font;
        l.size = 0.8f;
        l.fit = {3, 1};
        c.at({0, 0});
        EXPECT_TRUE(c.log.contains(k.logged)) << k.logged;
        EXPECT_FALSE(c.log.contains(k.notLogged)) << k.logged;
        auto [left, right] = inkColumns(c, 0, c.surface->h);
        float box = 3 * c.world.camera().pixelsPerUnit();
        ASSERT_GE(left, 0) << "a placeholder is drawn";
        EXPECT_LE(static_cast<float>(right - left + 1), box + 1) << k.logged;
    }
}

// Shaped Arabic arrives in display order: its first line is the words at the right end.
TEST(Renderer, RightToLeftTextWrapsFromItsRightEnd) {
    Canvas c;
    // The Canvas is here for SDL_ttf and the resource folder. The font must be closed before the
    // Canvas ends, as its destructor calls TTF_Quit.
    TTF_Font* font = TTF_OpenFont((c.resources.root() + "/" + fonts::Regular).c_str(), 20);
    ASSERT_TRUE(font);
    int one = 0, h = 0;
    TTF_SizeUTF8(font, "bbb aaa", &one, &h);
    // The limit is the measured width of two words and 2 pixels more, so a third word does not
    // fit. Words are taken from the right end, and the leftover ccc goes to the second line.
    EXPECT_EQ(SdlRenderer::rightToLeftLines(font, "ccc bbb aaa", one + 2), "bbb aaa\nccc");
    // Narrower than any word: each gets a line of its own but is not split.
    EXPECT_EQ(SdlRenderer::rightToLeftLines(font, "ccc bbb aaa", 1), "aaa\nbbb\nccc");
    EXPECT_EQ(SdlRenderer::rightToLeftLines(font, "ccc bbb aaa", 1000), "ccc bbb aaa");
    // A text already broken into lines keeps them top down, each wrapped on its own.
    EXPECT_EQ(SdlRenderer::rightToLeftLines(font, "bbb aaa\nddd ccc", 1000), "bbb aaa\nddd ccc");
    // Both given lines are broken up, yet every word of the first comes before those of the
    // second.
    EXPECT_EQ(SdlRenderer::rightToLeftLines(font, "bbb aaa\nddd ccc", 1), "aaa\nbbb\nccc\nddd");
    TTF_CloseFont(font);
}

// Thai marks its word boundaries with zero-width spaces: lines break there as at spaces, and
// the zero-width spaces are never drawn.
TEST(Renderer, LinesBreakAtZeroWidthSpacesWhichAreDropped) {
    Canvas c;
    TTF_Font* font = TTF_OpenFont((c.resources.root() + "/" + fonts::Regular).c_str(), 20);
    ASSERT_TRUE(font);
    const std::string zw = "\u200B";
    int joined = 0, h = 0, word = 0;
    TTF_SizeUTF8(font, "aaabbb", &joined, &h);
    TTF_SizeUTF8(font, "bbbbbb", &word, &h);
    EXPECT_EQ(SdlRenderer::linesAtBreakPoints(font, "aaa" + zw + "bbb ccc", 1), "aaa\nbbb\nccc");
    EXPECT_EQ(SdlRenderer::linesAtBreakPoints(font, "aaa" + zw + "bbb ccc", joined + 2), "aaabbb\nccc");
    EXPECT_EQ(SdlRenderer::linesAtBreakPoints(font, "aaa" + zw + "bbb ccc", 1000), "aaabbb ccc");
    EXPECT_EQ(SdlRenderer::linesAtBreakPoints(font, "aaa " + zw + "bbb\nccc" + zw + "ddd", 1),
              "aaa\nbbb\nccc\nddd");
    EXPECT_EQ(SdlRenderer::widestWord(font, "aaa" + zw + "bbbbbb"), word);
    TTF_CloseFont(font);

    // Drawn on one line, a zero-width space takes no room and leaves no mark.
    std::pair<int, int> drawn[2];
    for (int withBreak = 0; withBreak < 2; ++withBreak) {
        Canvas k;
        Label& l = k.world.create("Natpis").addLabel();
        l.text = withBreak ? "แม็กซ์" + zw + "รัก" : "แม็กซ์รัก";
        l.font = fonts::Thai;
        k.at({0, 0});
        drawn[withBreak] = inkColumns(k, 0, k.surface->h);
    }
    EXPECT_EQ(drawn[0], drawn[1]);
}

// A Thai description in its box wraps between its words in letters of its own size, instead of
// shrinking onto one line.
TEST(Renderer, BoxedThaiTextWrapsBetweenWords) {
    Canvas c;
    auto file = c.resources.loadText("Lokalizacija/OpisLikova/TajlandskiInfo");
    ASSERT_TRUE(file);
    size_t from = file->find("<Tekst>") + 7;
    std::string description = file->substr(from, file->find("</Tekst>") - from);
    Label& l = c.world.create("Natpis").addLabel();
    l.text = description;
    l.font = fonts::Thai;
    l.size = 0.6f;
    l.maxWidth = 6.0f;
    l.fit = {6, 4};
    c.at({0, 0});
    float ppu = c.world.camera().pixelsPerUnit();
    auto [top, bottom] = inkRows(c);
    ASSERT_GE(top, 0);
    EXPECT_GT(static_cast<float>(bottom - top), 0.6f * ppu * 2) << "fewer than three lines";
    auto [left, right] = inkColumns(c, 0, c.surface->h);
    EXPECT_LE(static_cast<float>(right - left + 1), 6 * ppu + 1);
}

}  // namespace
}  // namespace zb

namespace zb {
namespace {

// The window draws only when the draw list changed: everything that changes the picture must
// make draw() draw, and a still world must not.
TEST(Renderer, DrawsExactlyWhenThePictureCanChange) {
    Canvas c;
    auto& box = c.world.create("Box");
    box.addSprite() = Sprite{Sprite::Shape::Rectangle, nullptr, {}, {2, 2}, {255, 0, 0, 255}};
    auto& word = c.world.create("Word");
    word.addLabel().text = "7";
    word.label()->font = fonts::Regular;
    c.world.create("Nothing");  // an object that draws nothing
    EXPECT_TRUE(c.drawer->draw(c.world));
    // Time passes but nothing in the world moves, so there is nothing to draw.
    c.frames(3);
    EXPECT_FALSE(c.drawer->draw(c.world));

    // The first draw must notice the change, and the second must find nothing new, which shows
    // that the renderer remembered the changed state. The changes add up in one world, so their
    // order matters: shown needs hidden before it.
    auto changes = [&](const char* what, auto change) {
        change();
        EXPECT_TRUE(c.drawer->draw(c.world)) << what;
        EXPECT_FALSE(c.drawer->draw(c.world)) << what << ", drawn again";
    };
    // 0.01 units are about a quarter of a pixel. The draw list is compared, not the pixels, so
    // even this counts.
    changes("moved", [&] { box.localPosition.x += 0.01f; });
    changes("recoloured", [&] { box.sprite()->color.g = 40; });
    changes("new text", [&] { word.label()->text = "8"; });
    changes("hidden", [&] { word.setActive(false); });
    changes("shown", [&] { word.setActive(true); });
    changes("reordered", [&] { box.sprite()->order = 3; });
    changes("resized screen", [&] { c.world.camera().setScreenSize({640, 360}); });
    // A playing clip moves the object every frame.
    box.addAnimation().add(
        Clip{"Puls", 1.0f, true, {}, {{Clip::Channel::Scale, {{0, 1}, {0.5f, 1.2f}, {1, 1}}}}});
    box.animation()->play("Puls");
    // The clip advances only with frames(), so the second draw inside changes() finds it standing
    // still.
    changes("animated", [&] { c.frames(5); });
}

// Shapes are filled as runs of rectangles; they must cover exactly the pixels SDL's own
// software triangles cover, so screens look as they did.
TEST(Renderer, ShapeRunsCoverThePixelsOfSoftwareTriangles) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 320, 240, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* triangles = SDL_CreateSoftwareRenderer(surface);
    ASSERT_TRUE(triangles);
    struct Case {
        // In the pill the radius is half the height, so the two corner centres on each side
        // coincide and neighbouring arcs meet in the same point. Such doubled points have to be
        // handled too.
        float cx, cy, w, h, radius, degrees;
    } cases[] = {{160.3f, 120.7f, 172.8f, 108.0f, 24.0f, 0},  // a key of the pad
                 {100.5f, 90.25f, 150.0f, 60.0f, 30.0f, 0},   // a pill
                 {160.0f, 120.0f, 300.0f, 220.0f, 5.0f, 0},   // almost square corners
                 {150.9f, 110.1f, 120.0f, 90.0f, 20.0f, 17},  // turned
                 {-20.6f, 30.2f, 90.0f, 50.0f, 12.0f, 0}};    // off the left edge
    for (const Case& c : cases) {
        std::vector<Vec2> points;
        float hw = c.w / 2, hh = c.h / 2, r = c.radius, rad = c.degrees * 3.14159265f / 180;
        // The centres of the corner arcs, moved in from the box by the radius. They are listed
        // counterclockwise with y up, starting at the top right.
        Vec2 corners[4] = {{hw - r, hh - r}, {-hw + r, hh - r}, {-hw + r, -hh + r}, {hw - r, -hh + r}};
        for (int k = 0; k < 4; ++k)
            for (int i = 0; i <= 8; ++i) {
                // Corner k covers the angles from k to k + 1 quarter turns in 8 steps. For k = 1
                // and i = 4 that is 1.5 quarters, 135 degrees. Nine points a corner give an
                // outline of 36.
                float a = 3.14159265f / 2 * (static_cast<float>(k) + static_cast<float>(i) / 8);
                float x = corners[k].x + r * std::cos(a), y = corners[k].y + r * std::sin(a);
                // Turns the point about the middle and then subtracts its height, because y grows
                // downwards on the surface.
                points.push_back({c.cx + x * std::cos(rad) - y * std::sin(rad), c.cy - (x * std::sin(rad) + y * std::cos(rad))});
            }
        SDL_SetRenderDrawColor(triangles, 0, 0, 0, 255);
        SDL_RenderClear(triangles);
        SDL_Color white{255, 255, 255, 255};
        std::vector<SDL_Vertex> vertices{{{c.cx, c.cy}, white, {0, 0}}};
        for (Vec2 p : points) vertices.push_back({{p.x, p.y}, white, {0, 0}});
        std::vector<int> indices;
        int n = static_cast<int>(points.size());
        // A fan around the centre, which is vertex 0, with the outline from 1 on. The remainder
        // closes it: for i = 35 the triangle is 0, 36, 1.
        for (int i = 0; i < n; ++i) indices.insert(indices.end(), {0, 1 + i, 1 + (i + 1) % n});
        SDL_RenderGeometry(triangles, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
        // SDL collects draw commands, so the surface holds the triangles only after this flush.
        SDL_RenderFlush(triangles);
        std::vector<char> runs(320 * 240, 0);
        // Runs may reach past the surface, as in the last case, which starts about 65 pixels left
        // of it. They are cut to the surface before being marked.
        for (const PixelRect& run : SdlRenderer::convexRuns(points))
            for (int y = std::max(run.y, 0); y < std::min(run.y + run.h, 240); ++y)
                for (int x = std::max(run.x, 0); x < std::min(run.x + run.w, 320); ++x) runs[y * 320 + x] = 1;
        int wrong = 0;
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 320; ++x) {
                Uint32 px = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch)[x];
                // White on black, so the lowest byte alone tells whether a pixel was covered.
                // Pixels that only the runs cover and pixels that only the triangles cover both
                // count as wrong.
                wrong += ((px & 0xFF) != 0) != (runs[y * 320 + x] != 0);
            }
        EXPECT_EQ(wrong, 0) << c.cx << "," << c.cy;
    }
    SDL_DestroyRenderer(triangles);
    SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace zb
