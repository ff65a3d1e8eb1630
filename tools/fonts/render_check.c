/* Draws lines of text with SDL_ttf the way the game does, for looking at the
 * built fonts, and reports characters whose outlines leave the font's line
 * box (SDL_ttf sizes a line by ascent and descent, so those may be cut).
 *
 *   render_check FONT PTSIZE OUT.bmp [--arabic] [--script TAG] TEXT...
 *
 * --arabic shapes each text with FriBidi (joined presentation forms in
 * display order, U+FEFF fillers removed) before drawing; --script sets
 * SDL_ttf's HarfBuzz script (e.g. "Thai"). Each TEXT is one line; the grey
 * band behind it is the line box.
 *
 * Build: cc render_check.c $(pkg-config --cflags --libs SDL2_ttf fribidi)
 */
#include <SDL.h>
#include <SDL_ttf.h>
#include <fribidi.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static char *shape_arabic(const char *utf8)
{
    FriBidiStrIndex len = (FriBidiStrIndex)strlen(utf8);
    FriBidiChar *logical = calloc((size_t)len + 1, sizeof *logical);
    FriBidiChar *visual = calloc((size_t)len + 1, sizeof *visual);
    FriBidiParType base = FRIBIDI_PAR_RTL;
    FriBidiStrIndex n = fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, utf8, len, logical);
    fribidi_log2vis(logical, n, &base, visual, NULL, NULL, NULL);
    FriBidiStrIndex m = 0;
    for (FriBidiStrIndex i = 0; i < n; i++)
        if (visual[i] != 0xFEFF)
            visual[m++] = visual[i];
    char *out = calloc((size_t)m * 4 + 1, 1);
    fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, visual, m, out);
    free(logical);
    free(visual);
    return out;
}

/* Decodes one UTF-8 sequence; returns its length. */
static int next_cp(const unsigned char *s, Uint32 *cp)
{
    if (s[0] < 0x80) { *cp = s[0]; return 1; }
    if ((s[0] & 0xE0) == 0xC0) { *cp = ((s[0] & 0x1Fu) << 6) | (s[1] & 0x3Fu); return 2; }
    if ((s[0] & 0xF0) == 0xE0) {
        *cp = ((s[0] & 0x0Fu) << 12) | ((s[1] & 0x3Fu) << 6) | (s[2] & 0x3Fu);
        return 3;
    }
    *cp = ((s[0] & 0x07u) << 18) | ((s[1] & 0x3Fu) << 12) | ((s[2] & 0x3Fu) << 6) | (s[3] & 0x3Fu);
    return 4;
}

int main(int argc, char **argv)
{
    if (argc < 5) {
        fprintf(stderr, "usage: %s FONT PTSIZE OUT.bmp [--arabic] [--script TAG] TEXT...\n", argv[0]);
        return 2;
    }
    const char *font_path = argv[1];
    int ptsize = atoi(argv[2]);
    const char *out_path = argv[3];
    int arabic = 0;
    const char *script = NULL;
    int first = 4;
    while (first < argc && strncmp(argv[first], "--", 2) == 0) {
        if (strcmp(argv[first], "--arabic") == 0) {
            arabic = 1;
            first++;
        } else if (strcmp(argv[first], "--script") == 0 && first + 1 < argc) {
            script = argv[first + 1];
            first += 2;
        } else {
            fprintf(stderr, "unknown option %s\n", argv[first]);
            return 2;
        }
    }
    if (TTF_Init() != 0) {
        fprintf(stderr, "TTF_Init: %s\n", TTF_GetError());
        return 1;
    }
    TTF_Font *font = TTF_OpenFont(font_path, ptsize);
    if (!font) {
        fprintf(stderr, "TTF_OpenFont: %s\n", TTF_GetError());
        return 1;
    }
    if (script && TTF_SetFontScriptName(font, script) != 0)
        fprintf(stderr, "TTF_SetFontScriptName: %s\n", TTF_GetError());

    int lines = argc - first;
    int line_h = TTF_FontHeight(font);
    int ascent = TTF_FontAscent(font);
    int descent = TTF_FontDescent(font);
    int gap = line_h / 4;
    SDL_Surface **rendered = calloc((size_t)lines, sizeof *rendered);
    int width = 16, height = gap;
    int outside = 0;
    for (int i = 0; i < lines; i++) {
        char *text = arabic ? shape_arabic(argv[first + i]) : strdup(argv[first + i]);
        for (const unsigned char *p = (const unsigned char *)text; *p;) {
            Uint32 cp;
            p += next_cp(p, &cp);
            int minx, maxx, miny, maxy, adv;
            if (!TTF_GlyphIsProvided32(font, cp)) {
                printf("missing U+%04X in line %d\n", (unsigned)cp, i + 1);
                outside++;
                continue;
            }
            if (TTF_GlyphMetrics32(font, cp, &minx, &maxx, &miny, &maxy, &adv) == 0 &&
                (maxy > ascent || miny < descent)) {
                printf("U+%04X leaves the line box: y %d..%d, box %d..%d\n", (unsigned)cp, miny,
                       maxy, descent, ascent);
                outside++;
            }
        }
        SDL_Color black = {0, 0, 0, 255};
        rendered[i] = TTF_RenderUTF8_Blended(font, text, black);
        free(text);
        if (!rendered[i]) {
            fprintf(stderr, "render: %s\n", TTF_GetError());
            return 1;
        }
        if (rendered[i]->w + 32 > width)
            width = rendered[i]->w + 32;
        height += rendered[i]->h + gap;
    }
    SDL_Surface *page = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(page, NULL, SDL_MapRGB(page->format, 255, 255, 255));
    int y = gap;
    for (int i = 0; i < lines; i++) {
        SDL_Rect band = {0, y, width, line_h};
        SDL_FillRect(page, &band, SDL_MapRGB(page->format, 225, 225, 225));
        SDL_Rect base = {0, y + ascent, width, 1};
        SDL_FillRect(page, &base, SDL_MapRGB(page->format, 160, 190, 255));
        SDL_Rect at = {16, y, 0, 0};
        SDL_BlitSurface(rendered[i], NULL, page, &at);
        y += rendered[i]->h + gap;
        SDL_FreeSurface(rendered[i]);
    }
    if (SDL_SaveBMP(page, out_path) != 0) {
        fprintf(stderr, "SDL_SaveBMP: %s\n", SDL_GetError());
        return 1;
    }
    printf("%s: %dx%d, line height %d, %d characters missing or outside\n", out_path, width,
           height, line_h, outside);
    SDL_FreeSurface(page);
    free(rendered);
    TTF_CloseFont(font);
    TTF_Quit();
    return 0;
}
