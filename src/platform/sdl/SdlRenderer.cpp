#include "platform/sdl/SdlRenderer.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <cmath>
#include <cstring>

#include "engine/Log.hpp"
#include "engine/Resources.hpp"
#include "engine/World.hpp"
#include "platform/sdl/PictureLoader.hpp"

namespace zb {

namespace {

constexpr float kPi = 3.14159265f;
constexpr std::uint64_t kTextKeepFrames = 240;
// Entries of the widest-word cache before it starts again (texts change, so it cannot grow for ever).
constexpr std::size_t kWidestKept = 4096;
constexpr size_t kMaxDirtyRects = 12;

std::uint32_t pack(Color c) {
    return (std::uint32_t(c.r) << 24) | (std::uint32_t(c.g) << 16) | (std::uint32_t(c.b) << 8) | c.a;
}

Color unpack(std::uint32_t v) {
    return {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
            static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
}

bool endsWith(const std::string& s, const char* suffix) {
    size_t n = std::strlen(suffix);
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

Color withAlpha(Color c, float alpha) {
    c.a = static_cast<std::uint8_t>(std::clamp(c.a * alpha, 0.0f, 255.0f));
    return c;
}

// Whole pixels of a size, kept where an int can hold it whatever the size came from.
int pixels(float v) {
    if (!(v < 1e7f)) return 10000000;  // also NaN
    return std::max(1, static_cast<int>(std::lround(v)));
}

// A screen coordinate as an int, for sizes that may come from outside.
int screenInt(float v) {
    if (!(v > -1e7f)) return -10000000;
    if (!(v < 1e7f)) return 10000000;
    return static_cast<int>(v);
}

bool intersects(const PixelRect& a, const PixelRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool touches(const PixelRect& a, const PixelRect& b) {
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

bool contains(const PixelRect& outer, const PixelRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

PixelRect unite(const PixelRect& a, const PixelRect& b) {
    int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect intersect(const PixelRect& a, const PixelRect& b) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Overlapping or touching rectangles become one; too many become their union.
void merge(std::vector<PixelRect>& rects) {
    for (bool again = true; again;) {
        again = false;
        for (size_t i = 0; i < rects.size() && !again; ++i)
            for (size_t j = i + 1; j < rects.size(); ++j)
                if (touches(rects[i], rects[j])) {
                    rects[i] = unite(rects[i], rects[j]);
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                    again = true;
                    break;
                }
    }
    if (rects.size() > kMaxDirtyRects) {
        PixelRect all = rects.front();
        for (const auto& r : rects) all = unite(all, r);
        rects = {all};
    }
}

// Pixels a rotated rectangle of size w x h around its centre can touch.
PixelRect boundsOf(float cx, float cy, float w, float h, float rotation) {
    float hw = w / 2, hh = h / 2;
    if (rotation != 0) {
        float rad = rotation * kPi / 180.0f, cs = std::abs(std::cos(rad)), sn = std::abs(std::sin(rad));
        float rw = hw * cs + hh * sn, rh = hw * sn + hh * cs;
        hw = rw;
        hh = rh;
    }
    int x0 = screenInt(std::floor(cx - hw)) - 2, y0 = screenInt(std::floor(cy - hh)) - 2;
    int x1 = screenInt(std::ceil(cx + hw)) + 2, y1 = screenInt(std::ceil(cy + hh)) + 2;
    return {x0, y0, x1 - x0, y1 - y0};
}

SDL_Rect sdl(const PixelRect& r) { return {r.x, r.y, r.w, r.h}; }

// The whole pixels an upright rectangle (centre and size) covers.
PixelRect fillRect(const SdlRenderer::DrawCommand& c) {
    int x0 = static_cast<int>(std::lround(c.x - c.w / 2)), x1 = static_cast<int>(std::lround(c.x + c.w / 2));
    int y0 = static_cast<int>(std::lround(c.y - c.h / 2)), y1 = static_cast<int>(std::lround(c.y + c.h / 2));
    return {x0, y0, x1 - x0, y1 - y0};
}

bool isOpaque(SDL_Surface* surface) {
    if (!surface->format->Amask) return true;
    if (surface->format->BytesPerPixel != 4 || SDL_MUSTLOCK(surface)) return false;
    const Uint32 mask = surface->format->Amask;
    for (int y = 0; y < surface->h; ++y) {
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            if ((row[x] & mask) != mask) return false;
    }
    return true;
}

}  // namespace

namespace {

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

bool SdlRenderer::DrawCommand::sameAs(const DrawCommand& o) const {
    return kind == o.kind && shape == o.shape && flip == o.flip && additive == o.additive && exact == o.exact &&
           textureId == o.textureId && color == o.color && sx == o.sx && sy == o.sy && sw == o.sw && sh == o.sh &&
           x == o.x && y == o.y && w == o.w && h == o.h &&
           rotation == o.rotation && radius == o.radius;
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, Resources& resources, Log& log, bool partialRedraw)
    : renderer_(renderer), resources_(resources), log_(log), partialRedraw_(partialRedraw),
      loader_(std::make_unique<PictureLoader>()) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
    loader_.reset();
    clearCaches();
}

void SdlRenderer::clearCaches() {
    if (loader_) {
        loader_->finish();
        for (auto& [key, surface] : loader_->collect()) SDL_FreeSurface(surface);
    }
    for (auto& [k, t] : pictures_) SDL_DestroyTexture(t.texture);
    for (auto& [k, t] : texts_) SDL_DestroyTexture(t.texture);
    for (auto& [k, f] : fonts_) TTF_CloseFont(f);
    pictures_.clear();
    texts_.clear();
    fonts_.clear();
    pictureBytes_ = 0;
    last_.clear();
    drawnOnce_ = false;     // textures are gone: the next frame is drawn in full
    preparedObjects_ = 0;   // and prepared again
}

void SdlRenderer::prepare(const World& world) {
    auto started = std::chrono::steady_clock::now();
    if (world.objects().size() != preparedObjects_) sceneFrame_ = frame_;
    preparedObjects_ = world.objects().size();
    preparedGeneration_ = resources_.generation();
    collectBackground();
    std::vector<PictureKey> now;
    for (const auto& o : world.objects()) {
        const Sprite* s = o->sprite();
        if (!s || s->shape != Sprite::Shape::Picture) continue;
        bool shown = o->activeInHierarchy() && s->visible;
        Pose pose = o->animationPose();
        AssetRef current = s->material ? s->material->mainTexture : nullptr;
        if (pose.frame >= 0 && pose.frame < static_cast<int>(s->frames.size())) current = s->frames[pose.frame];
        auto warm = [&](const AssetRef& asset, bool needed, bool sharedFrame) {
            if (!asset || asset->file.empty()) return;
            auto [w, h] = rasterSize(*o, *s, sharedFrame, world.camera());
            PictureKey key = pictureKey(asset->file, w, h);
            if (s->prepareFirst) pinned_.insert(key);
            auto it = pictures_.find(key);
            if (it != pictures_.end()) {
                it->second.lastUsed = frame_;
                return;
            }
            if (!needed) {
                if (s->prepareFirst) loader_->queueFirst(key);
                else if (!s->whenShown) loader_->queue(key);
            } else if (defer_) {
                loader_->queueFirst(key);  // made behind the cover, before the rest
            } else if (std::find(now.begin(), now.end(), key) == now.end()) {
                if (loader_->pending(key)) loader_->waitFor(key);
                if (!loader_->pending(key)) now.push_back(key);
            }
        };
        if (s->material) warm(s->material->mainTexture, shown && current == s->material->mainTexture, false);
        for (size_t f = 0; f < s->frames.size(); ++f)
            warm(s->frames[f], shown && s->frames[f] == current, static_cast<int>(f) == s->sharedFrame);
    }
    collectBackground();
    // What is on screen now is rasterised on the loader pool; the rest waits for the first
    // frame to be shown and then goes to the background.
    std::vector<PictureLoader::Key> keys(now.begin(), now.end());
    std::vector<SDL_Surface*> surfaces = PictureLoader::rasteriseAll(keys);
    for (const auto& key : keys) countRasterised(key);
    for (size_t i = 0; i < now.size(); ++i)
        if (pictures_.find(now[i]) == pictures_.end()) store(now[i], surfaces[i]);
        else SDL_FreeSurface(surfaces[i]);
    cost_.rasterMs += msSince(started);
}

std::vector<SdlRenderer::PictureKey> SdlRenderer::shownPictures(const World& world) {
    std::vector<PictureKey> keys;
    for (const auto& o : world.objects()) {
        const Sprite* s = o->sprite();
        if (!s || s->shape != Sprite::Shape::Picture || !o->activeInHierarchy() || !s->visible) continue;
        Pose pose = o->animationPose();
        AssetRef current = s->material ? s->material->mainTexture : nullptr;
        bool sharedFrame = false;
        if (pose.frame >= 0 && pose.frame < static_cast<int>(s->frames.size())) {
            current = s->frames[pose.frame];
            sharedFrame = pose.frame == s->sharedFrame;
        }
        if (!current || current->file.empty()) continue;
        auto [w, h] = rasterSize(*o, *s, sharedFrame, world.camera());
        PictureKey key = pictureKey(current->file, w, h);
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
    }
    return keys;
}

void SdlRenderer::adopt(const std::vector<PictureKey>& keys, const std::vector<SDL_Surface*>& surfaces) {
    for (size_t i = 0; i < keys.size() && i < surfaces.size(); ++i) {
        if (pictures_.find(keys[i]) == pictures_.end()) store(keys[i], surfaces[i]);
        else if (surfaces[i]) SDL_FreeSurface(surfaces[i]);
    }
}

void SdlRenderer::finishBackgroundWork() {
    loader_->finish();
    collectBackground();
}

std::vector<SdlRenderer::PictureKey> SdlRenderer::picturesMadeIn(int scene) const {
    auto it = made_.find(scene);
    return it == made_.end() ? std::vector<PictureKey>{} : it->second;
}

void SdlRenderer::prefetch(const std::vector<PictureKey>& keys) {
    for (const PictureKey& key : keys)
        if (pictures_.find(key) == pictures_.end()) loader_->queue(key);
}

void SdlRenderer::collectBackground() {
    for (auto& [key, surface] : loader_->collect()) {
        if (pictures_.find(key) != pictures_.end()) {
            SDL_FreeSurface(surface);
            continue;
        }
        // Under the cover what arrives is what the screen waits for: it must not make way for
        // the next arrival before it is drawn.
        store(key, surface)->lastUsed = defer_ ? frame_ : sceneFrame_;
    }
}

void SdlRenderer::countRasterised(const PictureKey& key) {
    ++cost_.rasterised;
    long long pixels = static_cast<long long>(std::get<1>(key)) * std::get<2>(key);
    if (pixels >= cost_.biggestPixels) {
        cost_.biggestPixels = pixels;
        cost_.biggest = std::get<0>(key) + " " + std::to_string(std::get<1>(key)) + "x" + std::to_string(std::get<2>(key));
    }
}

bool SdlRenderer::draw(const World& world, bool force) {
    ++frame_;
    cost_ = {};
    scene_ = world.scene();
    defer_ = deferAllowed_ && world.covered();
    if (world.objects().size() != preparedObjects_ || resources_.generation() != preparedGeneration_)
        prepare(world);
    else
        collectBackground();
    const Camera& camera = world.camera();
    Vec2 screen = camera.screenSize();
    auto vp = camera.viewport();
    screen_ = {0, 0, static_cast<int>(screen.x), static_cast<int>(screen.y)};
    view_ = {static_cast<int>(screen.x * vp.x), static_cast<int>(screen.y * (1 - vp.y - vp.h)),
             static_cast<int>(std::ceil(screen.x * vp.w)), static_cast<int>(std::ceil(screen.y * vp.h))};
    SDL_Surface* target = target_ ? target_() : nullptr;
    directTarget_ = target && (target->format->format == SDL_PIXELFORMAT_ARGB8888 ||
                               target->format->format == SDL_PIXELFORMAT_RGB888);
    buildList(world);

    bool full = force || !drawnOnce_ || screen_ != lastScreen_ || view_ != lastView_;
    bool same = !full && list_.size() == last_.size() &&
                std::equal(list_.begin(), list_.end(), last_.begin(),
                           [](const DrawCommand& a, const DrawCommand& b) { return a.sameAs(b); });
    bool drew = false;
    if (!same) {
        if (full || !partialRedraw_) {
            dirty_ = {screen_};
            full = true;
        } else {
            dirty_ = changedRects();
            if (dirty_.size() == 1 && contains(dirty_[0], screen_)) full = true;
        }
        last_.swap(list_);
        if (!dirty_.empty()) {
            paint(dirty_);
            drew = true;
        }
        lastFull_ = full;
        lastScreen_ = screen_;
        lastView_ = view_;
        drawnOnce_ = true;
    } else {
        dirty_.clear();
    }
    evict();
    loader_->start();  // after the first frame of a scene, what it shows later
    return drew;
}

void SdlRenderer::buildList(const World& world) {
    list_.clear();
    std::vector<Item>& items = items_;
    items.clear();
    const auto& objects = world.objects();
    for (size_t i : world.activeDrawn()) {
        GameObject* o = objects[i].get();
        size_t index = i + 1;
        if (o->sprite() && o->sprite()->visible)
            items.push_back({o, false, o->sprite()->layer, o->sprite()->order, index});
        if (o->label() && o->label()->visible && !o->label()->text.empty())
            items.push_back({o, true, o->label()->layer, o->label()->order, index});
    }
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.index != b.index) return a.index < b.index;
        return !a.isLabel && b.isLabel;
    });
    for (const Item& item : items) {
        if (item.isLabel) listLabel(world, *item.object);
        else listSprite(world, *item.object);
    }
}

// Entries of the last list that reappear in the same relative order are unchanged; every
// other entry, old or new, marks its rectangle. Entries that SDL may draw differently when
// clipped (its scaled or rotated copies, its triangles) are always drawn whole.
std::vector<PixelRect> SdlRenderer::changedRects() const {
    std::vector<bool> keptOld(last_.size(), false), keptNew(list_.size(), false);
    size_t from = 0;
    for (size_t n = 0; n < list_.size(); ++n) {
        for (size_t o = from; o < last_.size(); ++o)
            if (list_[n].sameAs(last_[o])) {
                keptOld[o] = keptNew[n] = true;
                from = o + 1;
                break;
            }
    }
    std::vector<PixelRect> rects;
    for (size_t o = 0; o < last_.size(); ++o)
        if (!keptOld[o]) rects.push_back(intersect(last_[o].bounds, screen_));
    for (size_t n = 0; n < list_.size(); ++n)
        if (!keptNew[n]) rects.push_back(intersect(list_[n].bounds, screen_));
    rects.erase(std::remove_if(rects.begin(), rects.end(), [](const PixelRect& r) { return r.empty(); }),
                rects.end());
    merge(rects);
    for (bool grown = true; grown && !rects.empty();) {
        grown = false;
        for (const DrawCommand& c : list_) {
            if (c.clipSafe) continue;
            PixelRect b = intersect(c.bounds, screen_);
            if (b.empty()) continue;
            bool hit = false, inside = false;
            for (const auto& r : rects) {
                if (!intersects(r, b)) continue;
                hit = true;
                if (contains(r, b)) inside = true;
            }
            if (hit && !inside) {
                rects.push_back(b);
                merge(rects);
                grown = true;
            }
        }
    }
    return rects;
}

void SdlRenderer::paint(const std::vector<PixelRect>& rects) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    for (const PixelRect& r : rects) {
        SDL_Rect clip = sdl(r);
        SDL_RenderSetClipRect(renderer_, &clip);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderFillRect(renderer_, &clip);
        PixelRect inView = intersect(r, view_);
        if (inView.empty()) continue;
        SDL_Rect viewClip = sdl(inView);
        SDL_RenderSetClipRect(renderer_, &viewClip);
        SDL_SetRenderDrawColor(renderer_, 250, 246, 235, 255);
        SDL_RenderFillRect(renderer_, &viewClip);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        for (const DrawCommand& c : last_)
            if (intersects(c.bounds, inView)) execute(c, inView);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderFlush(renderer_);
}

void SdlRenderer::execute(const DrawCommand& c, const PixelRect& clip) {
    if (c.kind == DrawCommand::Kind::Shape) {
        executeShape(c);
        return;
    }
    if (!c.exact && !c.additive && directCopy(c, clip)) return;
    Color mod = unpack(c.color);
    SDL_SetTextureBlendMode(c.texture, c.additive ? SDL_BLENDMODE_ADD
                                       : c.opaque ? SDL_BLENDMODE_NONE
                                                  : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(c.texture, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(c.texture, mod.a);
    SDL_Rect part{c.sx, c.sy, c.sw, c.sh};
    const SDL_Rect* source = c.sw > 0 ? &part : nullptr;
    if (c.exact) {
        SDL_Rect dst{static_cast<int>(c.x), static_cast<int>(c.y), static_cast<int>(c.w), static_cast<int>(c.h)};
        SDL_RenderCopy(renderer_, c.texture, source, &dst);
    } else if (c.rotation == 0 && c.flip == SDL_FLIP_NONE) {
        SDL_FRect dst{c.x, c.y, c.w, c.h};
        SDL_RenderCopyF(renderer_, c.texture, source, &dst);
    } else {
        SDL_FRect dst{c.x, c.y, c.w, c.h};
        SDL_RenderCopyExF(renderer_, c.texture, source, &dst, -c.rotation, nullptr,
                          static_cast<SDL_RendererFlip>(c.flip));
    }
}

SDL_Texture* SdlRenderer::makeTexture(SDL_Surface* surface, bool& direct) {
    direct = false;
    if (!target_) return SDL_CreateTextureFromSurface(renderer_, surface);
    // A streaming texture of the software renderer is a surface whose pixels can be read.
    Uint32 format = surface->format->format;
    SDL_Surface* converted = nullptr;
    if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_ABGR8888) {
        converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        if (!converted) return SDL_CreateTextureFromSurface(renderer_, surface);
        surface = converted;
        format = SDL_PIXELFORMAT_ARGB8888;
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h);
    if (texture) {
        SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch);
        direct = true;
    } else {
        texture = SDL_CreateTextureFromSurface(renderer_, surface);
    }
    if (converted) SDL_FreeSurface(converted);
    return texture;
}

// Nearest-neighbour sampling as SDL's software renderer does, each target pixel computed from
// its own coordinates alone, so a clipped copy matches the unclipped one.
bool SdlRenderer::directCopy(const DrawCommand& c, const PixelRect& clip) {
    SDL_Surface* target = target_ ? target_() : nullptr;
    if (!target) return false;
    Uint32 targetFormat = target->format->format;
    if (targetFormat != SDL_PIXELFORMAT_ARGB8888 && targetFormat != SDL_PIXELFORMAT_RGB888) return false;
    Uint32 format = 0;
    int access = 0, tw = 0, th = 0;
    if (SDL_QueryTexture(c.texture, &format, &access, &tw, &th) != 0 || access != SDL_TEXTUREACCESS_STREAMING ||
        (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_ABGR8888))
        return false;
    const int redShift = format == SDL_PIXELFORMAT_ARGB8888 ? 16 : 0, blueShift = 16 - redShift;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(c.texture, nullptr, &pixels, &pitch) != 0) return false;
    SDL_RenderFlush(renderer_);  // what SDL has queued goes under this copy

    int sx = c.sw > 0 ? c.sx : 0, sy = c.sw > 0 ? c.sy : 0;
    int sw = c.sw > 0 ? c.sw : tw, sh = c.sw > 0 ? c.sh : th;
    PixelRect area = intersect(intersect(c.bounds, clip), {0, 0, target->w, target->h});
    float rad = c.rotation * kPi / 180.0f, cs = std::cos(rad), sn = std::sin(rad);
    float cx = c.x + c.w / 2, cy = c.y + c.h / 2;
    float kx = sw / c.w, ky = sh / c.h;
    bool flip = c.flip & SDL_FLIP_HORIZONTAL;
    Color mod = unpack(c.color);
    const bool plain = mod.r == 255 && mod.g == 255 && mod.b == 255;
    const bool blend = !c.opaque;
    if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
    // u and v are linear in the pixel position; in 16.16 fixed point, each pixel's value is the
    // row's base plus px steps, whatever pixel a clipped copy starts at.
    const double du = cs * kx, dv = sn * ky;
    const auto fixed = [](double x) { return static_cast<std::int64_t>(std::floor(x * 65536.0)); };
    const std::int64_t stepU = fixed(du), stepV = fixed(dv);
    const std::int64_t limitU = std::int64_t(sw) << 16, limitV = std::int64_t(sh) << 16;
    for (int py = area.y; py < area.y + area.h; ++py) {
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) + py * target->pitch);
        double dy = py + 0.5 - cy;
        // At px = 0 (centre 0.5): lx = (0.5 - cx) cs - dy sn, ly = (0.5 - cx) sn + dy cs.
        double lx0 = (0.5 - cx) * cs - dy * sn, ly0 = (0.5 - cx) * sn + dy * cs;
        std::int64_t baseU = fixed((lx0 + c.w / 2.0) * kx), baseV = fixed((ly0 + c.h / 2.0) * ky);
        int from = area.x, to = area.x + area.w;
        // The pixels of this row that land inside the picture form one run.
        auto narrow = [&](std::int64_t base, std::int64_t step, std::int64_t limit) {
            if (step == 0) {
                if (base < 0 || base >= limit) to = from;
                return;
            }
            double lo = (0.0 - static_cast<double>(base)) / static_cast<double>(step);
            double hi = (static_cast<double>(limit) - static_cast<double>(base)) / static_cast<double>(step);
            if (step < 0) std::swap(lo, hi);
            from = std::max(from, static_cast<int>(std::floor(lo)) - 1);
            to = std::min(to, static_cast<int>(std::ceil(hi)) + 1);
        };
        narrow(baseU, stepU, limitU);
        narrow(baseV, stepV, limitV);
        for (int px = from; px < to; ++px) {
            std::int64_t u = baseU + stepU * px, v = baseV + stepV * px;
            if (u < 0 || v < 0 || u >= limitU || v >= limitV) continue;
            int iu = static_cast<int>(u >> 16), iv = static_cast<int>(v >> 16);
            if (flip) iu = sw - 1 - iu;
            Uint32 s = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels) + (sy + iv) * pitch)[sx + iu];
            Uint32 a = s >> 24;
            if (a == 0) continue;
            if (mod.a != 255) a = a * mod.a / 255;
            Uint32 r = (s >> redShift) & 255, g = (s >> 8) & 255, b = (s >> blueShift) & 255;
            if (!plain) {
                r = r * mod.r / 255;
                g = g * mod.g / 255;
                b = b * mod.b / 255;
            }
            if (!blend || a == 255) {
                out[px] = 0xFF000000u | (r << 16) | (g << 8) | b;
                continue;
            }
            Uint32 d = out[px], ia = 255 - a;
            Uint32 dr = (d >> 16) & 255, dg = (d >> 8) & 255, db = d & 255, da = d >> 24;
            dr = (r * a + dr * ia) / 255;
            dg = (g * a + dg * ia) / 255;
            db = (b * a + db * ia) / 255;
            da = a + da * ia / 255;
            out[px] = (da << 24) | (dr << 16) | (dg << 8) | db;
        }
    }
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    SDL_UnlockTexture(c.texture);
    return true;
}

