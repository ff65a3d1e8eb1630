#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/Math.hpp"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace zb {

// Orders keys that hold strings and the same keys holding views of those strings alike, so a
// lookup with views allocates nothing. Both sides are compared as views: comparing tuples of
// different element types is not portable across the compilers we build with.
struct ViewKeyLess {
    using is_transparent = void;
    template <class... A, class... B>
    bool operator()(const std::tuple<A...>& a, const std::tuple<B...>& b) const {
        return views(a) < views(b);
    }

private:
    template <class T>
    static auto view(const T& v) {
        if constexpr (std::is_same_v<T, std::string>) return std::string_view(v);
        else return v;
    }
    template <class... T>
    static auto views(const std::tuple<T...>& t) {
        return std::apply([](const auto&... v) { return std::tuple(view(v)...); }, t);
    }
};

class Camera;
class DrawList;
class GameObject;
class LabelLayout;
class ListPainter;
struct Label;
struct Sprite;
class Log;
class PictureCache;
class Resources;
class SoftwarePath;
class SpriteLayout;
class TextCache;
class World;

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    bool operator==(const PixelRect&) const = default;
};

// Draws the world's sprites and labels in layer order. Each frame becomes a draw list; a frame
// whose list equals the last one is not drawn at all, and with `partialRedraw` only the
// rectangles whose entries changed are drawn again. Pictures are rasterised at exactly the size
// they are drawn and cached across scene loads within a memory budget.
class SdlRenderer {
public:
    static constexpr size_t kDefaultBudgetBytes = 48u << 20;
    static constexpr size_t kBudgetScreens = 8;
    // With a spill folder (PictureLoader::make) pictures let go of come back from a file, so
    // the cache keeps much less: what is drawn, and this much of the rest.
    static constexpr size_t kSpillBudgetBytes = 8u << 20;
    static constexpr size_t kSpillBudgetScreens = 2;
    static constexpr size_t kMaxRemembered = 512;  // pictures remembered a scene, for prefetch()  // the default budget holds at least this many screens

    SdlRenderer(SDL_Renderer* renderer, Resources& resources, Log& log, bool partialRedraw = false);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Builds this frame's draw list and draws what changed; `force` redraws everything (the
    // window was exposed, resized or lost its contents). Returns whether anything was drawn.
    bool draw(const World& world, bool force = false);
    // The screen rectangles the last drawing touched (the whole screen after a full redraw).
    const std::vector<PixelRect>& dirtyRects() const { return dirty_; }
    bool lastDrawWasFull() const { return lastFull_; }

    // Rasterises what the world shows now on the loader pool, and queues what it can show
    // later (inactive objects, other sprite frames) for the background after the first frame.
    // draw() calls it whenever the set of objects has changed.
    void prepare(const World& world);
    // The pictures the world shows now, as the first frame needs them.
    static std::vector<std::tuple<std::string, int, int>> shownPictures(const World& world);
    // Takes pictures rasterised before this renderer existed (key, surface; null: failed).
    void adopt(const std::vector<std::tuple<std::string, int, int>>& keys, const std::vector<SDL_Surface*>& surfaces);
    // Waits until the background has rasterised everything queued.
    void finishBackgroundWork();
    // The pictures made while scene `scene` was shown, in the order they were made.
    std::vector<std::tuple<std::string, int, int>> picturesMadeIn(int scene) const;
    // Queues pictures a later scene will need for the background, behind what this one needs.
    void prefetch(const std::vector<std::tuple<std::string, int, int>>& keys);

    // On the software path: the surface SDL's renderer draws into. Scaled and rotated pictures
    // are then copied straight into it in one pass, which SDL does in several.
    void setDirectTarget(std::function<SDL_Surface*()> target);

    // What the last draw() spent, for the frame probe: rasterising on the main thread (the
    // loader pool included, since the frame waits for it) and the biggest picture it made.
    struct FrameCost {
        double rasterMs = 0;
        int rasterised = 0;
        std::string biggest;  // "file WxH"
        long long biggestPixels = 0;
        int waiting = 0;  // pictures under a covering transition not drawn yet: still being made
    };
    const FrameCost& lastCost() const { return cost_; }

