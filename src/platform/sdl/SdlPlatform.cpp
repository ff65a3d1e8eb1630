#include "platform/sdl/SdlPlatform.hpp"

#include <SDL.h>

#include <cstdlib>
#include <SDL_image.h>
#include <SDL_ttf.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "engine/Log.hpp"
#include "engine/World.hpp"
#include "platform/sdl/RendererChoice.hpp"
#include "platform/sdl/SdlRenderer.hpp"

namespace zb {

namespace {

// A phone's browser gives a tab far less memory than a desktop gives the game: the pictures
// kept for a quick return to earlier scenes get room for two screens, at least 24 MB (24 MB at
// 844x390 and a pixel ratio of 3), rather than eight. Those of the scene on show always stay.
void fitBudget(SdlRenderer& drawer) {
#ifdef __EMSCRIPTEN__
    drawer.setBudgetScreens(2, 24u << 20);
#else
    (void)drawer;
#endif
}

}  // namespace

SdlPlatform::SdlPlatform(Log& log) : log_(log) {}

std::unique_ptr<SdlPlatform> SdlPlatform::create(const Options& options, Resources& resources,
                                                 Log& log) {
    std::unique_ptr<SdlPlatform> p(new SdlPlatform(log));
    p->resources_ = &resources;
    if (options.headless) {
        p->surface_ = SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32,
                                                     SDL_PIXELFORMAT_ARGB8888);
        if (p->surface_) p->renderer_ = SDL_CreateSoftwareRenderer(p->surface_);
        p->software_ = true;
    } else {
        // Decided before video starts: the probe, when one is needed, runs in a child process.
        std::string note;
#ifdef __EMSCRIPTEN__
        // The browser draws the canvas with WebGL and knows best: no GPU device or child
        // process to look at, and the window surface would ignore the pixel ratio.
        RendererChoice choice{false, "the browser's WebGL"};
#else
        RendererChoice choice =
            options.renderer ? *options.renderer : chooseRenderer(gatherRendererFacts(options.dataDir, note));
#endif
        if (!note.empty()) log.warning(note);
        SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
        if (choice.software) {
            // Without this SDL shows the window surface through GL, the very cost avoided here.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        }
#if !defined(__EMSCRIPTEN__) && !defined(_WIN32)
        // X's input method would read the whole compose table at start, a quarter of the launch,
        // for a game that takes digits and a few keys; a user's own table is left alone.
        if (!SDL_getenv("XCOMPOSEFILE")) ::setenv("XCOMPOSEFILE", "/dev/null", 0);
#endif
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            log.error(std::string("cannot start video: ") + SDL_GetError());
            return nullptr;
        }
        // With no display SDL falls back to drawing into memory: a game nobody sees, busy for
        // nothing. Only a driver asked for by name (as the tests do) may do that.
        const char* driver = SDL_GetCurrentVideoDriver();
        const char* asked = SDL_getenv("SDL_VIDEODRIVER");
        if (driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0) &&
            !(asked && *asked)) {
            log.error(std::string("no screen to show the game on (SDL found only its \"") + driver + "\" video driver)");
            SDL_Quit();
            return nullptr;
        }
        Uint32 flags = SDL_WINDOW_RESIZABLE;
#ifdef __EMSCRIPTEN__
        // The page sizes the canvas; drawing at the device pixel ratio keeps text sharp on phones.
        flags |= SDL_WINDOW_ALLOW_HIGHDPI;
#endif
        p->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.width, options.height, flags);
        if (!p->window_) {
            log.error(std::string("cannot open a window: ") + SDL_GetError());
            return nullptr;
        }
        SDL_SetWindowMinimumSize(p->window_, 480, 270);
        if (!choice.software)
            p->renderer_ = SDL_CreateRenderer(p->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
#ifdef __EMSCRIPTEN__
        // Without WebGL SDL's window surface has the page's CSS size, only a corner of a canvas
        // at a pixel ratio above 1: draw in memory at the canvas's own size and copy it over.
        if (!p->renderer_) {
            choice = {true, "no WebGL: " + std::string(SDL_GetError())};
            p->canvasSurface_ = true;
            p->fitCanvasSurface();
        }
#endif
        if (!p->renderer_) {
            if (!choice.software) choice = {true, "no accelerated renderer: " + std::string(SDL_GetError())};
            p->renderer_ = SDL_CreateRenderer(p->window_, -1, SDL_RENDERER_SOFTWARE);
        }
        p->software_ = choice.software;
        log.info(std::string("renderer: ") + (choice.software ? "software" : "accelerated") + " (" + choice.reason +
                 ")");
    }
    if (!p->renderer_) {
        log.error(std::string("cannot create a renderer: ") + SDL_GetError());
        return nullptr;
    }
    if (TTF_Init() != 0) log.warning(std::string("text disabled: ") + TTF_GetError());
    IMG_Init(IMG_INIT_PNG);
    p->drawer_ = std::make_unique<SdlRenderer>(p->renderer_, resources, log, p->software_);
    fitBudget(*p->drawer_);
    if (p->surface_) {
        SDL_Surface* surface = p->surface_;
        p->drawer_->setDirectTarget([surface] { return surface; });
    } else if (p->software_) {
        SDL_Window* window = p->window_;
        p->drawer_->setDirectTarget([window] { return SDL_GetWindowSurface(window); });
    }
    return p;
}

