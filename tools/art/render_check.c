/* Rasterises SVG art with the same loader the game uses (IMG_LoadSizedSVG_RW)
 * and writes one PNG per file, so the art can be looked at exactly as the game
 * will see it.  It also flags what this rasteriser gets wrong silently:
 * markup it ignores, pictures that come out empty, and drawings that touch the
 * edge of their viewBox (usually a clipped outline).
 *
 *   render_check [-s SCALE | -w W | -h H | -w W -h H] [-q] OUTDIR FILE.svg...
 *
 * Without a size the file is drawn at its own width/height (1 unit = 1 px).
 * The PNG name is the file's path with '/' turned into '_'.
 * Exit status: 0 all rendered, 1 a file failed to load or render.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static const char *forbidden[] = {"<text", "<filter", "<mask", "<clipPath", "<pattern",
                                  "<use", "<style", "<image", "rgba(", NULL};

static char *slurp(const char *path, size_t *len)
{
    FILE *f = fopen(path, "rb");
    if (!f) return NULL;
    fseek(f, 0, SEEK_END);
    long n = ftell(f);
    fseek(f, 0, SEEK_SET);
    char *buf = malloc((size_t)n + 1);
    if (buf && fread(buf, 1, (size_t)n, f) != (size_t)n) { free(buf); buf = NULL; }
    fclose(f);
    if (buf) { buf[n] = 0; *len = (size_t)n; }
    return buf;
}

/* Full-bleed pictures (backgrounds, frames) are meant to touch their edges. */
static int full_bleed(const char *path)
{
    static const char *names[] = {"/bg", "vignette", "clouds-left", "clouds-right", "panel", NULL};
    for (int i = 0; names[i]; i++)
        if (strstr(path, names[i])) return 1;
    return 0;
}

int main(int argc, char **argv)
{
    float scale = 0;
    int w = 0, h = 0, quiet = 0, i = 1, failed = 0;
    for (; i < argc && argv[i][0] == '-'; i++) {
        if (!strcmp(argv[i], "-s") && i + 1 < argc) scale = (float)atof(argv[++i]);
        else if (!strcmp(argv[i], "-w") && i + 1 < argc) w = atoi(argv[++i]);
        else if (!strcmp(argv[i], "-h") && i + 1 < argc) h = atoi(argv[++i]);
        else if (!strcmp(argv[i], "-q")) quiet = 1;
        else { fprintf(stderr, "unknown option %s\n", argv[i]); return 2; }
    }
    if (argc - i < 2) {
        fprintf(stderr, "usage: %s [-s SCALE | -w W -h H] [-q] OUTDIR FILE.svg...\n", argv[0]);
        return 2;
    }
    const char *outdir = argv[i++];
    if (IMG_Init(0) < 0) { fprintf(stderr, "IMG_Init: %s\n", IMG_GetError()); return 1; }

    for (; i < argc; i++) {
        const char *path = argv[i];
        size_t len = 0;
        char *text = slurp(path, &len);
        if (!text) { fprintf(stderr, "%s: cannot read\n", path); failed = 1; continue; }
        for (int k = 0; forbidden[k]; k++)
            if (strstr(text, forbidden[k]))
                fprintf(stderr, "%s: WARNING uses %s, which the game's loader ignores\n", path, forbidden[k]);

        /* Natural size first, to derive the requested one. */
        SDL_Surface *s = IMG_LoadSizedSVG_RW(SDL_RWFromConstMem(text, (int)len), 0, 0);
        if (!s) { fprintf(stderr, "%s: load failed: %s\n", path, IMG_GetError()); failed = 1; free(text); continue; }
        int nw = s->w, nh = s->h;
        if (scale > 0 || w > 0 || h > 0) {
            int rw = w, rh = h;
            if (scale > 0) { rw = (int)(nw * scale + 0.5f); rh = 0; }
            SDL_FreeSurface(s);
            s = IMG_LoadSizedSVG_RW(SDL_RWFromConstMem(text, (int)len), rw, rh);
            if (!s) { fprintf(stderr, "%s: sized load failed: %s\n", path, IMG_GetError()); failed = 1; free(text); continue; }
        }
        free(text);

        SDL_Surface *c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
        if (!c) { fprintf(stderr, "%s: convert failed\n", path); failed = 1; continue; }

        long opaque = 0;
        int edge = 0;
        const Uint8 *px = c->pixels;
        for (int y = 0; y < c->h; y++)
            for (int x = 0; x < c->w; x++) {
                Uint8 a = px[y * c->pitch + x * 4 + 3];
                if (a > 8) {
                    opaque++;
                    if (a > 96 && (x == 0 || y == 0 || x == c->w - 1 || y == c->h - 1)) edge = 1;
                }
            }
        if (opaque == 0) { fprintf(stderr, "%s: EMPTY render\n", path); failed = 1; }
        if (edge && !full_bleed(path))
            fprintf(stderr, "%s: WARNING drawing touches the viewBox edge (clipped?)\n", path);

        char name[1024];
        snprintf(name, sizeof name, "%s", path);
        for (char *p = name; *p; p++)
            if (*p == '/') *p = '_';
        size_t nl = strlen(name);
        if (nl > 4 && !strcmp(name + nl - 4, ".svg")) name[nl - 4] = 0;
        char out[2048];
        snprintf(out, sizeof out, "%s/%s.png", outdir, name);
        if (IMG_SavePNG(c, out) != 0) { fprintf(stderr, "%s: save failed: %s\n", out, IMG_GetError()); failed = 1; }
        else if (!quiet) printf("%s  natural %dx%d  drawn %dx%d  -> %s\n", path, nw, nh, c->w, c->h, out);
        SDL_FreeSurface(c);
    }
    IMG_Quit();
    return failed;
}
