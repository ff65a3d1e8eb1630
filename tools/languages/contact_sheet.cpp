// Tiles screenshots of one size into a contact sheet, four to a row, in the order given; a sheet
// named .jpg is written as a JPEG, which keeps a folder of 26 sheets small:
// The sheet is drawn at three quarters of the screenshots' size, each new pixel the average of
// the ones it covers:
//   contact_sheet OUT.jpg|OUT.png IN1.png IN2.png ...
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr double kScale = 0.75;

// `from` (RGB24) made smaller by kScale with a box filter: each new pixel averages the part of
// the old ones under it, so thin text stays legible.
SDL_Surface* smaller(SDL_Surface* from) {
    const int w = static_cast<int>(from->w * kScale), h = static_cast<int>(from->h * kScale);
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    const double step = 1.0 / kScale;
    auto* in = static_cast<const std::uint8_t*>(from->pixels);
    auto* out = static_cast<std::uint8_t*>(to->pixels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double sum[3] = {0, 0, 0}, weight = 0;
            const double x0 = x * step, x1 = x0 + step, y0 = y * step, y1 = y0 + step;
            for (int sy = static_cast<int>(y0); sy < y1 && sy < from->h; ++sy) {
                double wy = std::min<double>(sy + 1, y1) - std::max<double>(sy, y0);
                for (int sx = static_cast<int>(x0); sx < x1 && sx < from->w; ++sx) {
                    double wx = std::min<double>(sx + 1, x1) - std::max<double>(sx, x0);
                    const std::uint8_t* p = in + sy * from->pitch + sx * 3;
                    for (int c = 0; c < 3; ++c) sum[c] += p[c] * wx * wy;
                    weight += wx * wy;
                }
            }
            std::uint8_t* q = out + y * to->pitch + x * 3;
            for (int c = 0; c < 3; ++c) q[c] = static_cast<std::uint8_t>(sum[c] / weight + 0.5);
        }
    return to;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUT.png IN.png...\n", argv[0]);
        return 2;
    }
    constexpr int kColumns = 4;
    std::vector<SDL_Surface*> shots;
    for (int i = 2; i < argc; ++i) {
        SDL_Surface* s = IMG_Load(argv[i]);
        if (!s) {
            std::fprintf(stderr, "cannot read %s: %s\n", argv[i], IMG_GetError());
            return 1;
        }
        if (!shots.empty() && (s->w != shots[0]->w || s->h != shots[0]->h)) {
            std::fprintf(stderr, "%s is %dx%d, the first is %dx%d\n", argv[i], s->w, s->h,
                         shots[0]->w, shots[0]->h);
            return 1;
        }
        shots.push_back(s);
    }
    const int w = shots[0]->w, h = shots[0]->h;
    const int columns =
        static_cast<int>(shots.size()) < kColumns ? static_cast<int>(shots.size()) : kColumns;
    const int rows = (static_cast<int>(shots.size()) + kColumns - 1) / kColumns;
    SDL_Surface* sheet =
        SDL_CreateRGBSurfaceWithFormat(0, w * columns, h * rows, 24, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 250, 246, 235));
    for (size_t i = 0; i < shots.size(); ++i) {
        SDL_Rect at{static_cast<int>(i % kColumns) * w, static_cast<int>(i / kColumns) * h, w, h};
        SDL_BlitSurface(shots[i], nullptr, sheet, &at);
        SDL_FreeSurface(shots[i]);
    }
    SDL_Surface* full = sheet;
    sheet = smaller(full);
    SDL_FreeSurface(full);
    const std::string out = argv[1];
    const bool jpeg = out.size() > 4 && out.compare(out.size() - 4, 4, ".jpg") == 0;
    int result = jpeg ? IMG_SaveJPG(sheet, argv[1], 60) : IMG_SavePNG(sheet, argv[1]);
    SDL_FreeSurface(sheet);
    if (result != 0) {
        std::fprintf(stderr, "cannot write %s: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    return 0;
}