SdlPlatform::~SdlPlatform() {
    // Taken down in reverse order of creation: the drawer's textures belong to the renderer, and
    // the renderer draws on the surface or window, so each goes before what it depends on.
    drawer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    TTF_Quit();
    IMG_Quit();
    // Only the windowed path starts video, so a headless platform leaves that subsystem alone.
    if (window_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Vec2 SdlPlatform::screenSize() const {
    if (surface_) return {static_cast<float>(surface_->w), static_cast<float>(surface_->h)};
    int w = 0, h = 0;
    // The output size can exceed the window size on a high-DPI display, which is why
    // toRendererPixels() needs both.
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 SdlPlatform::toRendererPixels(int x, int y) const {
    if (!window_) return {static_cast<float>(x), static_cast<float>(y)};
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    Vec2 out = screenSize();
    // Events use window units, drawing uses output pixels. In a window 960 wide with an output
    // 1920 wide, x = 100 becomes 100 * 1920 / 960 = 200.
    return {x * out.x / ww, y * out.y / wh};
}

void SdlPlatform::fitCanvasSurface() {
#ifdef __EMSCRIPTEN__
    // Drawn by the processor, every pixel costs memory and time: beyond two pixels per CSS pixel
    // (a phone's ratio of 3) the screen is drawn at two and the page stretches it over the
    // canvas, which then has the drawn size (SDL sizes it anew after each resize).
    constexpr double kMostPixelsPerCssPixel = 2.0;
    // clang-format off
    int w = EM_ASM_INT({
        var c = Module.canvas;
        return (window.devicePixelRatio || 1) > $0 ? Math.round(c.clientWidth * $0) : c.width;
    }, kMostPixelsPerCssPixel);
    int h = EM_ASM_INT({
        var c = Module.canvas;
        return (window.devicePixelRatio || 1) > $0 ? Math.round(c.clientHeight * $0) : c.height;
    }, kMostPixelsPerCssPixel);
    // clang-format on
    if (w < 1 || h < 1) return;
    // clang-format off
    auto fitCanvas = [](int cw, int ch) {
        return EM_ASM_INT({
            var c = Module.canvas;
            if (c.width == $0 && c.height == $1) return 0;
            c.width = $0;
            c.height = $1;
            return 1;
        }, cw, ch) != 0;
    };
    // clang-format on
    if (surface_ && surface_->w == w && surface_->h == h) {
        if (fitCanvas(w, h)) needsFullRedraw_ = true;  // a new size clears the canvas
        return;
    }
    // Bytes in the canvas's order, R G B A.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        log_.error(std::string("cannot draw at the canvas's size: ") + SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return;
    }
    // The textures belong to the renderer, so the drawer starts again with the new one.
    bool hadDrawer = drawer_ != nullptr;
    drawer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = surface;
    renderer_ = renderer;
    if (hadDrawer) {
        drawer_ = std::make_unique<SdlRenderer>(renderer_, *resources_, log_, true);
        fitBudget(*drawer_);
        drawer_->setDirectTarget([surface] { return surface; });
    }
    fitCanvas(w, h);
    needsFullRedraw_ = true;
#endif
}

void SdlPlatform::showOnCanvas() {
#ifdef __EMSCRIPTEN__
    // clang-format off
    EM_ASM({
        var canvas = Module.canvas;
        var ctx = Module.zbirkoCanvas2d || (Module.zbirkoCanvas2d = canvas.getContext("2d", {alpha: false}));
        if (!ctx) return;
        // The image is a view of the surface in the heap, not a copy of it (a copy costs as
        // much memory again); a grown heap is a new buffer, so the view is made again.
        var image = Module.zbirkoCanvasImage;
        if (!image || image.width != $1 || image.height != $2 || image.data.buffer !== HEAPU8.buffer ||
            image.data.byteOffset != $0)
            image = Module.zbirkoCanvasImage = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, $0, $1 * $2 * 4), $1, $2);
        ctx.putImageData(image, 0, 0);
    }, surface_->pixels, surface_->w, surface_->h);
    // clang-format on
#endif
}