void SdlRenderer::listShape(int shape, Vec2 centre, Vec2 size, float radius, float rotation, Color color) {
    if (color.a == 0 || size.x <= 0 || size.y <= 0) return;
    DrawCommand c;
    c.kind = DrawCommand::Kind::Shape;
    c.shape = static_cast<std::uint8_t>(shape);
    c.x = centre.x;
    c.y = centre.y;
    c.w = size.x;
    c.h = size.y;
    c.radius = radius;
    c.rotation = rotation;
    c.color = pack(color);
    c.bounds = boundsOf(centre.x, centre.y, size.x, size.y, rotation == 0 ? 0 : 45);
    // An upright rectangle is filled at whole pixels, the same clipped or not.
    if (static_cast<Sprite::Shape>(shape) == Sprite::Shape::Rectangle && rotation == 0) {
        c.clipSafe = true;
        c.bounds = fillRect(c);
    }
    list_.push_back(c);
}

void SdlRenderer::executeShape(const DrawCommand& c) {
    if (static_cast<Sprite::Shape>(c.shape) == Sprite::Shape::Rectangle && c.rotation == 0) {
        Color color = unpack(c.color);
        SDL_Rect r = sdl(fillRect(c));
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        SDL_RenderFillRect(renderer_, &r);
        return;
    }
    std::vector<Vec2> outline;
    float hw = c.w / 2, hh = c.h / 2;
    auto shapeKind = static_cast<Sprite::Shape>(c.shape);
    if (shapeKind == Sprite::Shape::Ellipse) {
        int segments = std::clamp(static_cast<int>(std::max(hw, hh) / 2), 24, 96);
        for (int i = 0; i < segments; ++i) {
            float a = 2 * kPi * i / segments;
            outline.push_back({hw * std::cos(a), hh * std::sin(a)});
        }
    } else if (shapeKind == Sprite::Shape::RoundedRectangle && c.radius > 0.5f) {
        float r = std::min({c.radius, hw, hh});
        int segments = std::clamp(static_cast<int>(r / 3), 4, 16);
        Vec2 corners[4] = {{hw - r, hh - r}, {-hw + r, hh - r}, {-hw + r, -hh + r}, {hw - r, -hh + r}};
        for (int k = 0; k < 4; ++k)
            for (int i = 0; i <= segments; ++i) {
                float a = kPi / 2 * k + kPi / 2 * i / segments;
                outline.push_back({corners[k].x + r * std::cos(a), corners[k].y + r * std::sin(a)});
            }
    } else {
        outline = {{hw, hh}, {-hw, hh}, {-hw, -hh}, {hw, -hh}};
    }
    // Screen y grows downwards; rotation is counter-clockwise on screen.
    float rad = c.rotation * kPi / 180.0f, cs = std::cos(rad), sn = std::sin(rad);
    std::vector<Vec2> points;
    points.reserve(outline.size());
    for (Vec2 p : outline) points.push_back({c.x + p.x * cs - p.y * sn, c.y - (p.x * sn + p.y * cs)});
    Color color = unpack(c.color);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    std::vector<SDL_Rect> runs;
    for (const PixelRect& r : convexRuns(points)) runs.push_back(sdl(r));
    SDL_RenderFillRects(renderer_, runs.data(), static_cast<int>(runs.size()));
}

