#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/Input.hpp"
#include "engine/Math.hpp"
#include "platform/sdl/RendererChoice.hpp"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
union SDL_Event;

namespace zb {

class Log;
class Resources;
class SdlRenderer;
class World;

// The window (or, headless, an offscreen surface), its events and its drawing.
class SdlPlatform {
public:
    struct Options {
        bool headless = false;
        int width = 1280;
        int height = 720;
        std::string title = "Zbirko";
        std::string dataDir;  // where the GL probe is remembered
        std::optional<RendererChoice> renderer;  // decided already, else decided here
    };
    // What the window reported besides input.
    struct Events {
        bool quit = false;
        bool wentToBackground = false;
        bool cameBack = false;
        bool input = false;  // a touch, a key or text: the game should react at once
    };

    // Returns null (and logs why) when no window or surface can be made.
    static std::unique_ptr<SdlPlatform> create(const Options& options, Resources& resources, Log& log);
    ~SdlPlatform();
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    bool headless() const { return window_ == nullptr; }
    Vec2 screenSize() const;
    // Reads pending window events into this frame's input, first waiting up to `waitMs` for
    // one to arrive.
    Events pumpEvents(Input& input, int waitMs = 0);
    // Draws the frame if its draw list changed (or the window needs it); returns whether it did.
    bool draw(const World& world);
    // Shows what draw() drew: only its rectangles on the software path.
    void present();
    bool softwareRenderer() const { return software_; }
    bool screenshot(const std::string& pngPath);
    // Draws `world` offscreen at `size` pixels (its camera set to match) and writes a PNG.
    bool drawToFile(const World& world, Vec2 size, const std::string& pngPath);
    SdlRenderer& renderer() { return *drawer_; }

private:
    explicit SdlPlatform(Log& log);
    Vec2 toRendererPixels(int x, int y) const;
    void handle(const SDL_Event& e, Input& input, Events& events);
    // The browser without WebGL: keeps surface_ at the canvas's own pixel size.
    void fitCanvasSurface();
    void showOnCanvas();

    Log& log_;
    Resources* resources_ = nullptr;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // headless target, or the canvas's pixels without WebGL
    bool canvasSurface_ = false;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderer> drawer_;
    bool background_ = false;
    bool software_ = false;
    bool needsFullRedraw_ = true;
    bool drawn_ = false;
};

}  // namespace zb
