// Tiles screenshots of one size into a contact sheet, four to a row, in the order given; a sheet
// named .jpg is written as a JPEG, which keeps a folder of 26 sheets small:
//   contact_sheet OUT.jpg|OUT.png IN1.png IN2.png ...
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <string>
#include <vector>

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