    size_t cachedPictures() const;
    size_t cachedTexts() const;
    size_t pictureBytes() const;
    size_t shownPictureBytes() const;
    size_t textBytes() const;
    void setBudget(size_t bytes);
    // The default budget's rule: `screens` screens of the window, at least `floor` bytes.
    void setBudgetScreens(size_t screens, size_t floor);
    // Whether pictures under a covering transition are made in the background (the default)
    // rather than in the frame that needs them.
    void setDeferUnderCover(bool defer) { deferAllowed_ = defer; }
    void clearCaches();

    // Display-order right-to-left text broken into lines of at most `wrap` pixels. It reads from
    // its right end, so the first line takes the words from the right; each keeps their order.
    static std::string rightToLeftLines(TTF_Font* font, const std::string& s, int wrap);
    // Pixel size a sprite's picture is rasterised at: its drawn size without animation, or
    // the fixed sizes of a nine-slice or a shared frame, within capped().
    static std::pair<int, int> rasterSize(const GameObject& o, const Sprite& s, bool sharedFrame,
                                          const Camera& camera);
    // A drawn size w x h brought within what a screenW x screenH window can show and within
    // the loader's largest side, keeping its proportions.
    static std::pair<int, int> capped(int w, int h, int screenW, int screenH);
    static constexpr double kKeepSizeAbove = 0.75;
    // Text broken into lines of at most `wrap` pixels at its spaces and zero-width spaces, which
    // it drops (a word wider than `wrap` has a line of its own).
    static std::string linesAtBreakPoints(TTF_Font* font, const std::string& s, int wrap);
    static std::vector<PixelRect> convexRuns(const std::vector<Vec2>& outline);
    // Pixel width of the widest word of `s`; zero-width spaces end words as spaces do.
    static int widestWord(TTF_Font* font, const std::string& s);

    struct DrawCommand {
        enum class Kind : std::uint8_t { Copy, Shape };
        Kind kind = Kind::Copy;
        std::uint8_t shape = 0;   // Sprite::Shape of a Kind::Shape
        std::uint8_t flip = 0;
        std::uint8_t additive = 0;
        bool exact = false;       // a 1:1 copy at whole pixels
        std::uint32_t textureId = 0;
        std::uint32_t color = 0;  // colour mod and alpha
        int sx = 0, sy = 0, sw = 0, sh = 0;  // source part; sw = 0: all of the texture
        float x = 0, y = 0, w = 0, h = 0;    // target (shapes: centre and size)
        float rotation = 0, radius = 0;
        // Derived, not compared.
        SDL_Texture* texture = nullptr;
        bool opaque = false;  // an opaque picture at full alpha is copied without blending
        bool clipSafe = false;  // drawn clipped, its pixels are those of the whole
        PixelRect bounds;
        bool sameAs(const DrawCommand& o) const;
    };

private:
    struct Item {
        const GameObject* object;
        bool isLabel;
        int layer;
        int order;
        size_t index;
    };

    void buildList(const World& world);

    SDL_Renderer* renderer_;
    Resources& resources_;
    bool partialRedraw_;
    FrameCost cost_;
    std::uint32_t nextTextureId_ = 1;  // pictures and texts alike
    std::map<std::string, bool> reported_;  // files already reported missing
    std::unique_ptr<SoftwarePath> software_;
    std::unique_ptr<DrawList> list_;
    std::unique_ptr<ListPainter> painter_;
    std::unique_ptr<TextCache> texts_;
    std::unique_ptr<PictureCache> pictures_;
    std::unique_ptr<SpriteLayout> sprites_;
    std::unique_ptr<LabelLayout> labels_;
    std::vector<Item> items_;
    std::vector<PixelRect> dirty_;
    PixelRect screen_, view_, lastScreen_, lastView_;
    bool lastFull_ = false;
    bool drawnOnce_ = false;
    std::uint64_t frame_ = 0;
    size_t preparedObjects_ = 0;
    std::uint64_t preparedGeneration_ = ~std::uint64_t{0};
    bool deferAllowed_ = true;
};

}  // namespace zb