// The pixels whose centres lie inside a convex outline, as rectangles: one per run of rows
// that cover the same columns. Software triangles cost about 10 ms for a big rounded panel;
// a few dozen rectangles cost a small part of that.
std::vector<PixelRect> SdlRenderer::convexRuns(const std::vector<Vec2>& outline) {
    std::vector<PixelRect> runs;
    if (outline.size() < 3) return runs;
    // SDL's software triangles cut their corners to whole pixels first; so do these, so that
    // they cover exactly the pixels the triangles did.
    std::vector<Vec2> points;
    for (Vec2 p : outline) points.push_back({static_cast<float>(static_cast<int>(p.x)), static_cast<float>(static_cast<int>(p.y))});
    float top = points[0].y, bottom = points[0].y;
    for (Vec2 p : points) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    const int firstRow = static_cast<int>(std::ceil(top - 0.5f)), lastRow = static_cast<int>(std::ceil(bottom - 0.5f));
    for (int row = firstRow; row < lastRow; ++row) {
        float y = static_cast<float>(row) + 0.5f;
        float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
        for (size_t i = 0; i < points.size(); ++i) {
            Vec2 a = points[i], b = points[(i + 1) % points.size()];
            if ((a.y <= y && y < b.y) || (b.y <= y && y < a.y)) {
                float x = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        if (left > right) continue;
        int from = static_cast<int>(std::ceil(left - 0.5f)), to = static_cast<int>(std::ceil(right - 0.5f));
        if (to <= from) continue;
        if (!runs.empty() && runs.back().x == from && runs.back().w == to - from && runs.back().y + runs.back().h == row)
            ++runs.back().h;
        else
            runs.push_back({from, row, to - from, 1});
    }
    return runs;
}

void SdlRenderer::listPlaceholder(Vec2 centre, Vec2 size, float rotation, float alpha) {
    listShape(static_cast<int>(Sprite::Shape::Rectangle), centre, size, 0, rotation,
              withAlpha({214, 214, 224, 255}, alpha));
    listShape(static_cast<int>(Sprite::Shape::Rectangle), centre, {size.x * 0.8f, size.y * 0.8f}, 0, rotation,
              withAlpha({236, 120, 170, 255}, alpha * 0.5f));
}

void SdlRenderer::listCopy(const CachedTexture& tex, float x, float y, float w, float h, float rotation, int flip,
                           Color mod, std::uint8_t alpha, bool additive, const PixelRect* source) {
    if (alpha == 0 || w <= 0 || h <= 0) return;
    DrawCommand c;
    c.kind = DrawCommand::Kind::Copy;
    c.texture = tex.texture;
    c.textureId = tex.id;
    c.opaque = tex.opaque && alpha == 255 && !additive;
    c.additive = additive ? 1 : 0;
    c.flip = static_cast<std::uint8_t>(flip);
    mod.a = alpha;
    c.color = pack(mod);
    c.rotation = rotation;
    int sourceW = tex.w, sourceH = tex.h;
    if (source) {
        c.sx = source->x;
        c.sy = source->y;
        c.sw = sourceW = source->w;
        c.sh = sourceH = source->h;
        if (source->empty()) return;
    }
    // Drawn at its own size and unrotated, a picture is copied at whole pixels, so drawing a
    // part of the screen again gives the same pixels as drawing all of it.
    if (rotation == 0 && flip == SDL_FLIP_NONE && std::lround(w) == sourceW && std::lround(h) == sourceH) {
        c.exact = true;
        c.x = std::round(x);
        c.y = std::round(y);
        c.w = static_cast<float>(sourceW);
        c.h = static_cast<float>(sourceH);
        c.bounds = {static_cast<int>(c.x), static_cast<int>(c.y), sourceW, sourceH};
        c.clipSafe = true;
    } else {
        c.clipSafe = directTarget_ && tex.direct && !additive;
        c.x = x;
        c.y = y;
        c.w = w;
        c.h = h;
        if (c.clipSafe) {
            // Whole pixels, as SDL's software renderer places copies anyway: a picture that
            // breathes by a fraction of a pixel is then drawn again only when it changes.
            c.x = std::round(x);
            c.y = std::round(y);
            c.w = std::max(1.0f, std::round(w));
            c.h = std::max(1.0f, std::round(h));
            c.rotation = std::round(rotation * 10.0f) / 10.0f;
        }
        c.bounds = boundsOf(c.x + c.w / 2, c.y + c.h / 2, c.w, c.h, c.rotation);
    }
    list_.push_back(c);
}

// Corners copied 1:1, edges and the middle stretched, all at whole pixels so the pieces meet.
void SdlRenderer::listNineSlice(const CachedTexture& tex, const Sprite& s, float x, float y, float w, float h,
                                float animationScale, Color mod, std::uint8_t alpha) {
    int edge = std::clamp(static_cast<int>(std::lround(s.sliceEdge * tex.h)), 1, std::min(tex.w, tex.h) / 2);
    int x0 = static_cast<int>(std::lround(x)), x3 = static_cast<int>(std::lround(x + w));
    int y0 = static_cast<int>(std::lround(y)), y3 = static_cast<int>(std::lround(y + h));
    int drawnEdge = static_cast<int>(std::lround(edge * animationScale));
    int ex = std::min(drawnEdge, (x3 - x0) / 2), ey = std::min(drawnEdge, (y3 - y0) / 2);
    int dx[4] = {x0, x0 + ex, x3 - ex, x3}, dy[4] = {y0, y0 + ey, y3 - ey, y3};
    int sxs[4] = {0, edge, tex.w - edge, tex.w}, sys[4] = {0, edge, tex.h - edge, tex.h};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            PixelRect part{sxs[i], sys[j], sxs[i + 1] - sxs[i], sys[j + 1] - sys[j]};
            listCopy(tex, static_cast<float>(dx[i]), static_cast<float>(dy[j]), static_cast<float>(dx[i + 1] - dx[i]),
                     static_cast<float>(dy[j + 1] - dy[j]), 0, SDL_FLIP_NONE, mod, alpha, false, &part);
        }
}

std::pair<int, int> SdlRenderer::rasterSize(const GameObject& o, const Sprite& s, bool sharedFrame,
                                            const Camera& camera) {
    float ppu = camera.pixelsPerUnit();
    Vec2 screen = camera.screenSize();
    int sw = pixels(screen.x), sh = pixels(screen.y);
    if (sharedFrame && s.sharedFrameSize.x > 0 && s.sharedFrameSize.y > 0)
        return capped(pixels(s.sharedFrameSize.x * ppu), pixels(s.sharedFrameSize.y * ppu), sw, sh);
    // A nine-slice keeps the picture's own proportions: only its height is asked for.
    if (s.sliceEdge > 0 && s.sliceSize > 0)
        return {0, std::min(pixels(s.sliceSize * ppu / s.sliceEdge), PictureLoader::kMaxSide)};
    Vec2 base = o.lossyScale();
    return capped(pixels(std::abs(s.size.x * base.x) * ppu), pixels(std::abs(s.size.y * base.y) * ppu), sw, sh);
}

std::pair<int, int> SdlRenderer::capped(int w, int h, int screenW, int screenH) {
    // Larger than the window both ways, a picture can never show more pixels than the window
    // has in the direction it overflows least: it is made that size and drawn enlarged.
    double k = 1.0;
    if (w > screenW && h > screenH) k = std::max(static_cast<double>(screenW) / w, static_cast<double>(screenH) / h);
    // A background that merely bleeds past the edges stays at its size, copied 1:1.
    if (k > kKeepSizeAbove) k = 1.0;
    k = std::min(k, static_cast<double>(PictureLoader::kMaxSide) / std::max(w, h));
    if (k >= 1.0) return {w, h};
    return {std::clamp(static_cast<int>(std::lround(w * k)), 1, PictureLoader::kMaxSide),
            std::clamp(static_cast<int>(std::lround(h * k)), 1, PictureLoader::kMaxSide)};
}

SdlRenderer::PictureKey SdlRenderer::pictureKey(const std::string& file, int w, int h) {
    bool svg = endsWith(file, ".svg");
    return {file, svg ? w : 0, svg ? h : 0};
}

SdlRenderer::CachedTexture* SdlRenderer::store(const PictureKey& key, SDL_Surface* surface) {
    CachedTexture entry;
    entry.lastUsed = frame_;
    const std::string& file = std::get<0>(key);
    if (surface) {
        std::vector<PictureKey>& made = made_[scene_];
        if (made.size() < kMaxRemembered && std::find(made.begin(), made.end(), key) == made.end()) made.push_back(key);
        entry.opaque = isOpaque(surface);
        entry.texture = makeTexture(surface, entry.direct);
        entry.id = nextTextureId_++;
        entry.w = surface->w;
        entry.h = surface->h;
        SDL_FreeSurface(surface);
        pictureBytes_ += static_cast<size_t>(entry.w) * static_cast<size_t>(entry.h) * 4;
    } else if (!reported_[file]) {
        reported_[file] = true;
        log_.warning("cannot load picture " + file);
    }
    pictures_[key] = entry;
    trimToBudget();
    return &pictures_[key];
}

SdlRenderer::CachedTexture* SdlRenderer::picture(const std::string& file, int w, int h) {
    bool svg = endsWith(file, ".svg");
    auto it = pictures_.find(std::tuple<std::string_view, int, int>(file, svg ? w : 0, svg ? h : 0));
    if (it != pictures_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture ? &it->second : nullptr;
    }
    PictureKey key = pictureKey(file, w, h);
    if (defer_) {
        // Under the cover nothing waits for it: it is drawn once the background has made it.
        loader_->queueFirst(key);
        ++cost_.waiting;
        return nullptr;
    }
    auto started = std::chrono::steady_clock::now();
    if (loader_->waitFor(key)) {
        collectBackground();
        it = pictures_.find(key);
    }
    if (it != pictures_.end()) {
        cost_.rasterMs += msSince(started);
        it->second.lastUsed = frame_;
        return it->second.texture ? &it->second : nullptr;
    }
    SDL_Surface* surface = PictureLoader::rasterise(std::get<0>(key), w, h);
    cost_.rasterMs += msSince(started);
    countRasterised(key);
    CachedTexture* made = store(key, surface);
    return made->texture ? made : nullptr;
}

void SdlRenderer::listSprite(const World& world, const GameObject& o) {
    const Sprite& s = *o.sprite();
    const Camera& camera = world.camera();
    float ppu = camera.pixelsPerUnit();
    Vec3 p = o.drawnPosition();
    Vec2 scale = o.drawnScale();
    Vec2 centre = camera.worldToScreen(p.xy());
    Vec2 size{std::abs(s.size.x * scale.x) * ppu, std::abs(s.size.y * scale.y) * ppu};
    float rotation = o.drawnRotation();
    float alpha = o.drawnAlpha() * (s.color.a / 255.0f);
    Pose pose = o.animationPose();
    if (alpha <= 0.001f || size.x < 0.5f || size.y < 0.5f) return;

    if (s.shape != Sprite::Shape::Picture) {
        if (s.outlineWidth > 0 && s.outlineColor.a > 0) {
            float ow = s.outlineWidth * ppu * 2;
            listShape(static_cast<int>(s.shape), centre, {size.x + ow, size.y + ow}, s.cornerRadius * ppu + ow / 2,
                      rotation, withAlpha(s.outlineColor, alpha));
        }
        listShape(static_cast<int>(s.shape), centre, size, s.cornerRadius * ppu, rotation,
                  withAlpha(s.color, alpha / (s.color.a / 255.0f)));
        if (pose.glow.a > 0)
            listShape(static_cast<int>(s.shape), centre, size, s.cornerRadius * ppu, rotation,
                      withAlpha(pose.glow, alpha));
        return;
    }

    AssetRef asset = s.material ? s.material->mainTexture : nullptr;
    bool sharedFrame = false;
    if (pose.frame >= 0 && pose.frame < static_cast<int>(s.frames.size())) {
        asset = s.frames[pose.frame];
        sharedFrame = pose.frame == s.sharedFrame;
    }
    // Rasterise at the size the object has without its animation, so a pulsing button
    // does not make a new texture every frame.
    Vec2 base = o.lossyScale();
    auto [w, h] = rasterSize(o, s, sharedFrame, camera);
    int waitingBefore = cost_.waiting;
    CachedTexture* tex = asset && !asset->file.empty() ? picture(asset->file, w, h) : nullptr;
    if (!tex && cost_.waiting > waitingBefore) return;  // still being made, under the cover
    if (!tex) {
        if (asset && asset->file.empty() && !reported_[asset->path]) {
            reported_[asset->path] = true;
            log_.warning("missing picture " + asset->path + "; drawing a placeholder");
        }
        listPlaceholder(centre, size, rotation, alpha);
        return;
    }
    Color tint = s.color;
    if (s.material) {
        tint.r = static_cast<std::uint8_t>(tint.r * s.material->tint.r / 255);
        tint.g = static_cast<std::uint8_t>(tint.g * s.material->tint.g / 255);
        tint.b = static_cast<std::uint8_t>(tint.b * s.material->tint.b / 255);
    }
    int flip = (s.flipX != (scale.x < 0)) ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    auto alphaByte = static_cast<std::uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255);
    float x = centre.x - size.x / 2, y = centre.y - size.y / 2;
    if (s.sliceEdge > 0 && s.sliceSize > 0 && rotation == 0 && pose.glow.a == 0) {
        float animationScale = base.y != 0 ? std::abs(scale.y / base.y) : 1.0f;
        listNineSlice(*tex, s, x, y, size.x, size.y, animationScale, tint, alphaByte);
        return;
    }
    listCopy(*tex, x, y, size.x, size.y, rotation, flip, tint, alphaByte, false);
    if (pose.glow.a > 0)
        listCopy(*tex, x, y, size.x, size.y, rotation, flip, pose.glow, pose.glow.a, true);
}

