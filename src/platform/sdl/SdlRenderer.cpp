#include "platform/sdl/SdlRenderer.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <atomic>
#include <cstring>
#include <thread>

#include "engine/Log.hpp"
#include "engine/Resources.hpp"
#include "engine/World.hpp"

namespace zb {

namespace {

constexpr float kPi = 3.14159265f;
constexpr std::uint64_t kTextKeepFrames = 240;

int quantise(float px) { return std::max(4, static_cast<int>(std::lround(px / 4.0f)) * 4); }

std::uint32_t pack(Color c) {
    return (std::uint32_t(c.r) << 24) | (std::uint32_t(c.g) << 16) | (std::uint32_t(c.b) << 8) | c.a;
}

bool endsWith(const std::string& s, const char* suffix) {
    size_t n = std::strlen(suffix);
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

Color withAlpha(Color c, float alpha) {
    c.a = static_cast<std::uint8_t>(std::clamp(c.a * alpha, 0.0f, 255.0f));
    return c;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, Resources& resources, Log& log)
    : renderer_(renderer), resources_(resources), log_(log) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() { clearCaches(); }

void SdlRenderer::clearCaches() {
    for (auto& [k, t] : pictures_) SDL_DestroyTexture(t.texture);
    for (auto& [k, t] : texts_) SDL_DestroyTexture(t.texture);
    for (auto& [k, f] : fonts_) TTF_CloseFont(f);
    pictures_.clear();
    texts_.clear();
    fonts_.clear();
    preparedObjects_ = 0;  // the next draw prepares again
}

void SdlRenderer::prepare(const World& world) {
    preparedObjects_ = world.objects().size();
    preparedGeneration_ = resources_.generation();
    float ppu = world.camera().pixelsPerUnit();
    std::vector<PictureKey> missing;
    for (const auto& o : world.objects()) {
        const Sprite* s = o->sprite();
        if (!s || s->shape != Sprite::Shape::Picture) continue;
        Vec2 base = o->lossyScale();
        int w = quantise(std::abs(s->size.x * base.x) * ppu);
        int h = quantise(std::abs(s->size.y * base.y) * ppu);
        if (w < 1 || h < 1) continue;
        auto warm = [&](const AssetRef& asset) {
            if (!asset || asset->file.empty()) return;
            PictureKey key = pictureKey(asset->file, w, h);
            auto it = pictures_.find(key);
            if (it != pictures_.end()) it->second.lastUsed = frame_;
            else if (std::find(missing.begin(), missing.end(), key) == missing.end()) missing.push_back(key);
        };
        if (s->material) warm(s->material->mainTexture);
        for (const AssetRef& frame : s->frames) warm(frame);
    }
    // Rasterising is plain CPU work on surfaces, so it is spread over the cores; textures are
    // made afterwards on this thread, as the renderer requires.
    std::vector<SDL_Surface*> surfaces(missing.size(), nullptr);
    std::atomic<size_t> next{0};
    auto worker = [&] {
        for (size_t i; (i = next++) < missing.size();)
            surfaces[i] = rasterise(std::get<0>(missing[i]), std::get<1>(missing[i]), std::get<2>(missing[i]));
    };
    size_t threads = std::min<size_t>(missing.size(), std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::thread> pool;
    for (size_t t = 1; t < threads; ++t) pool.emplace_back(worker);
    worker();
    for (auto& t : pool) t.join();
    for (size_t i = 0; i < missing.size(); ++i) store(missing[i], surfaces[i]);
}

void SdlRenderer::draw(const World& world) {
    ++frame_;
    if (world.objects().size() != preparedObjects_ || resources_.generation() != preparedGeneration_)
        prepare(world);
    const Camera& camera = world.camera();
    Vec2 screen = camera.screenSize();
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    auto vp = camera.viewport();
    SDL_Rect view{static_cast<int>(screen.x * vp.x), static_cast<int>(screen.y * (1 - vp.y - vp.h)),
                  static_cast<int>(std::ceil(screen.x * vp.w)), static_cast<int>(std::ceil(screen.y * vp.h))};
    SDL_RenderSetClipRect(renderer_, &view);
    SDL_SetRenderDrawColor(renderer_, 250, 246, 235, 255);
    SDL_RenderFillRect(renderer_, &view);

    std::vector<Item> items;
    size_t index = 0;
    for (const auto& o : world.objects()) {
        ++index;
        if (!o->activeInHierarchy()) continue;
        if (o->sprite() && o->sprite()->visible)
            items.push_back({o.get(), false, o->sprite()->layer, o->sprite()->order, index});
        if (o->label() && o->label()->visible && !o->label()->text.empty())
            items.push_back({o.get(), true, o->label()->layer, o->label()->order, index});
    }
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.index != b.index) return a.index < b.index;
        return !a.isLabel && b.isLabel;
    });
    for (const Item& item : items) {
        if (item.isLabel) drawLabel(world, *item.object);
        else drawSprite(world, *item.object);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    evict();
}

void SdlRenderer::drawShape(int shape, Vec2 centre, Vec2 size, float radius, float rotation,
                            Color color) {
    if (color.a == 0 || size.x <= 0 || size.y <= 0) return;
    std::vector<Vec2> outline;
    float hw = size.x / 2, hh = size.y / 2;
    auto shapeKind = static_cast<Sprite::Shape>(shape);
    if (shapeKind == Sprite::Shape::Ellipse) {
        int segments = std::clamp(static_cast<int>(std::max(hw, hh) / 2), 24, 96);
        for (int i = 0; i < segments; ++i) {
            float a = 2 * kPi * i / segments;
            outline.push_back({hw * std::cos(a), hh * std::sin(a)});
        }
    } else if (shapeKind == Sprite::Shape::RoundedRectangle && radius > 0.5f) {
        float r = std::min({radius, hw, hh});
        int segments = std::clamp(static_cast<int>(r / 3), 4, 16);
        Vec2 corners[4] = {{hw - r, hh - r}, {-hw + r, hh - r}, {-hw + r, -hh + r}, {hw - r, -hh + r}};
        for (int c = 0; c < 4; ++c)
            for (int i = 0; i <= segments; ++i) {
                float a = kPi / 2 * c + kPi / 2 * i / segments;
                outline.push_back({corners[c].x + r * std::cos(a), corners[c].y + r * std::sin(a)});
            }
    } else {
        outline = {{hw, hh}, {-hw, hh}, {-hw, -hh}, {hw, -hh}};
    }
    // Screen y grows downwards; rotation is counter-clockwise on screen.
    float rad = rotation * kPi / 180.0f, cs = std::cos(rad), sn = std::sin(rad);
    SDL_Color c{color.r, color.g, color.b, color.a};
    std::vector<SDL_Vertex> vertices;
    vertices.push_back({{centre.x, centre.y}, c, {0, 0}});
    for (Vec2 p : outline) {
        float x = p.x * cs - p.y * sn, y = p.x * sn + p.y * cs;
        vertices.push_back({{centre.x + x, centre.y - y}, c, {0, 0}});
    }
    std::vector<int> indices;
    int n = static_cast<int>(outline.size());
    for (int i = 0; i < n; ++i) {
        indices.push_back(0);
        indices.push_back(1 + i);
        indices.push_back(1 + (i + 1) % n);
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

void SdlRenderer::drawPlaceholder(Vec2 centre, Vec2 size, float rotation, float alpha) {
    drawShape(static_cast<int>(Sprite::Shape::Rectangle), centre, size, 0, rotation,
              withAlpha({214, 214, 224, 255}, alpha));
    drawShape(static_cast<int>(Sprite::Shape::Rectangle), centre, {size.x * 0.8f, size.y * 0.8f}, 0,
              rotation, withAlpha({236, 120, 170, 255}, alpha * 0.5f));
}

SDL_Surface* SdlRenderer::rasterise(const std::string& file, int w, int h) {
    if (!endsWith(file, ".svg")) return IMG_Load(file.c_str());
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    return surface;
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
        entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        entry.w = surface->w;
        entry.h = surface->h;
        SDL_FreeSurface(surface);
    } else if (!reported_[file]) {
        reported_[file] = true;
        log_.warning("cannot load picture " + file);
    }
    auto& stored = pictures_[key] = entry;
    return stored.texture ? &stored : nullptr;
}

SdlRenderer::CachedTexture* SdlRenderer::picture(const std::string& file, int w, int h) {
    PictureKey key = pictureKey(file, w, h);
    auto it = pictures_.find(key);
    if (it != pictures_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture ? &it->second : nullptr;
    }
    return store(key, rasterise(file, w, h));
}

void SdlRenderer::drawSprite(const World& world, const GameObject& o) {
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
            drawShape(static_cast<int>(s.shape), centre, {size.x + ow, size.y + ow},
                      s.cornerRadius * ppu + ow / 2, rotation, withAlpha(s.outlineColor, alpha));
        }
        drawShape(static_cast<int>(s.shape), centre, size, s.cornerRadius * ppu, rotation,
                  withAlpha(s.color, alpha / (s.color.a / 255.0f)));
        if (pose.glow.a > 0)
            drawShape(static_cast<int>(s.shape), centre, size, s.cornerRadius * ppu, rotation,
                      withAlpha(pose.glow, alpha));
        return;
    }

