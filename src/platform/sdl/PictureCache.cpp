#include "platform/sdl/PictureCache.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

#include "engine/Log.hpp"
#include "engine/World.hpp"
#include "platform/sdl/DrawList.hpp"
#include "platform/sdl/PictureLoader.hpp"
#include "platform/sdl/SoftwarePath.hpp"

namespace zb {

namespace {

bool endsWith(const std::string& s, const char* suffix) {
    size_t n = std::strlen(suffix);
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

// Whole pixels of a size, kept where an int can hold it whatever the size came from.
int pixels(float v) {
    if (!(v < 1e7f)) return 10000000;  // also NaN
    return std::max(1, static_cast<int>(std::lround(v)));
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

// Whether any of the sprite can fall within the screen, judged by the circle about its drawn
// position that holds it whatever its rotation. Only decides what is made first: a sprite
// judged off screen that shows all the same is made in the frame that draws it.
bool mayBeOnScreen(const GameObject& o, const Sprite& s, const Camera& camera) {
    Vec3 p = o.drawnPosition();
    Vec2 scale = o.drawnScale();
    float ppu = camera.pixelsPerUnit();
    float w = std::abs(s.size.x * scale.x) * ppu, h = std::abs(s.size.y * scale.y) * ppu;
    float r = std::sqrt(w * w + h * h) / 2;
    Vec2 c = camera.worldToScreen({p.x, p.y});
    Vec2 screen = camera.screenSize();
    return c.x + r >= 0 && c.y + r >= 0 && c.x - r <= screen.x && c.y - r <= screen.y;
}

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

PictureCache::PictureCache(SoftwarePath& software, std::uint32_t& nextTextureId, const DrawList& list, Log& log,
                           std::map<std::string, bool>& reported, SdlRenderer::FrameCost& cost)
    : software_(software), nextTextureId_(nextTextureId), list_(list), log_(log), reported_(reported), cost_(cost),
      loader_(std::make_unique<PictureLoader>()) {}

PictureCache::~PictureCache() {
    loader_.reset();
    clear();
}

void PictureCache::clear() {
    if (loader_) {
        loader_->finish();
        for (auto& [key, surface] : loader_->collect()) SDL_FreeSurface(surface);
    }
    for (auto& [k, t] : pictures_) SDL_DestroyTexture(t.texture);
    pictures_.clear();
    pictureBytes_ = 0;
}

void PictureCache::beginFrame(std::uint64_t frame, int scene, bool defer) {
    frame_ = frame;
    scene_ = scene;
    defer_ = defer;
    // What has not been drawn for a while goes even when nothing new arrives.
    if (frame % kTrimEveryFrames == 0) trimToBudget();
}

void PictureCache::startBackground() { loader_->start(); }

void PictureCache::prepare(const World& world) {
    auto started = std::chrono::steady_clock::now();
    collectBackground();
    std::vector<Key> now;
    for (const auto& o : world.objects()) {
        const Sprite* s = o->sprite();
        if (!s || s->shape != Sprite::Shape::Picture) continue;
        bool shown = o->activeInHierarchy() && s->visible;
        // What is shown off screen (the map's other worlds) is made right after, in the background.
        bool offScreen = shown && !mayBeOnScreen(*o, *s, world.camera());
        Pose pose = o->animationPose();
        AssetRef current = s->material ? s->material->mainTexture : nullptr;
        if (pose.frame >= 0 && pose.frame < static_cast<int>(s->frames.size())) current = s->frames[pose.frame];
        auto warm = [&](const AssetRef& asset, bool needed, bool sharedFrame) {
            if (!asset || asset->file.empty()) return;
            auto [w, h] = rasterSize(*o, *s, sharedFrame, world.camera());
            Key key = pictureKey(asset->file, w, h);
            if (s->prepareFirst) pinned_.insert(key);
            auto it = pictures_.find(key);
            if (it != pictures_.end()) {
                it->second.lastUsed = frame_;
                return;
            }
            if (needed && offScreen) {
                loader_->queueFirst(key);
                return;
            }
            if (!needed) {
                // What the spill folder holds comes back quickly enough when it is shown.
                if (PictureLoader::spilled(key) && !s->prepareFirst) return;
                if (s->prepareFirst) loader_->queueFirst(key);
                else if (!s->whenShown) loader_->queue(key);
            } else if (defer_) {
                loader_->queueFirst(key);  // made behind the cover, before the rest
            } else if (std::find(now.begin(), now.end(), key) == now.end()) {
                // Made here unless the background has it or brings it within a short wait.
                if (!(loader_->pending(key) && loader_->waitFor(key))) now.push_back(key);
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

std::vector<PictureCache::Key> PictureCache::shownPictures(const World& world) {
    std::vector<Key> keys;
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
        Key key = pictureKey(current->file, w, h);
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
    }
    return keys;
}

void PictureCache::adopt(const std::vector<Key>& keys, const std::vector<SDL_Surface*>& surfaces) {
    for (size_t i = 0; i < keys.size() && i < surfaces.size(); ++i) {
        if (pictures_.find(keys[i]) == pictures_.end()) store(keys[i], surfaces[i]);
        else if (surfaces[i]) SDL_FreeSurface(surfaces[i]);
    }
}

void PictureCache::finishBackgroundWork() {
    loader_->finish();
    collectBackground();
}

std::vector<PictureCache::Key> PictureCache::picturesMadeIn(int scene) const {
    auto it = made_.find(scene);
    return it == made_.end() ? std::vector<Key>{} : it->second;
}

void PictureCache::prefetch(const std::vector<Key>& keys) {
    for (const Key& key : keys)
        if (pictures_.find(key) == pictures_.end() && !PictureLoader::spilled(key)) loader_->queue(key);
}

void PictureCache::collectBackground() {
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

void PictureCache::countRasterised(const Key& key) {
    ++cost_.rasterised;
    long long pixels = static_cast<long long>(std::get<1>(key)) * std::get<2>(key);
    if (pixels >= cost_.biggestPixels) {
        cost_.biggestPixels = pixels;
        cost_.biggest = std::get<0>(key) + " " + std::to_string(std::get<1>(key)) + "x" + std::to_string(std::get<2>(key));
    }
}

std::pair<int, int> PictureCache::rasterSize(const GameObject& o, const Sprite& s, bool sharedFrame,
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

std::pair<int, int> PictureCache::capped(int w, int h, int screenW, int screenH) {
    // Larger than the window both ways, a picture can never show more pixels than the window
    // has in the direction it overflows least: it is made that size and drawn enlarged.
    double k = 1.0;
    if (w > screenW && h > screenH) k = std::max(static_cast<double>(screenW) / w, static_cast<double>(screenH) / h);
    // A background that merely bleeds past the edges stays at its size, copied 1:1.
    if (k > SdlRenderer::kKeepSizeAbove) k = 1.0;
    k = std::min(k, static_cast<double>(PictureLoader::kMaxSide) / std::max(w, h));
    if (k >= 1.0) return {w, h};
    return {std::clamp(static_cast<int>(std::lround(w * k)), 1, PictureLoader::kMaxSide),
            std::clamp(static_cast<int>(std::lround(h * k)), 1, PictureLoader::kMaxSide)};
}

PictureCache::Key PictureCache::pictureKey(const std::string& file, int w, int h) {
    bool svg = endsWith(file, ".svg");
    return {file, svg ? w : 0, svg ? h : 0};
}

CachedTexture* PictureCache::takeSpilled(const Key& key) {
    // Read straight into the texture: a screen-sized picture is not copied a second time.
    SDL_Texture* texture = nullptr;
    void* pixels = nullptr;
    int w = 0, h = 0, pitch = 0;
    unsigned format = 0;
    bool ok = PictureLoader::takeSpilled(key, [&](int cw, int ch, unsigned cf, int& p) -> void* {
        w = cw;
        h = ch;
        format = cf;
        texture = software_.lockedTexture(cf, cw, ch, pixels, pitch);
        p = pitch;
        return texture ? pixels : nullptr;
    });
    if (!texture) return nullptr;
    bool opaque = false;
    if (ok)
        if (SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, pitch, format)) {
            opaque = isOpaque(view);
            SDL_FreeSurface(view);
        }
    SDL_UnlockTexture(texture);
    if (!ok) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    CachedTexture entry;
    entry.lastUsed = frame_;
    entry.texture = texture;
    entry.direct = true;
    entry.opaque = opaque;
    entry.id = nextTextureId_++;
    entry.w = w;
    entry.h = h;
    remember(key);
    pictureBytes_ += static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
    pictures_[key] = entry;
    trimToBudget();
    return &pictures_[key];
}

void PictureCache::remember(const Key& key) {
    std::vector<Key>& made = made_[scene_];
    if (made.size() < SdlRenderer::kMaxRemembered && std::find(made.begin(), made.end(), key) == made.end()) made.push_back(key);
}

CachedTexture* PictureCache::store(const Key& key, SDL_Surface* surface) {
    CachedTexture entry;
    entry.lastUsed = frame_;
    const std::string& file = std::get<0>(key);
    if (surface) {
        remember(key);
        entry.opaque = isOpaque(surface);
        entry.texture = software_.makeTexture(surface, entry.direct);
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

CachedTexture* PictureCache::picture(const std::string& file, int w, int h) {
    bool svg = endsWith(file, ".svg");
    auto it = pictures_.find(std::tuple<std::string_view, int, int>(file, svg ? w : 0, svg ? h : 0));
    if (it != pictures_.end()) {
        it->second.lastUsed = it->second.lastDrawn = frame_;
        return it->second.texture ? &it->second : nullptr;
    }
    Key key = pictureKey(file, w, h);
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
        it->second.lastUsed = it->second.lastDrawn = frame_;
        return it->second.texture ? &it->second : nullptr;
    }
    if (PictureLoader::spilled(key))
        if (CachedTexture* back = takeSpilled(key)) {
            cost_.rasterMs += msSince(started);
            back->lastDrawn = frame_;
            return back;
        }
    SDL_Surface* surface = PictureLoader::make(std::get<0>(key), w, h);
    cost_.rasterMs += msSince(started);
    countRasterised(key);
    CachedTexture* made = store(key, surface);
    made->lastDrawn = frame_;
    return made->texture ? made : nullptr;
}

// Over the budget, the least recently used pictures go first: those of earlier scenes, then
// those of this scene not drawn in this frame. The list of the last frame keeps its own.
size_t PictureCache::shownBytes() const {
    size_t sum = 0;
    for (const auto& [key, t] : pictures_)
        if (t.texture && t.lastUsed == frame_) sum += static_cast<size_t>(t.w) * static_cast<size_t>(t.h) * 4;
    return sum;
}

size_t PictureCache::budget() const {
    // A scene's pictures grow with the window: a larger window gets room for as many screens.
    if (budget_ != SdlRenderer::kDefaultBudgetBytes) return budget_;
    size_t screenBytes = static_cast<size_t>(std::max(0, screen_.w)) * static_cast<size_t>(std::max(0, screen_.h)) * 4;
    if (PictureLoader::spilling())
        return std::max(SdlRenderer::kSpillBudgetBytes, SdlRenderer::kSpillBudgetScreens * screenBytes);
    return std::max(budgetFloor_, budgetScreens_ * screenBytes);
}

void PictureCache::trimToBudget() {
    const size_t budget = this->budget();
    if (pictureBytes_ <= budget) return;
    // Pictures with a copy in the spill folder go first: they come back by reading a file. The
    // others, which would have to be rasterised again, only when the cache is far over.
    // What was drawn in the last two seconds (an animation's other frames) stays unless the
    // cache is far over.
    constexpr size_t kCostlyOver = 2;
    constexpr std::uint64_t kRecentFrames = 120;
    const bool spilling = PictureLoader::spilling();
    std::vector<std::tuple<bool, std::uint64_t, Key>> candidates;
    for (const auto& [key, t] : pictures_) {
        if (!t.texture || t.lastUsed >= frame_ || pinned_.count(key)) continue;
        bool costly = spilling && (!PictureLoader::spilled(key) || t.lastDrawn + kRecentFrames >= frame_);
        candidates.push_back({costly, t.lastUsed, key});
    }
    std::sort(candidates.begin(), candidates.end());
    for (const auto& [costly, used, key] : candidates) {
        if (pictureBytes_ <= budget || (costly && pictureBytes_ <= kCostlyOver * budget)) break;
        auto it = pictures_.find(key);
        if (list_.lastUses(it->second.id)) continue;
        pictureBytes_ -= static_cast<size_t>(it->second.w) * static_cast<size_t>(it->second.h) * 4;
        SDL_DestroyTexture(it->second.texture);
        pictures_.erase(it);
    }
}

}  // namespace zb