const std::string& SdlRenderer::fontFile(const std::string& resourcePath) {
    auto it = fontFiles_.find(resourcePath);
    if (it != fontFiles_.end()) return it->second;
    return fontFiles_[resourcePath] = resources_.resolve(resourcePath, {".ttf", ".otf"}).value_or("");
}

TTF_Font* SdlRenderer::font(const std::string& file, int px, int outline) {
    auto key = std::make_tuple(file, px, outline);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = nullptr;
    if (!file.empty()) {
        f = TTF_OpenFont(file.c_str(), px);
        if (f && outline > 0) TTF_SetFontOutline(f, outline);
    }
    fonts_[key] = f;
    return f;
}

namespace {

// Shaped Arabic comes in display order: its letters are the Arabic presentation forms.
bool inDisplayOrder(const std::string& s) {
    for (size_t i = 0; i + 1 < s.size(); ++i) {
        auto b0 = static_cast<unsigned char>(s[i]), b1 = static_cast<unsigned char>(s[i + 1]);
        if (b0 == 0xEF && ((b1 >= 0xAD && b1 <= 0xB7) || (b1 >= 0xB9 && b1 <= 0xBB))) return true;
    }
    return false;
}

// A zero-width space marks where a line may break inside a run of letters: Thai writes no
// spaces between words, and SDL_ttf breaks lines only at white space.
constexpr std::string_view kBreakPoint = "\xE2\x80\x8B";

bool hasBreakPoints(const std::string& s) {
    return s.find(kBreakPoint) != std::string::npos;
}

// The end of the word that starts at `start`: the next space, break point or newline.
size_t wordEnd(const std::string& s, size_t start) {
    size_t end = std::min(s.find_first_of(" \n", start), s.find(kBreakPoint, start));
    return end == std::string::npos ? s.size() : end;
}

// No shipped text comes near this many characters. A language file can hold far longer ones
// within its size cap, and the time and memory drawing a text takes grow faster than its length.
constexpr size_t kMaxLabelChars = 2000;
// Many GPUs refuse a texture with a longer side.
constexpr int kMaxTextSide = 16384;

// The first kMaxLabelChars characters of `s` and an ellipsis; "" when `s` is not longer.
std::string cutText(const std::string& s) {
    if (s.size() <= kMaxLabelChars) return {};
    size_t chars = 0;
    for (size_t i = 0; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && chars++ == kMaxLabelChars)
            return s.substr(0, i) + "\u2026";
    return {};
}

size_t characters(const std::string& s) {
    size_t n = 0;
    for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

int widthOf(TTF_Font* font, std::string_view s) {
    std::string text(s);
    int w = 0, h = 0;
    return TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0 ? w : 0;
}

// How many lines SDL_ttf breaks `s` into at `wrap` pixels: at line breaks, at the last space
// before the edge, inside a word wider than a line. Each word is measured once, so long texts
// cost their length, not its square.
int wrappedLines(TTF_Font* font, const std::string& s, int wrap) {
    const int space = widthOf(font, " ");
    int lines = 0;
    for (size_t start = 0;;) {
        size_t end = s.find_first_of("\r\n", start);
        std::string_view para(s.data() + start, (end == std::string::npos ? s.size() : end) - start);
        ++lines;
        int line = -1;  // the width so far; -1 before the first word
        for (size_t from = 0; from <= para.size();) {
            size_t to = std::min(para.find_first_of(" \t", from), para.size());
            if (to > from) {
                int w = widthOf(font, para.substr(from, to - from));
                // A word stays on the line only if the space after it does too.
                bool last = para.find_first_not_of(" \t", to) == std::string_view::npos;
                if (line >= 0 && line + space + w + (last ? 0 : space) <= wrap) {
                    line += space + w;
                } else {
                    if (line >= 0) ++lines;
                    int cuts = w > wrap ? (w - 1) / wrap : 0;
                    lines += cuts;
                    line = w - cuts * wrap;
                }
            }
            from = to + 1;
        }
        if (end == std::string::npos || end + 1 >= s.size()) break;
        start = end + 1;
    }
    return lines;
}

// The size of TTF_RenderUTF8_Blended_Wrapped's surface for `s` at `wrap` (0: break only at
// line breaks), without drawing it.
std::pair<int, int> wrappedSize(TTF_Font* font, const std::string& s, int wrap) {
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0 || w == 0) return {0, 0};
    int lines = 1;
    if (wrap > 0) {
        lines = wrappedLines(font, s, wrap);
        w = lines > 1 ? wrap : std::min(wrap, w);
    } else {
        w = 1;
        for (size_t start = 0;;) {
            size_t end = s.find('\n', start);
            w = std::max(w, widthOf(font, std::string_view(s).substr(start, end == std::string::npos ? end : end - start)));
            if (end == std::string::npos || end + 1 >= s.size()) break;
            ++lines;
            start = end + 1;
        }
    }
    const int skip = TTF_FontLineSkip(font);
    return {w, std::max(h, skip) + skip * (lines - 1)};
}

}  // namespace

