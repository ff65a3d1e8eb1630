/*
 * Turns a world into a sorted draw list each frame and paints it only where it differs from the
 * last one. draw() readies the picture and text caches, has buildList() fill the list through the
 * sprite and label layouts, then compares it with the kept list and hands the changed rectangles
 * to the painter. Those rectangles and the full-draw flag stay behind for SdlPlatform::present().
 * The remaining methods mostly pass calls on to the caches and layout helpers.
 */
#include "platform/sdl/SdlRenderer.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Resources.hpp"
#include "engine/World.hpp"
#include "platform/sdl/DrawList.hpp"
#include "platform/sdl/LabelLayout.hpp"
#include "platform/sdl/ListPainter.hpp"
#include "platform/sdl/PictureCache.hpp"
#include "platform/sdl/PixelMath.hpp"
#include "platform/sdl/SoftwarePath.hpp"
#include "platform/sdl/SpriteLayout.hpp"
#include "platform/sdl/TextCache.hpp"
#include "platform/sdl/TextLayout.hpp"

namespace zb {

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, Resources& resources, Log& log, bool partialRedraw)
    : renderer_(renderer), resources_(resources), partialRedraw_(partialRedraw),
      software_(std::make_unique<SoftwarePath>(renderer)), list_(std::make_unique<DrawList>()),
      painter_(std::make_unique<ListPainter>(renderer, *software_)),
      texts_(std::make_unique<TextCache>(resources, *software_, nextTextureId_)),
      pictures_(std::make_unique<PictureCache>(*software_, nextTextureId_, *list_, log, reported_, cost_)),
      sprites_(std::make_unique<SpriteLayout>(*pictures_, log, reported_)),
      labels_(std::make_unique<LabelLayout>(renderer, *texts_, log, reported_)) {
    // SDL's default draw mode overwrites; blending lets a translucent fill mix with what lies
    // beneath it.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// The caches give their textures back while the renderer that made them still exists.
SdlRenderer::~SdlRenderer() = default;

// SdlPlatform calls this when the render device is reset. Forgetting the last list as well keeps
// the next frame from being compared with one whose textures no longer exist.
void SdlRenderer::clearCaches() {
    pictures_->clear();
    texts_->clear();
    list_->forgetLast();
    drawnOnce_ = false;     // textures are gone: the next frame is drawn in full
    preparedObjects_ = 0;   // and prepared again
}

void SdlRenderer::setDirectTarget(std::function<SDL_Surface*()> target) { software_->setTarget(std::move(target)); }
size_t SdlRenderer::cachedPictures() const { return pictures_->size(); }
size_t SdlRenderer::cachedTexts() const { return texts_->size(); }
size_t SdlRenderer::pictureBytes() const { return pictures_->bytes(); }
size_t SdlRenderer::shownPictureBytes() const { return pictures_->shownBytes(); }
size_t SdlRenderer::textBytes() const { return texts_->bytes(); }
void SdlRenderer::setBudget(size_t bytes) { pictures_->setBudget(bytes); }
void SdlRenderer::setBudgetScreens(size_t screens, size_t floor) { pictures_->setBudgetScreens(screens, floor); }

void SdlRenderer::prepare(const World& world) {
    // newObjects() is told only when the object count differs, so a new resource generation alone
    // prepares again without it.
    if (world.objects().size() != preparedObjects_) pictures_->newObjects();
    preparedObjects_ = world.objects().size();
    preparedGeneration_ = resources_.generation();
    pictures_->prepare(world);
}

// Worked out from the world alone; what this renderer has cached plays no part.
std::vector<std::tuple<std::string, int, int>> SdlRenderer::shownPictures(const World& world) {
    return PictureCache::shownPictures(world);
}

void SdlRenderer::adopt(const std::vector<std::tuple<std::string, int, int>>& keys,
                        const std::vector<SDL_Surface*>& surfaces) {
    pictures_->adopt(keys, surfaces);
}

void SdlRenderer::finishBackgroundWork() { pictures_->finishBackgroundWork(); }

std::vector<std::tuple<std::string, int, int>> SdlRenderer::picturesMadeIn(int scene) const {
    return pictures_->picturesMadeIn(scene);
}

void SdlRenderer::prefetch(const std::vector<std::tuple<std::string, int, int>>& keys) {
    pictures_->prefetch(keys);
}

bool SdlRenderer::draw(const World& world, bool force) {
    ++frame_;
    // Cleared each frame, so the figures cover one draw and do not add up.
    cost_ = {};
    // Pictures may be deferred only while the world is covered, and then only if deferAllowed_ is
    // set.
    pictures_->beginFrame(frame_, world.scene(), deferAllowed_ && world.covered());
    texts_->setFrame(frame_);
    // A changed object count or resource generation calls for a full prepare; any other frame just
    // collects what the background work has finished.
    if (world.objects().size() != preparedObjects_ || resources_.generation() != preparedGeneration_)
        prepare(world);
    else
        pictures_->collectBackground();
    const Camera& camera = world.camera();
    Vec2 screen = camera.screenSize();
    auto vp = camera.viewport();
    screen_ = {0, 0, static_cast<int>(screen.x), static_cast<int>(screen.y)};
    // The viewport's y counts up from the bottom, pixels down from the top: on a 720 high screen y
    // = 0 and h = 0.75 give a top of 180 and a height of 540. Sizes round up, so a fraction of a
    // pixel at the far edge is not lost.
    view_ = {static_cast<int>(screen.x * vp.x), static_cast<int>(screen.y * (1 - vp.y - vp.h)),
             static_cast<int>(std::ceil(screen.x * vp.w)), static_cast<int>(std::ceil(screen.y * vp.h))};
    // Set before buildList(), whose sprite layout works with the same picture cache.
    pictures_->setScreen(screen_);
    buildList(world);

    // A first frame, a new screen size or a moved viewport makes the last list useless for
    // comparison, so everything is painted.
    bool full = force || !drawnOnce_ || screen_ != lastScreen_ || view_ != lastView_;
    bool same = !full && list_->sameAsLast();
    bool drew = false;
    if (!same) {
        if (full || !partialRedraw_) {
            dirty_ = {screen_};
            full = true;
        } else {
            // One rectangle covering the whole screen counts as a full draw, and present() then
            // shows the whole frame.
            dirty_ = list_->changedRects(screen_);
            if (dirty_.size() == 1 && pixel::contains(dirty_[0], screen_)) full = true;
        }
        // Kept only after changedRects() has compared it with the previous list, and before
        // painting, which reads it back through last().
        list_->keep();
        // A list can differ without touching any pixel on screen; it is still kept, but draw()
        // reports that nothing was drawn.
        if (!dirty_.empty()) {
            painter_->paint(dirty_, view_, list_->last());
            drew = true;
        }
        lastFull_ = full;
        lastScreen_ = screen_;
        lastView_ = view_;
        drawnOnce_ = true;
    } else {
        dirty_.clear();
    }
    // Eviction waits until painting is over, so no text goes while the list being painted may need
    // it.
    texts_->evict();
    pictures_->startBackground();  // after the first frame of a scene, what it shows later
    return drew;
}

void SdlRenderer::buildList(const World& world) {
    // Asked anew each frame, since setDirectTarget() can change the target in between.
    list_->begin(software_->targetTakesCopies());
    std::vector<Item>& items = items_;
    items.clear();
    const auto& objects = world.objects();
    for (size_t i : world.activeDrawn()) {
        GameObject* o = objects[i].get();
        size_t index = i + 1;
        if (o->sprite() && o->sprite()->visible)
            items.push_back({o, false, o->sprite()->layer, o->sprite()->order, index});
        // An object can add two items, its sprite and its label, each with its own layer and
        // order; an empty label adds none.
        if (o->label() && o->label()->visible && !o->label()->text.empty())
            items.push_back({o, true, o->label()->layer, o->label()->order, index});
    }
    // Layer decides first, then order, then place in the world: layer 1 order 5 comes before layer
    // 2 order 0. On a full tie an object's label follows its own sprite, so the text lands on top.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.index != b.index) return a.index < b.index;
        return !a.isLabel && b.isLabel;
    });
    for (const Item& item : items) {
        if (item.isLabel) labels_->list(world, *item.object, *list_);
        else sprites_->list(world, *item.object, *list_);
    }
}

// This and the helpers below use no state of the renderer: the result depends only on the
// arguments.
std::string SdlRenderer::rightToLeftLines(TTF_Font* font, const std::string& s, int wrap) {
    return TextLayout::rightToLeftLines(font, s, wrap);
}

std::string SdlRenderer::linesAtBreakPoints(TTF_Font* font, const std::string& s, int wrap) {
    return TextLayout::linesAtBreakPoints(font, s, wrap);
}

int SdlRenderer::widestWord(TTF_Font* font, const std::string& s) { return TextLayout::widestWord(font, s); }

std::pair<int, int> SdlRenderer::rasterSize(const GameObject& o, const Sprite& s, bool sharedFrame,
                                            const Camera& camera) {
    return PictureCache::rasterSize(o, s, sharedFrame, camera);
}

std::pair<int, int> SdlRenderer::capped(int w, int h, int screenW, int screenH) {
    return PictureCache::capped(w, h, screenW, screenH);
}

std::vector<PixelRect> SdlRenderer::convexRuns(const std::vector<Vec2>& outline) {
    return ListPainter::convexRuns(outline);
}

}  // namespace zb
