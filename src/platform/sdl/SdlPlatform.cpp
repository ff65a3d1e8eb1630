#include "platform/sdl/SdlPlatform.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/Log.hpp"
#include "engine/World.hpp"
#include "platform/sdl/SdlRenderer.hpp"

namespace zb {

SdlPlatform::SdlPlatform(Log& log) : log_(log) {}

std::unique_ptr<SdlPlatform> SdlPlatform::create(const Options& options, Resources& resources,
                                                 Log& log) {
    std::unique_ptr<SdlPlatform> p(new SdlPlatform(log));
    if (TTF_Init() != 0) log.warning(std::string("text disabled: ") + TTF_GetError());
    IMG_Init(IMG_INIT_PNG);
    if (options.headless) {
        p->surface_ = SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32,
                                                     SDL_PIXELFORMAT_ARGB8888);
        if (p->surface_) p->renderer_ = SDL_CreateSoftwareRenderer(p->surface_);
    } else {
        SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            log.error(std::string("cannot start video: ") + SDL_GetError());
            return nullptr;
        }
        p->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.width, options.height, SDL_WINDOW_RESIZABLE);
        if (!p->window_) {
            log.error(std::string("cannot open a window: ") + SDL_GetError());
            return nullptr;
        }
        SDL_SetWindowMinimumSize(p->window_, 480, 270);
        p->renderer_ = SDL_CreateRenderer(p->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!p->renderer_) p->renderer_ = SDL_CreateRenderer(p->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!p->renderer_) {
        log.error(std::string("cannot create a renderer: ") + SDL_GetError());
        return nullptr;
    }
    p->drawer_ = std::make_unique<SdlRenderer>(p->renderer_, resources, log);
    return p;
}

SdlPlatform::~SdlPlatform() {
    drawer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    TTF_Quit();
    IMG_Quit();
    if (window_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Vec2 SdlPlatform::screenSize() const {
    if (surface_) return {static_cast<float>(surface_->w), static_cast<float>(surface_->h)};
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 SdlPlatform::toRendererPixels(int x, int y) const {
    if (!window_) return {static_cast<float>(x), static_cast<float>(y)};
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    Vec2 out = screenSize();
    return {x * out.x / ww, y * out.y / wh};
}

SdlPlatform::Events SdlPlatform::pumpEvents(Input& input) {
    Events events;
    if (!window_) return events;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: events.quit = true; break;
            case SDL_MOUSEBUTTONDOWN:
                // Touch screens send both finger and mouse events; the mouse ones carry the
                // primary touch, so fingers are left alone.
                if (e.button.button != SDL_BUTTON_LEFT || input.touchHeld) break;
                input.touchBegan = input.touchHeld = true;
                input.touchPoint = toRendererPixels(e.button.x, e.button.y);
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button != SDL_BUTTON_LEFT || !input.touchHeld) break;
                input.touchEnded = true;
                input.touchHeld = false;
                input.touchPoint = toRendererPixels(e.button.x, e.button.y);
                break;
            case SDL_MOUSEMOTION: {
                Vec2 p = toRendererPixels(e.motion.x, e.motion.y);
                if (input.touchHeld) input.pointerDeltaX += p.x - input.touchPoint.x;
                if (input.touchHeld || !input.touchEnded) input.touchPoint = p;
                break;
            }
            case SDL_KEYUP:
                if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
                    input.backReleased = true;
                else
                    input.keysReleased.push_back(SDL_GetKeyName(e.key.keysym.sym));
                break;
            case SDL_TEXTINPUT: input.typedText += e.text.text; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    if (!background_) events.wentToBackground = true;
                    background_ = true;
                } else if (e.window.event == SDL_WINDOWEVENT_RESTORED ||
                           e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    if (background_) events.cameBack = true;
                    background_ = false;
                }
                break;
            default: break;
        }
    }
    return events;
}

void SdlPlatform::draw(const World& world) { drawer_->draw(world); }

void SdlPlatform::present() {
    if (window_) SDL_RenderPresent(renderer_);
}

bool SdlPlatform::screenshot(const std::string& pngPath) {
    bool ok = false;
    if (surface_) {
        ok = IMG_SavePNG(surface_, pngPath.c_str()) == 0;
    } else {
        Vec2 size = screenSize();
        SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y), 32,
                                                           SDL_PIXELFORMAT_ARGB8888);
        if (shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0)
            ok = IMG_SavePNG(shot, pngPath.c_str()) == 0;
        if (shot) SDL_FreeSurface(shot);
    }
    if (!ok) log_.error("cannot write screenshot " + pngPath + ": " + SDL_GetError());
    return ok;
}

bool SdlPlatform::openUrl(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

}  // namespace zb
