#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Math.hpp"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace zb {

class GameObject;
class Log;
class Resources;
class World;

// Draws the world's sprites and labels in layer order. Pictures are rasterised once per drawn
// size and cached; text is cached per string until it has not been drawn for a while.
class SdlRenderer {
public:
    SdlRenderer(SDL_Renderer* renderer, Resources& resources, Log& log);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void draw(const World& world);
    // Rasterises every picture the world can show, inactive objects and all sprite frames
    // included, at the size it is drawn, so a scene pays for its pictures up front and its
    // frames only draw. draw() calls it whenever the set of objects has changed.
    void prepare(const World& world);

    size_t cachedPictures() const { return pictures_.size(); }
    size_t cachedTexts() const { return texts_.size(); }
    void clearCaches();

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
        int w = 0, h = 0;
        std::uint64_t lastUsed = 0;
    };
    using PictureKey = std::tuple<std::string, int, int>;
    using TextKey = std::tuple<std::string, int, std::string, std::uint32_t, int, int>;

    void drawSprite(const World& world, const GameObject& o);
    void drawLabel(const World& world, const GameObject& o);
    void drawShape(int shape, Vec2 centre, Vec2 size, float radius, float rotation, Color color);
    void drawPlaceholder(Vec2 centre, Vec2 size, float rotation, float alpha);
    CachedTexture* picture(const std::string& file, int w, int h);
    static SDL_Surface* rasterise(const std::string& file, int w, int h);  // safe on any thread
    static PictureKey pictureKey(const std::string& file, int w, int h);
    CachedTexture* store(const PictureKey& key, SDL_Surface* surface);
    CachedTexture* text(const std::string& font, int px, const std::string& text, Color color,
                        int wrap, int outline);
    TTF_Font* font(const std::string& file, int px, int outline);
    const std::string& fontFile(const std::string& resourcePath);
    void evict();

    SDL_Renderer* renderer_;
    Resources& resources_;
    Log& log_;
    std::map<PictureKey, CachedTexture> pictures_;
    std::map<TextKey, CachedTexture> texts_;
    std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts_;
    std::map<std::string, std::string> fontFiles_;  // resource path -> file, "" if missing
    std::map<std::string, bool> reported_;  // files already reported missing
    std::uint64_t frame_ = 0;
    std::uint64_t resourceGeneration_ = 0;
    size_t preparedObjects_ = 0;
    std::uint64_t preparedGeneration_ = ~std::uint64_t{0};
};

}  // namespace zb
