#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zb {
namespace {

namespace fs = std::filesystem;

struct Difference {
    double meanPerChannel = 1e9;  // 0..255
    double farPixels = 1;         // share of pixels with no neighbour within 48 on every channel
};

Difference compare(const std::string& a, const std::string& b) {
    Difference d;
    SDL_Surface* x = IMG_Load(a.c_str());
    SDL_Surface* y = IMG_Load(b.c_str());
    if (x && y && x->w == y->w && x->h == y->h) {
        SDL_Surface* p = SDL_ConvertSurfaceFormat(x, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_Surface* q = SDL_ConvertSurfaceFormat(y, SDL_PIXELFORMAT_ARGB8888, 0);
        double sum = 0;
        long far = 0;
        auto pixel = [](SDL_Surface* s, int i, int j) {
            i = std::clamp(i, 0, s->w - 1);
            j = std::clamp(j, 0, s->h - 1);
            return static_cast<Uint32*>(s->pixels)[j * s->pitch / 4 + i];
        };
        // Each pixel against its best match among the reference's neighbours: a picture placed
        // one pixel over is the same picture.
        for (int j = 0; j < p->h; ++j)
            for (int i = 0; i < p->w; ++i) {
                Uint32 u = pixel(p, i, j);
                int best = 256 * 3, bestWorst = 256;
                for (int dj = -1; dj <= 1; ++dj)
                    for (int di = -1; di <= 1; ++di) {
                        Uint32 v = pixel(q, i + di, j + dj);
                        int total = 0, worst = 0;
                        for (int shift = 0; shift < 24; shift += 8) {
                            int c = std::abs(static_cast<int>((u >> shift) & 255) - static_cast<int>((v >> shift) & 255));
                            total += c;
                            worst = std::max(worst, c);
                        }
                        if (total < best) {
                            best = total;
                            bestWorst = worst;
                        }
                    }
                sum += best;
                far += bestWorst > 48;
            }
        d.meanPerChannel = sum / (3.0 * p->w * p->h);
        d.farPixels = static_cast<double>(far) / (p->w * p->h);
        SDL_FreeSurface(p);
        SDL_FreeSurface(q);
    }
    if (x) SDL_FreeSurface(x);
    if (y) SDL_FreeSurface(y);
    return d;
}

// The software renderer's pictures stay the ones the game has always shown: a few screens at
// 640x360 against references made before drawing changed, within a small tolerance (pictures
// now rasterised at their exact size land a pixel apart here and there).
TEST(ScreenshotReference, StartBattleAndPauseLookAsTheyDid) {
    fs::path refs = fs::path(ZBIRKO_TEST_DIR) / "app" / "references";
    fs::path dir = fs::temp_directory_path() / ("zbirko-shots-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ifstream in(refs / "screens.zs");
    std::stringstream script;
    for (std::string line; std::getline(in, line);) {
        auto at = line.find("OUT/");
        if (at != std::string::npos) line.replace(at, 3, dir.string());
        script << line << "\n";
    }
    std::ofstream(dir / "screens.zs") << script.str();
    std::string cmd = std::string(ZBIRKO_BINARY) + " --headless --seed 7 --size 640x360 --data-dir " +
                      (dir / "data").string() + " --script " + (dir / "screens.zs").string() + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    for (const char* screen : {"start", "battle", "pause"}) {
        Difference d = compare((refs / (std::string(screen) + ".png")).string(), (dir / (std::string(screen) + ".png")).string());
        EXPECT_LT(d.meanPerChannel, 3.0) << screen;
        EXPECT_LT(d.farPixels, 0.03) << screen;
        std::printf("%s: mean difference %.2f of 255, %.2f %% of pixels far off\n", screen, d.meanPerChannel,
                    100 * d.farPixels);
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace zb