SdlPlatform::Events SdlPlatform::pumpEvents(Input& input, int waitMs) {
    Events events;
    if (!window_) return events;
    if (canvasSurface_) fitCanvasSurface();
    SDL_Event e;
    if (waitMs > 0) {
        // The wait has read the window's events already: after a timeout nothing is queued.
        if (!SDL_WaitEventTimeout(&e, waitMs)) return events;
        handle(e, input, events);
    }
    while (SDL_PollEvent(&e)) handle(e, input, events);
    return events;
}

void SdlPlatform::handle(const SDL_Event& e, Input& input, Events& events) {
    switch (e.type) {
        case SDL_QUIT: events.quit = true; break;
        case SDL_MOUSEBUTTONDOWN:
            // Touch screens send both finger and mouse events; the mouse ones carry the
            // primary touch, so fingers are left alone.
            if (e.button.button != SDL_BUTTON_LEFT || input.touchHeld) break;
            input.touchBegan = input.touchHeld = true;
            input.touchPoint = toRendererPixels(e.button.x, e.button.y);
            events.input = true;
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT || !input.touchHeld) break;
            input.touchEnded = true;
            input.touchHeld = false;
            input.touchPoint = toRendererPixels(e.button.x, e.button.y);
            events.input = true;
            break;
        case SDL_MOUSEMOTION: {
            if (input.tapQueued()) break;  // a key's tap stays where its button is
            Vec2 p = toRendererPixels(e.motion.x, e.motion.y);
            if (input.touchHeld) input.pointerDeltaX += p.x - input.touchPoint.x;
            if (input.touchHeld || !input.touchEnded) input.touchPoint = p;
            break;
        }
        case SDL_MOUSEWHEEL: {
            // One notch drags sideways by a short stretch; wheel down goes on to the right.
            constexpr float kNotch = 200.0f;
            float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            input.scrollPixels += flip * kNotch * (static_cast<float>(e.wheel.y) - static_cast<float>(e.wheel.x));
            events.input = true;
            break;
        }
        case SDL_KEYUP:
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
                input.backReleased = true;
            else if (e.key.keysym.sym == SDLK_TAB && (e.key.keysym.mod & KMOD_SHIFT))
                input.keysReleased.push_back("Shift+Tab");  // the ring and the fields go back
            else
                input.keysReleased.push_back(SDL_GetKeyName(e.key.keysym.sym));
            events.input = true;
            break;
        case SDL_TEXTINPUT:
            input.typedText += e.text.text;
            events.input = true;
            break;
        case SDL_RENDER_DEVICE_RESET:
            drawer_->clearCaches();  // the textures went with the device
            needsFullRedraw_ = true;
            break;
        case SDL_RENDER_TARGETS_RESET: needsFullRedraw_ = true; break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                if (!background_) events.wentToBackground = true;
                background_ = true;
            } else if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                if (background_) events.cameBack = true;
                background_ = false;
            }
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN)
                needsFullRedraw_ = true;
            break;
        default: break;
    }
}

bool SdlPlatform::draw(const World& world) {
    drawn_ = drawer_->draw(world, needsFullRedraw_);
    // One full repaint answers all the events that asked for it since the last draw.
    needsFullRedraw_ = false;
    return drawn_;
}

void SdlPlatform::present() {
    if (!window_ || !drawn_) return;
    drawn_ = false;
    if (canvasSurface_) {
        showOnCanvas();
        return;
    }
    const auto& rects = drawer_->dirtyRects();
    if (software_ && !drawer_->lastDrawWasFull() && !rects.empty()) {
        std::vector<SDL_Rect> shown;
        for (const auto& r : rects) shown.push_back({r.x, r.y, r.w, r.h});
        if (SDL_UpdateWindowSurfaceRects(window_, shown.data(), static_cast<int>(shown.size())) == 0) return;
    }
    SDL_RenderPresent(renderer_);
}

bool SdlPlatform::screenshot(const std::string& pngPath) {
    bool ok = false;
    if (surface_) {
        ok = IMG_SavePNG(surface_, pngPath.c_str()) == 0;
    } else {
        // A window's picture has to be read back from its renderer at output size, whereas the
        // headless surface above already holds the pixels.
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

bool SdlPlatform::drawToFile(const World& world, Vec2 size, const std::string& pngPath) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y), 32,
                                                         SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
    bool ok = false;
    if (renderer) {
        {
            // A texture belongs to the renderer that made it, so this picture needs a drawer of
            // its own. The inner block ends the drawer's life before its renderer is destroyed.
            SdlRenderer drawer(renderer, *resources_, log_);
            drawer.draw(world);
        }
        ok = IMG_SavePNG(target, pngPath.c_str()) == 0;
        SDL_DestroyRenderer(renderer);
    }
    if (!ok) log_.error("cannot write picture " + pngPath + ": " + SDL_GetError());
    // Freed last, since the renderer draws into it and the PNG is written from it.
    if (target) SDL_FreeSurface(target);
    return ok;
}

}  // namespace zb