std::string SdlRenderer::linesAtBreakPoints(TTF_Font* font, const std::string& s, int wrap) {
    if (size_t nl = s.find('\n'); nl != std::string::npos)
        return linesAtBreakPoints(font, s.substr(0, nl), wrap) + '\n' +
               linesAtBreakPoints(font, s.substr(nl + 1), wrap);
    std::string out, line, gap;
    for (size_t start = 0; start <= s.size();) {
        size_t end = wordEnd(s, start);
        std::string word = s.substr(start, end - start);
        if (!word.empty()) {
            std::string wider = line + gap + word;
            int w = 0, h = 0;
            if (line.empty() || (TTF_SizeUTF8(font, wider.c_str(), &w, &h) == 0 && w <= wrap)) {
                line = line.empty() ? word : wider;
            } else {
                out += line + '\n';
                line = word;
            }
        }
        // A space stays between the words of a line; a break point is never drawn.
        bool space = end < s.size() && s[end] == ' ';
        if (!word.empty() || space) gap = space ? " " : "";
        start = end + (end >= s.size() ? 1 : space ? 1 : kBreakPoint.size());
    }
    return out + line;
}

std::string SdlRenderer::rightToLeftLines(TTF_Font* font, const std::string& s, int wrap) {
    // Lines the text already breaks stay in their order, each wrapped on its own.
    if (size_t nl = s.find('\n'); nl != std::string::npos)
        return rightToLeftLines(font, s.substr(0, nl), wrap) + '\n' + rightToLeftLines(font, s.substr(nl + 1), wrap);
    std::vector<std::string> words;
    size_t start = 0;
    while (start <= s.size()) {
        size_t space = s.find(' ', start);
        if (space == std::string::npos) space = s.size();
        if (space > start) words.push_back(s.substr(start, space - start));
        start = space + 1;
    }
    std::string out;
    size_t end = words.size();
    while (end > 0) {
        size_t begin = end - 1;
        std::string line = words[begin];
        while (begin > 0) {
            std::string wider = words[begin - 1] + " " + line;
            int w = 0, h = 0;
            if (TTF_SizeUTF8(font, wider.c_str(), &w, &h) != 0 || w > wrap) break;
            line = wider;
            --begin;
        }
        if (!out.empty()) out += '\n';
        out += line;
        end = begin;
    }
    return out;
}

