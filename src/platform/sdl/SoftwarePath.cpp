/*
 * Makes textures whose pixels can be read on the CPU, and copies them scaled, rotated, tinted and
 * blended straight into the surface SDL's software renderer draws into. The callback in target_
 * turns this on: without it makeTexture() gives an ordinary SDL texture, lockedTexture() null and
 * directCopy() false. Streaming textures in ARGB8888 or ABGR8888 tie the methods together, so a
 * format added in one place needs the others to follow. directCopy() makes all its checks before
 * it writes a pixel, so after a false return SDL can still draw the whole command.
 */
#include "platform/sdl/SoftwarePath.hpp"

#include <SDL.h>

#include <cmath>
#include <cstdint>

#include "platform/sdl/PixelMath.hpp"

namespace zb {

using pixel::intersect;
using pixel::kPi;
using pixel::unpack;

bool SoftwarePath::targetTakesCopies() const {
    SDL_Surface* target = target_ ? target_() : nullptr;
    // Both layouts keep red at bit 16 and blue at bit 0, which is how directCopy() packs what it
    // writes; its own check of the target must accept the same two.
    return target && (target->format->format == SDL_PIXELFORMAT_ARGB8888 ||
                      target->format->format == SDL_PIXELFORMAT_RGB888);
}

SDL_Texture* SoftwarePath::makeTexture(SDL_Surface* surface, bool& direct) {
    direct = false;
    if (!target_) return SDL_CreateTextureFromSurface(renderer_, surface);
    // A streaming texture of the software renderer is a surface whose pixels can be read.
    Uint32 format = surface->format->format;
    SDL_Surface* converted = nullptr;
    if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_ABGR8888) {
        // The caller keeps its surface; only this converted copy is freed here. If converting
        // fails, SDL gets the original and `direct` stays false.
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

SDL_Texture* SoftwarePath::lockedTexture(unsigned format, int w, int h, void*& pixels, int& pitch) {
    if (!target_ || (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_ABGR8888)) return nullptr;
    SDL_Texture* texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, w, h);
    // A texture that cannot be locked is destroyed at once, so a non-null result is always locked
    // and belongs to the caller.
    if (texture && SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    return texture;
}

// Nearest-neighbour sampling as SDL's software renderer does, each target pixel computed from
// its own coordinates alone, so a clipped copy matches the unclipped one.
bool SoftwarePath::directCopy(const SdlRenderer::DrawCommand& c, const PixelRect& clip) {
    SDL_Surface* target = target_ ? target_() : nullptr;
    if (!target) return false;
    Uint32 targetFormat = target->format->format;
    if (targetFormat != SDL_PIXELFORMAT_ARGB8888 && targetFormat != SDL_PIXELFORMAT_RGB888) return false;
    Uint32 format = 0;
    int access = 0, tw = 0, th = 0;
    if (SDL_QueryTexture(c.texture, &format, &access, &tw, &th) != 0 || access != SDL_TEXTUREACCESS_STREAMING ||
        (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_ABGR8888))
        return false;
    // The two source formats differ only in where red and blue sit; green at bit 8 and alpha at
    // bit 24 are shared.
    const int redShift = format == SDL_PIXELFORMAT_ARGB8888 ? 16 : 0, blueShift = 16 - redShift;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(c.texture, nullptr, &pixels, &pitch) != 0) return false;
    SDL_RenderFlush(renderer_);  // what SDL has queued goes under this copy

    int sx = c.sw > 0 ? c.sx : 0, sy = c.sw > 0 ? c.sy : 0;
    int sw = c.sw > 0 ? c.sw : tw, sh = c.sw > 0 ? c.sh : th;
    // Clipping to the target's own size as well keeps every write inside its pixels, even if the
    // bounds or clip reach past it.
    PixelRect area = intersect(intersect(c.bounds, clip), {0, 0, target->w, target->h});
    // Target pixels are turned back into the picture's axes, so a positive rotation shows
    // counter-clockwise: at 90 degrees the picture's right side points up.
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
        // Worked example without rotation: 200 source columns drawn 100 wide at x = 10 give kx = 2
        // and cx = 60, so the base is (-59.5 + 50) * 2 = -19. Pixel 10 then reads column -19 + 2 *
        // 10 = 1.
        std::int64_t baseU = fixed((lx0 + c.w / 2.0) * kx), baseV = fixed((ly0 + c.h / 2.0) * ky);
        int from = area.x, to = area.x + area.w;
        // The pixels of this row that land inside the picture form one run.
        auto narrow = [&](std::int64_t base, std::int64_t step, std::int64_t limit) {
            // With no step along the row, the source coordinate is the same for all its pixels, so
            // the row is either kept or emptied, and the division below is avoided.
            if (step == 0) {
                if (base < 0 || base >= limit) to = from;
                return;
            }
            double lo = (0.0 - static_cast<double>(base)) / static_cast<double>(step);
            double hi = (static_cast<double>(limit) - static_cast<double>(base)) / static_cast<double>(step);
            if (step < 0) std::swap(lo, hi);
            // One pixel of slack on each side covers rounding; the test in the loop decides
            // exactly. In the example above lo = 9.5 and hi = 109.5 give 8 up to 111, of which
            // pixels 10 to 109 are drawn.
            from = std::max(from, static_cast<int>(std::floor(lo)) - 1);
            to = std::min(to, static_cast<int>(std::ceil(hi)) + 1);
        };
        narrow(baseU, stepU, limitU);
        narrow(baseV, stepV, limitV);
        for (int px = from; px < to; ++px) {
            std::int64_t u = baseU + stepU * px, v = baseV + stepV * px;
            if (u < 0 || v < 0 || u >= limitU || v >= limitV) continue;
            int iu = static_cast<int>(u >> 16), iv = static_cast<int>(v >> 16);
            // Mirrors within the source part, not the whole texture: with sw = 200, column 1
            // becomes 198.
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
            // An opaque command or a fully opaque pixel needs nothing from the target, so the
            // blending below is skipped.
            if (!blend || a == 255) {
                out[px] = 0xFF000000u | (r << 16) | (g << 8) | b;
                continue;
            }
            Uint32 d = out[px], ia = 255 - a;
            Uint32 dr = (d >> 16) & 255, dg = (d >> 8) & 255, db = d & 255, da = d >> 24;
            dr = (r * a + dr * ia) / 255;
            dg = (g * a + dg * ia) / 255;
            db = (b * a + db * ia) / 255;
            // A target pixel that was opaque stays so: a = 128 over 255 gives 128 + 255 * 127 /
            // 255 = 255.
            da = a + da * ia / 255;
            out[px] = (da << 24) | (dr << 16) | (dg << 8) | db;
        }
    }
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    SDL_UnlockTexture(c.texture);
    return true;
}

}  // namespace zb
