#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/sdl/CachedTexture.hpp"
#include "platform/sdl/SdlRenderer.hpp"

struct SDL_Surface;

namespace zb {

class Camera;
class DrawList;
class GameObject;
class Log;
class PictureLoader;
class SoftwarePath;
class World;
struct Sprite;

// The pictures as textures, rasterised at the size they are drawn: made on the loader pool for
// what a scene shows first and in the background for the rest, kept across scenes within a
// memory budget (least recently used first, pinned art never), held back under a covering
// transition, and remembered by scene so a later visit can prefetch them.
class PictureCache {
public:
    using Key = std::tuple<std::string, int, int>;

    PictureCache(SoftwarePath& software, std::uint32_t& nextTextureId, const DrawList& list, Log& log,
                 std::map<std::string, bool>& reported, SdlRenderer::FrameCost& cost);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // A new frame of scene `scene`; `defer`: the world is covered and pictures may wait.
    void beginFrame(std::uint64_t frame, int scene, bool defer);
    // The current set of objects is new: what it made stays until it has been shown.
    void newObjects() { sceneFrame_ = frame_; }
    // The screen the budget is reckoned for.
    void setScreen(const PixelRect& screen) { screen_ = screen; }
    bool deferring() const { return defer_; }
    const SdlRenderer::FrameCost& cost() const { return cost_; }

    // See SdlRenderer: prepare() (after the renderer's own bookkeeping), adopt(), prefetch().
    void prepare(const World& world);
    static std::vector<Key> shownPictures(const World& world);
    void adopt(const std::vector<Key>& keys, const std::vector<SDL_Surface*>& surfaces);
    void finishBackgroundWork();
    std::vector<Key> picturesMadeIn(int scene) const;
    void prefetch(const std::vector<Key>& keys);
    // Takes what the background has made.
    void collectBackground();
    // Lets the background make what was queued, after the first frame of a scene.
    void startBackground();

    // The texture of `file` at w x h; null when it failed or, under the cover, is still
    // being made (then lastCost().waiting grows).
    CachedTexture* picture(const std::string& file, int w, int h);

    static std::pair<int, int> rasterSize(const GameObject& o, const Sprite& s, bool sharedFrame,
                                          const Camera& camera);
    static std::pair<int, int> capped(int w, int h, int screenW, int screenH);

    size_t size() const { return pictures_.size(); }
    size_t bytes() const { return pictureBytes_; }
    // Of those, the pictures the last frame showed.
    size_t shownBytes() const;
    void setBudget(size_t bytes) { budget_ = bytes; }
    // Without a budget of its own, room for `screens` screens of the window, at least `floor`.
    void setBudgetScreens(size_t screens, size_t floor) {
        budgetScreens_ = screens;
        budgetFloor_ = floor;
    }
    void clear();

private:
    static Key pictureKey(const std::string& file, int w, int h);
    CachedTexture* store(const Key& key, SDL_Surface* surface);
    // A spilled picture read back into a texture of its own; null when that cannot be done.
    CachedTexture* takeSpilled(const Key& key);
    void remember(const Key& key);  // among the pictures made in this scene, for its plan
    void countRasterised(const Key& key);
    void trimToBudget();
    static constexpr std::uint64_t kTrimEveryFrames = 60;
    size_t budget() const;

    SoftwarePath& software_;
    std::uint32_t& nextTextureId_;
    const DrawList& list_;
    Log& log_;
    std::map<std::string, bool>& reported_;
    SdlRenderer::FrameCost& cost_;
    std::unique_ptr<PictureLoader> loader_;
    // Looked up every frame with views of the caller's strings, so a lookup allocates nothing.
    std::map<Key, CachedTexture, ViewKeyLess> pictures_;
    size_t pictureBytes_ = 0;
    size_t budget_ = SdlRenderer::kDefaultBudgetBytes;
    size_t budgetScreens_ = SdlRenderer::kBudgetScreens;
    size_t budgetFloor_ = SdlRenderer::kDefaultBudgetBytes;
    PixelRect screen_;
    std::uint64_t frame_ = 0;
    std::uint64_t sceneFrame_ = 0;  // first frame of the current set of objects
    int scene_ = -1;                // of the last draw
    bool defer_ = false;
    std::map<int, std::vector<Key>> made_;
    // Art that may be needed at any moment (prepareFirst): never evicted for the budget.
    std::set<Key> pinned_;
};

}  // namespace zb