int SdlRenderer::widestWord(TTF_Font* font, const std::string& s) {
    int widest = 0;
    size_t start = 0;
    while (start < s.size()) {
        size_t end = wordEnd(s, start);
        if (end > start) {
            int w = 0, h = 0;
            if (TTF_SizeUTF8(font, s.substr(start, end - start).c_str(), &w, &h) == 0)
                widest = std::max(widest, w);
        }
        start = end + (s.compare(end, kBreakPoint.size(), kBreakPoint) == 0 ? kBreakPoint.size() : 1);
    }
    return widest;
}

float SdlRenderer::fitShrink(const GameObject& o, const Label& l, int w, int h, float ppu) {
    if (w <= 0 || h <= 0) return 1.0f;
    Vec2 parent = o.parent() ? o.parent()->lossyScale() : Vec2{1, 1};
    Vec2 own = o.lossyScale();
    // The texture is drawn stretched by the label's scale over its height's.
    float stretch = own.y != 0 ? std::abs(own.x / own.y) : 1.0f;
    float shrink = 1.0f;
    if (l.fit.x > 0) shrink = std::min(shrink, l.fit.x * ppu * std::abs(parent.x) / (w * stretch));
    if (l.fit.y > 0) shrink = std::min(shrink, l.fit.y * ppu * std::abs(parent.y) / h);
    return shrink;
}

