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
class GameObject;
struct Label;
struct Sprite;
class Log;
class PictureLoader;
class Resources;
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
    void setDirectTarget(std::function<SDL_Surface*()> target) { target_ = std::move(target); }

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

    size_t cachedPictures() const { return pictures_.size(); }
    size_t cachedTexts() const { return texts_.size(); }
    size_t pictureBytes() const { return pictureBytes_; }
    void setBudget(size_t bytes) { budget_ = bytes; }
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
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        std::uint32_t id = 0;
        int w = 0, h = 0;
        bool opaque = false;
        bool direct = false;  // readable, for directCopy()
        std::uint64_t lastUsed = 0;
    };
    using PictureKey = std::tuple<std::string, int, int>;
    using TextKey = std::tuple<std::string, int, std::string, std::uint32_t, int, int>;

    void buildList(const World& world);
    void listSprite(const World& world, const GameObject& o);
    void listLabel(const World& world, const GameObject& o);
    // A boxed text stays on one line unless that shrinks it below this.
    static constexpr float kOneLineShrink = 0.72f;
    // How much smaller than `px` a w x h text must be set to stay inside its label's box.
    static float fitShrink(const GameObject& o, const Label& l, int w, int h, float ppu);
    void listShape(int shape, Vec2 centre, Vec2 size, float radius, float rotation, Color color);
    void listPlaceholder(Vec2 centre, Vec2 size, float rotation, float alpha);
    void listCopy(const CachedTexture& tex, float x, float y, float w, float h, float rotation, int flip,
                  Color mod, std::uint8_t alpha, bool additive, const PixelRect* source = nullptr);
    void listNineSlice(const CachedTexture& tex, const Sprite& s, float x, float y, float w, float h,
                       float animationScale, Color mod, std::uint8_t alpha);

    std::vector<PixelRect> changedRects() const;
    void paint(const std::vector<PixelRect>& rects);
    void execute(const DrawCommand& c, const PixelRect& clip);
    bool directCopy(const DrawCommand& c, const PixelRect& clip);
    SDL_Texture* makeTexture(SDL_Surface* surface, bool& direct);
    void executeShape(const DrawCommand& c);

    CachedTexture* picture(const std::string& file, int w, int h);
    static PictureKey pictureKey(const std::string& file, int w, int h);
    CachedTexture* store(const PictureKey& key, SDL_Surface* surface);
    void countRasterised(const PictureKey& key);
    void collectBackground();
    CachedTexture* text(const std::string& font, int px, const std::string& text, Color color,
                        int wrap, int outline);
    // The pixel size text() draws a text at, found by measuring alone; {0, 0} when nothing
    // would be drawn.
    std::pair<int, int> measuredText(const std::string& font, int px, const std::string& text, int wrap);
    TTF_Font* font(const std::string& file, int px, int outline);
    const std::string& fontFile(const std::string& resourcePath);
    void evict();
    void trimToBudget();
    size_t budget() const;

    SDL_Renderer* renderer_;
    Resources& resources_;
    Log& log_;
    bool partialRedraw_;
    std::unique_ptr<PictureLoader> loader_;
    std::function<SDL_Surface*()> target_;
    bool directTarget_ = false;  // this frame's target takes directCopy()
    // Looked up every frame with views of the caller's strings, so a lookup allocates nothing.
    std::map<PictureKey, CachedTexture, ViewKeyLess> pictures_;
    std::map<TextKey, CachedTexture, ViewKeyLess> texts_;
    std::vector<Item> items_;
    std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts_;
    std::map<std::string, std::string> fontFiles_;  // resource path -> file, "" if missing
    // The widest word of a boxed text at a size, asked every frame while the text is shown:
    // measured once, not by shaping every word again each frame.
    std::map<std::tuple<std::string, int, std::string>, int, ViewKeyLess> widest_;
    // Likewise the drawn size of a text at a size and wrap: shrinking to fit tries sizes by
    // measuring them and draws only the one it keeps.
    std::map<std::tuple<std::string, int, std::string, int>, std::pair<int, int>, ViewKeyLess> measured_;
    std::map<std::string, bool> reported_;  // files already reported missing
    std::vector<DrawCommand> list_, last_;
    std::vector<PixelRect> dirty_;
    PixelRect screen_, view_, lastScreen_, lastView_;
    bool lastFull_ = false;
    bool drawnOnce_ = false;
    std::uint32_t nextTextureId_ = 1;
    size_t pictureBytes_ = 0;
    size_t budget_ = kDefaultBudgetBytes;
    std::uint64_t frame_ = 0;
    std::uint64_t sceneFrame_ = 0;  // first frame of the current set of objects
    size_t preparedObjects_ = 0;
    std::uint64_t preparedGeneration_ = ~std::uint64_t{0};
    FrameCost cost_;
    int scene_ = -1;  // of the last draw
    std::map<int, std::vector<PictureKey>> made_;
    // Art that may be needed at any moment (prepareFirst): never evicted for the budget.
    std::set<PictureKey> pinned_;
    bool deferAllowed_ = true;
    bool defer_ = false;  // this frame: the world is covered and pictures may wait
};

}  // namespace zb