    AssetRef asset = s.material ? s.material->mainTexture : nullptr;
    if (pose.frame >= 0 && pose.frame < static_cast<int>(s.frames.size())) asset = s.frames[pose.frame];
    // Rasterise at the size the object has without its animation, so a pulsing button
    // does not make a new texture every frame.
    Vec2 base = o.lossyScale();
    int w = quantise(std::abs(s.size.x * base.x) * ppu), h = quantise(std::abs(s.size.y * base.y) * ppu);
    CachedTexture* tex = asset && !asset->file.empty() ? picture(asset->file, w, h) : nullptr;
    if (!tex) {
        if (asset && asset->file.empty() && !reported_[asset->path]) {
            reported_[asset->path] = true;
            log_.warning("missing picture " + asset->path + "; drawing a placeholder");
        }
        drawPlaceholder(centre, size, rotation, alpha);
        return;
    }
    Color tint = s.color;
    if (s.material) {
        tint.r = static_cast<std::uint8_t>(tint.r * s.material->tint.r / 255);
        tint.g = static_cast<std::uint8_t>(tint.g * s.material->tint.g / 255);
        tint.b = static_cast<std::uint8_t>(tint.b * s.material->tint.b / 255);
    }
    SDL_FRect dst{centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
    SDL_RendererFlip flip = (s.flipX != (scale.x < 0)) ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    SDL_SetTextureBlendMode(tex->texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(tex->texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(tex->texture, static_cast<std::uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255));
    SDL_RenderCopyExF(renderer_, tex->texture, nullptr, &dst, -rotation, nullptr, flip);
    if (pose.glow.a > 0) {
        SDL_SetTextureBlendMode(tex->texture, SDL_BLENDMODE_ADD);
        SDL_SetTextureColorMod(tex->texture, pose.glow.r, pose.glow.g, pose.glow.b);
        SDL_SetTextureAlphaMod(tex->texture, pose.glow.a);
        SDL_RenderCopyExF(renderer_, tex->texture, nullptr, &dst, -rotation, nullptr, flip);
        SDL_SetTextureBlendMode(tex->texture, SDL_BLENDMODE_BLEND);
    }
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

SdlRenderer::CachedTexture* SdlRenderer::text(const std::string& fontFile, int px,
                                              const std::string& str, Color color, int wrap,
                                              int outline) {
    TextKey key{fontFile, px, str, pack(color), wrap, outline};
    auto it = texts_.find(key);
    if (it != texts_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture ? &it->second : nullptr;
    }
    CachedTexture entry;
    entry.lastUsed = frame_;
    if (TTF_Font* f = font(fontFile, px, outline)) {
        SDL_Color c{color.r, color.g, color.b, color.a};
        SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(f, str.c_str(), c, static_cast<Uint32>(wrap));
        if (surface) {
            entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            entry.w = surface->w;
            entry.h = surface->h;
            SDL_FreeSurface(surface);
        }
    }
    auto& stored = texts_[key] = entry;
    return stored.texture ? &stored : nullptr;
}

void SdlRenderer::drawLabel(const World& world, const GameObject& o) {
    const Label& l = *o.label();
    const Camera& camera = world.camera();
    float ppu = camera.pixelsPerUnit();
    Vec2 base = o.lossyScale();
    Vec2 drawn = o.drawnScale();
    float alpha = o.drawnAlpha() * (l.color.a / 255.0f);
    if (alpha <= 0.001f) return;
    int px = std::max(4, static_cast<int>(std::lround(l.size * std::abs(base.y) * ppu)));
    float stretchX = base.y != 0 ? std::abs(drawn.x / base.y) : 1.0f;
    float stretchY = base.y != 0 ? std::abs(drawn.y / base.y) : 1.0f;
    int wrap = l.maxWidth > 0 ? static_cast<int>(l.maxWidth * ppu * std::abs(base.y) / std::max(0.01f, std::abs(base.x)) ) : 0;

    const std::string& file = fontFile(l.font);
    Color opaque = l.color;
    opaque.a = 255;
    CachedTexture* front = file.empty() ? nullptr : text(file, px, l.text, opaque, wrap, 0);
    Vec2 centre = camera.worldToScreen(o.drawnPosition().xy());
    if (!front) {
        if (!reported_[l.font]) {
            reported_[l.font] = true;
            log_.warning("missing font " + l.font + "; drawing a placeholder");
        }
        float w = std::min<float>(static_cast<float>(l.text.size()), 24.0f) * px * 0.5f * stretchX;
        drawPlaceholder(centre, {w, px * stretchY}, 0, alpha);
        return;
    }
    float w = front->w * stretchX, h = front->h * stretchY;
    float left = centre.x - w / 2;
    if (l.align == Label::Align::Left) left = centre.x;
    if (l.align == Label::Align::Right) left = centre.x - w;
    float top = centre.y - h / 2;
    auto alphaByte = static_cast<std::uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255);
    int outline = static_cast<int>(std::lround(l.outlineWidth * ppu * std::abs(base.y)));
    if (outline > 0 && l.outlineColor.a > 0) {
        Color oc = l.outlineColor;
        oc.a = 255;
        if (CachedTexture* back = text(file, px, l.text, oc, wrap, outline)) {
            float bw = back->w * stretchX, bh = back->h * stretchY;
            SDL_FRect dst{left - (bw - w) / 2, top - (bh - h) / 2, bw, bh};
            SDL_SetTextureAlphaMod(back->texture, static_cast<std::uint8_t>(alphaByte * l.outlineColor.a / 255));
            SDL_RenderCopyF(renderer_, back->texture, nullptr, &dst);
        }
    }
    SDL_FRect dst{left, top, w, h};
    SDL_SetTextureAlphaMod(front->texture, alphaByte);
    SDL_RenderCopyF(renderer_, front->texture, nullptr, &dst);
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
    // After the scene change freed assets, drop the pictures nobody holds any more.
    if (resources_.generation() != resourceGeneration_) {
        resourceGeneration_ = resources_.generation();
        for (auto it = pictures_.begin(); it != pictures_.end();) {
            if (frame_ - it->second.lastUsed > 1) {
                if (it->second.texture) SDL_DestroyTexture(it->second.texture);
                it = pictures_.erase(it);
            } else {
                ++it;
            }
        }
    }
}

}  // namespace zb