SdlRenderer::CachedTexture* SdlRenderer::text(const std::string& fontFile, int px, const std::string& str,
                                              Color color, int wrap, int outline) {
    auto it = texts_.find(std::tuple<std::string_view, int, std::string_view, std::uint32_t, int, int>(
        fontFile, px, str, pack(color), wrap, outline));
    if (it != texts_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture ? &it->second : nullptr;
    }
    TextKey key{fontFile, px, str, pack(color), wrap, outline};
    CachedTexture entry;
    entry.lastUsed = frame_;
    if (TTF_Font* f = font(fontFile, px, outline)) {
        SDL_Color c{color.r, color.g, color.b, color.a};
        SDL_Surface* surface = nullptr;
        SDL_ClearError();  // so a failure below is told by its own cause
        if (wrap > 0 && inDisplayOrder(str)) {
            std::string lines = rightToLeftLines(f, str, wrap);
            TTF_SetFontWrappedAlign(f, TTF_WRAPPED_ALIGN_RIGHT);
            surface = TTF_RenderUTF8_Blended_Wrapped(f, lines.c_str(), c, 0);
            TTF_SetFontWrappedAlign(f, TTF_WRAPPED_ALIGN_LEFT);
        } else if (wrap > 0 && hasBreakPoints(str)) {
            surface = TTF_RenderUTF8_Blended_Wrapped(f, linesAtBreakPoints(f, str, wrap).c_str(), c, 0);
        } else {
            surface = TTF_RenderUTF8_Blended_Wrapped(f, str.c_str(), c, static_cast<Uint32>(wrap));
        }
        if (surface) {
            entry.texture = makeTexture(surface, entry.direct);
            entry.id = nextTextureId_++;
            entry.w = surface->w;
            entry.h = surface->h;
            SDL_FreeSurface(surface);
        }
    }
    auto& stored = texts_[key] = entry;
    return stored.texture ? &stored : nullptr;
}

std::pair<int, int> SdlRenderer::measuredText(const std::string& fontFile, int px, const std::string& str, int wrap) {
    auto it = measured_.find(std::tuple<std::string_view, int, std::string_view, int>(fontFile, px, str, wrap));
    if (it != measured_.end()) return it->second;
    std::pair<int, int> size{0, 0};
    if (TTF_Font* f = font(fontFile, px, 0)) {
        // As text() draws it.
        if (wrap > 0 && inDisplayOrder(str)) size = wrappedSize(f, rightToLeftLines(f, str, wrap), 0);
        else size = wrappedSize(f, str, wrap);
    }
    if (measured_.size() > kWidestKept) measured_.clear();
    measured_.emplace(std::tuple<std::string, int, std::string, int>(fontFile, px, str, wrap), size);
    return size;
}

