#pragma once
#include <memory>
#include <string>

#include "engine/Input.hpp"
#include "engine/Math.hpp"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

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
    };
    // What the window reported besides input.
    struct Events {
        bool quit = false;
        bool wentToBackground = false;
        bool cameBack = false;
    };

    // Returns null (and logs why) when no window or surface can be made.
    static std::unique_ptr<SdlPlatform> create(const Options& options, Resources& resources, Log& log);
    ~SdlPlatform();
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    bool headless() const { return window_ == nullptr; }
    Vec2 screenSize() const;
    // Reads pending window events into this frame's input.
    Events pumpEvents(Input& input);
    void draw(const World& world);
    void present();
    bool screenshot(const std::string& pngPath);
    SdlRenderer& renderer() { return *drawer_; }

    static bool openUrl(const std::string& url);

private:
    explicit SdlPlatform(Log& log);
    Vec2 toRendererPixels(int x, int y) const;

    Log& log_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // headless target
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderer> drawer_;
    bool background_ = false;
};

}  // namespace zb
