#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "platform/sdl/PictureLoader.hpp"

namespace zb {
namespace {

namespace fs = std::filesystem;

std::string art(const char* path) { return std::string(ZBIRKO_RESOURCE_DIR) + "/" + path; }

TEST(PictureLoader, AnSvgIsRasterisedAtExactlyTheAskedSizeWhateverItsProportions) {
    // Very wide, very tall, a single pixel and odd sizes: none may be rounded or fitted to the
    // picture's own proportions.
    for (auto [w, h] : {std::pair{197, 33}, std::pair{33, 197}, std::pair{1, 1}, std::pair{641, 359}}) {
        SDL_Surface* s = PictureLoader::rasterise(art("art/ui/panel.svg"), w, h);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->w, w);
        EXPECT_EQ(s->h, h);
        SDL_FreeSurface(s);
    }
}

TEST(PictureLoader, ABigPictureCutIntoBandsEqualsTheWholeOne) {
    const std::string file = art("Pozadine/poz0.svg");
    SDL_Surface* whole = PictureLoader::rasterise(file, 1280, 720);
    auto banded = PictureLoader::rasteriseAll({{file, 1280, 720}});
    ASSERT_NE(whole, nullptr);
    ASSERT_EQ(banded.size(), 1u);
    ASSERT_NE(banded[0], nullptr);
    ASSERT_EQ(banded[0]->w, 1280);
    ASSERT_EQ(banded[0]->h, 720);
    long off = 0;
    for (int y = 0; y < 720; ++y)
        for (int x = 0; x < 1280 * 4; ++x) {
            int a = static_cast<Uint8*>(whole->pixels)[y * whole->pitch + x];
            int b = static_cast<Uint8*>(banded[0]->pixels)[y * banded[0]->pitch + x];
            // Counts colour bytes, not pixels, and forgives differences up to 8. The limit below
            // is one row's worth, 5120 of 3686400 bytes.
            off += std::abs(a - b) > 8;
        }
    EXPECT_LT(off, 1280 * 4);  // edge pixels along a seam at most
    SDL_FreeSurface(whole);
    SDL_FreeSurface(banded[0]);
}

// A picture that cannot be decoded on a loader thread gives nothing, and leaves nothing behind
// on that thread (the sanitizer build reports any leak).
TEST(PictureLoader, ADamagedPictureOnALoaderThreadGivesNoSurface) {
    fs::path dir = fs::temp_directory_path() / ("zbirko-pictures-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "damaged.svg") << "<svg width='10' height='10'><path d='M 0 0 L";
    std::ofstream(dir / "damaged.png") << "not a picture";
    // The good picture stands between bad ones, and one damaged file is listed twice: each key
    // still gets an entry of its own.
    std::vector<PictureLoader::Key> keys{{(dir / "damaged.png").string(), 0, 0},
                                         {art("art/ui/star-full.svg"), 64, 64},
                                         {(dir / "missing.svg").string(), 64, 64},
                                         {(dir / "damaged.png").string(), 0, 0}};
    auto surfaces = PictureLoader::rasteriseAll(keys);
    EXPECT_EQ(surfaces[0], nullptr);
    ASSERT_NE(surfaces[1], nullptr);
    EXPECT_EQ(surfaces[2], nullptr);
    EXPECT_EQ(surfaces[3], nullptr);
    for (SDL_Surface* s : surfaces)
        if (s) SDL_FreeSurface(s);

    PictureLoader background;
    background.queue({(dir / "damaged.png").string(), 0, 0});
    // Waits for the queued work, so that collect() is sure to find the result.
    background.finish();
    auto done = background.collect();
    // A failed picture is still reported, as an entry with a null surface, and not dropped.
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].second, nullptr);
    fs::remove_all(dir);
}

// Random bytes named .svg, on the main thread and on loader threads: no surface and nothing
// left behind (the sanitizer build fails on any leak).
TEST(PictureLoader, RandomBytesAsAnSvgGiveNoSurfaceAndLeaveNothingBehind) {
    fs::path dir = fs::temp_directory_path() / ("zbirko-random-svg-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::vector<PictureLoader::Key> keys;
    std::minstd_rand bytes(22);
    for (int i = 0; i < 4; ++i) {
        fs::path file = dir / ("random" + std::to_string(i) + ".svg");
        std::ofstream out(file, std::ios::binary);
        for (int n = 0; n < 4096; ++n) out.put(static_cast<char>(bytes() & 0xFF));
        keys.push_back({file.string(), 64, 64});
    }
    for (const auto& key : keys) EXPECT_EQ(PictureLoader::rasterise(std::get<0>(key), 64, 64), nullptr);
    for (SDL_Surface* s : PictureLoader::rasteriseAll(keys)) {
        EXPECT_EQ(s, nullptr);
        if (s) SDL_FreeSurface(s);
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace zb

namespace zb {
namespace {

// Sizes a picture claims for itself come from outside: a huge, infinite or empty one never
// makes a huge surface nor overflows the arithmetic (the sanitizer build checks the latter).
TEST(PictureLoader, AClaimedSizeIsKeptWithinTheLargestSide) {
    fs::path dir = fs::temp_directory_path() / ("zbirko-sizes-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    struct Case {
        const char* root;
        int w, h;  // asked for; 0 keeps the picture's proportions
        bool made;
        int wantW, wantH;
    } cases[] = {
        {"<svg viewBox='0 0 200000 200000'>", 0, 0, true, 4096, 4096},
        {"<svg viewBox='0 0 200000 100000'>", 0, 300, true, 600, 300},
        {"<svg viewBox='0 0 1e39 1e39'>", 0, 300, true, 300, 300},  // past a float, not a double
        {"<svg viewBox='0 0 1e400 1e400'>", 0, 300, false, 0, 0},
        {"<svg viewBox='0 0 0 10'>", 0, 300, false, 0, 0},
        {"<svg width='40' height='20'>", 0, 10, true, 20, 10},
        {"<svg viewBox='0 0 10 10'>", 66667, 66667, false, 0, 0},
    };
    int n = 0;
    for (const Case& k : cases) {
        std::string file = (dir / ("size" + std::to_string(n++) + ".svg")).string();
        std::ofstream(file) << k.root << "<rect width='10' height='10' fill='red'/></svg>";
        SDL_Surface* s = PictureLoader::rasterise(file, k.w, k.h);
        EXPECT_EQ(s != nullptr, k.made) << k.root;
        if (s) {
            EXPECT_EQ(s->w, k.wantW) << k.root;
            EXPECT_EQ(s->h, k.wantH) << k.root;
            SDL_FreeSurface(s);
        }
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace zb