void SdlRenderer::listLabel(const World& world, const GameObject& o) {
    const Label& l = *o.label();
    const Camera& camera = world.camera();
    float ppu = camera.pixelsPerUnit();
    Vec2 base = o.lossyScale();
    Vec2 drawn = o.drawnScale();
    float alpha = o.drawnAlpha() * (l.color.a / 255.0f);
    if (alpha <= 0.001f || l.text.empty()) return;
    const std::string cut = cutText(l.text);
    const std::string& str = cut.empty() ? l.text : cut;
    if (!cut.empty() && log_.once("long label text"))
        log_.warning("the text of " + o.name() + " has " + std::to_string(characters(l.text)) +
                     " characters; it and any other text that long are drawn up to their first " +
                     std::to_string(kMaxLabelChars));
    int px = std::max(4, static_cast<int>(std::lround(l.size * std::abs(base.y) * ppu)));
    float stretchX = base.y != 0 ? std::abs(drawn.x / base.y) : 1.0f;
    float stretchY = base.y != 0 ? std::abs(drawn.y / base.y) : 1.0f;
    int wrap = l.maxWidth > 0
                   ? static_cast<int>(l.maxWidth * ppu * std::abs(base.y) / std::max(0.01f, std::abs(base.x)))
                   : 0;

    const std::string& file = fontFile(l.font);
    Color opaque = l.color;
    opaque.a = 255;
    // A text with a box wraps inside it, but never inside a word: while a word is wider than
    // the box the text stays on one line and gets smaller.
    bool boxed = wrap > 0 && l.fit.x > 0;
    if (boxed) {
        Vec2 parent = o.parent() ? o.parent()->lossyScale() : Vec2{1, 1};
        float stretch = base.y != 0 ? std::abs(base.x / base.y) : 1.0f;
        int inside = static_cast<int>(l.fit.x * ppu * std::abs(parent.x) / std::max(0.01f, stretch));
        if (inside > 0 && inside < wrap) wrap = inside;
    }
    const int boxWrap = wrap;
    auto wrapAt = [&](int size) {
        if (!boxed) return wrap;
        auto known = widest_.find(std::tuple<std::string_view, int, std::string_view>(file, size, str));
        if (known == widest_.end()) {
            TTF_Font* f = font(file, size, 0);
            if (widest_.size() > kWidestKept) widest_.clear();
            known = widest_.emplace(std::tuple<std::string, int, std::string>(file, size, str),
                                    f ? widestWord(f, str) : 0)
                        .first;
        }
        return known->second > boxWrap ? 0 : boxWrap;
    };
    if (!file.empty()) wrap = wrapAt(px);
    // On one line while that keeps it large enough to read well.
    if (!file.empty() && boxed && wrap > 0) {
        auto [lineW, lineH] = measuredText(file, px, str, 0);
        if (lineW > 0 && fitShrink(o, l, lineW, lineH, ppu) >= kOneLineShrink) {
            boxed = false;
            wrap = 0;
        }
    }
    // Text wider or taller than its box, the screen or a texture is set smaller: the largest
    // size that fits, wrapping at the same width, is found by measuring, and only it is drawn.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    auto side = [](float screen, int texture) {
        int most = texture > 0 ? std::min(texture, kMaxTextSide) : kMaxTextSide;
        return screen >= 1 ? std::min(most, static_cast<int>(screen)) : most;
    };
    const int maxW = side(camera.screenSize().x, info.max_texture_width);
    const int maxH = side(camera.screenSize().y, info.max_texture_height);
    auto fitsAt = [&](int size) {
        auto [tw, th] = measuredText(file, size, str, wrapAt(size));
        return tw <= maxW && th <= maxH && fitShrink(o, l, tw, th, ppu) >= 1.0f;
    };
    if (!file.empty() && px > 4 && !fitsAt(px)) {
        int fits = 4;
        for (int low = 4, high = px - 1; low <= high;) {
            int mid = (low + high) / 2;
            if (fitsAt(mid)) {
                fits = mid;
                low = mid + 1;
            } else {
                high = mid - 1;
            }
        }
        px = fits;
        wrap = wrapAt(px);
    }
    CachedTexture* front = file.empty() ? nullptr : text(file, px, str, opaque, wrap, 0);
    // Where the measure was a little short of the drawn text, smaller steps as drawn.
    for (int tries = 0; front && tries < 4; ++tries) {
        float shrink = fitShrink(o, l, front->w, front->h, ppu);
        if (shrink >= 1.0f || px <= 4) break;
        int next = std::min(px - 1, static_cast<int>(std::floor(static_cast<float>(px) *
                                                                std::max(shrink, 0.88f))));
        px = std::max(4, next);
        wrap = wrapAt(px);
        front = text(file, px, str, opaque, wrap, 0);
    }
    Vec2 centre = camera.worldToScreen(o.drawnPosition().xy());
    if (!front) {
        // Said as it is: a font file that is not there, one that does not open, or a text
        // the font has but that cannot be drawn.
        if (file.empty()) {
            if (!reported_[l.font]) {
                reported_[l.font] = true;
                log_.warning("missing font " + l.font + "; drawing a placeholder");
            }
        } else if (!font(file, px, 0)) {
            if (log_.once("unopened font " + l.font + " " + std::to_string(px)))
                log_.warning("cannot open the font " + l.font + " at " + std::to_string(px) +
                             " px: " + TTF_GetError() + "; drawing a placeholder");
        } else if (log_.once("undrawable text " + o.name())) {
            auto [tw, th] = measuredText(file, px, str, wrap);
            std::string why = SDL_GetError();
            log_.warning("cannot draw the text of " + o.name() + " (" + std::to_string(tw) + " x " +
                         std::to_string(th) + " pixels at " + std::to_string(px) +
                         " px): " + (why.empty() ? "too large" : why) + "; drawing a placeholder");
        }
        // Where the text would have been: inside its box and its wrapping width.
        float w = std::min<float>(static_cast<float>(characters(str)), 24.0f) * px * 0.5f * stretchX;
        float h = px * stretchY;
        Vec2 parent = o.parent() ? o.parent()->lossyScale() : Vec2{1, 1};
        float animatedX = base.x != 0 ? std::abs(drawn.x / base.x) : 1.0f;
        if (l.fit.x > 0) w = std::min(w, l.fit.x * ppu * std::abs(parent.x) * animatedX);
        if (l.fit.y > 0) h = std::min(h, l.fit.y * ppu * std::abs(parent.y) * stretchY);
        if (wrap > 0) w = std::min(w, wrap * stretchX);
        listPlaceholder(centre, {w, h}, 0, alpha);
        return;
    }
    float w = front->w * stretchX, h = front->h * stretchY;
    float left = centre.x - w / 2;
    if (l.align == Label::Align::Left) left = centre.x;
    if (l.align == Label::Align::Right) left = centre.x - w;
    float top = centre.y - h / 2;
    auto alphaByte = static_cast<std::uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255);
    int outline = static_cast<int>(std::lround(l.outlineWidth * ppu * std::abs(base.y)));
    Color white{255, 255, 255, 255};
    if (outline > 0 && l.outlineColor.a > 0) {
        Color oc = l.outlineColor;
        oc.a = 255;
        if (CachedTexture* back = text(file, px, str, oc, wrap, outline)) {
            float bw = back->w * stretchX, bh = back->h * stretchY;
            listCopy(*back, left - (bw - w) / 2, top - (bh - h) / 2, bw, bh, 0, SDL_FLIP_NONE, white,
                     static_cast<std::uint8_t>(alphaByte * l.outlineColor.a / 255), false);
        }
    }
    listCopy(*front, left, top, w, h, 0, SDL_FLIP_NONE, white, alphaByte, false);
}

void SdlRenderer::evict() {
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > kTextKeepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

// Over the budget, the least recently used pictures go first: those of earlier scenes, then
// those of this scene not drawn in this frame. The list of the last frame keeps its own.
size_t SdlRenderer::budget() const {
    // A scene's pictures grow with the window: a larger window gets room for as many screens.
    if (budget_ != kDefaultBudgetBytes) return budget_;
    size_t screenBytes = static_cast<size_t>(std::max(0, screen_.w)) * static_cast<size_t>(std::max(0, screen_.h)) * 4;
    return std::max(budget_, kBudgetScreens * screenBytes);
}

void SdlRenderer::trimToBudget() {
    const size_t budget = this->budget();
    if (pictureBytes_ <= budget) return;
    std::vector<std::pair<std::uint64_t, PictureKey>> candidates;
    for (const auto& [key, t] : pictures_)
        if (t.texture && t.lastUsed < frame_ && !pinned_.count(key)) candidates.push_back({t.lastUsed, key});
    std::sort(candidates.begin(), candidates.end());
    for (const auto& [used, key] : candidates) {
        if (pictureBytes_ <= budget) break;
        auto it = pictures_.find(key);
        bool inLast = false;
        for (const auto& c : last_) inLast = inLast || c.textureId == it->second.id;
        if (inLast) continue;
        pictureBytes_ -= static_cast<size_t>(it->second.w) * static_cast<size_t>(it->second.h) * 4;
        SDL_DestroyTexture(it->second.texture);
        pictures_.erase(it);
    }
}

}  // namespace zb
