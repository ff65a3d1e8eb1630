#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/ChildrenCommand.hpp"
#include "app/Driver.hpp"
#include "app/EquationsCommand.hpp"
#include "app/ReportCommand.hpp"
#include "app/Game.hpp"
#include "app/Options.hpp"
#include "app/Script.hpp"
#include "engine/Log.hpp"

#ifdef __EMSCRIPTEN__
#include <SDL.h>
#include <emscripten.h>
#include <malloc.h>

#include "app/FramePacer.hpp"
#include "engine/GameObject.hpp"
#include "engine/PreferenceStore.hpp"
#include "engine/World.hpp"
#include "foundation/PrefKeys.hpp"
#include "foundation/RoutingPreferenceStore.hpp"
#include "localization/EngleskiInterfejs.hpp"
#include "localization/Vezivanje.hpp"
#include "platform/sdl/SdlPlatform.hpp"
#include "platform/sdl/SdlRenderer.hpp"
#include "platform/sqlite/SqlitePreferenceStore.hpp"
#include "platform/web/BrowserPage.hpp"
#include "platform/web/BrowserProbe.hpp"
#include "platform/web/BrowserStore.hpp"

namespace {

zb::Game* browserGame = nullptr;  // the page's one game
bool askedToGiveUp = false;
int framesDrawn = 0;

// Another tab takes the game over: this one stops and the store makes its last copy; the page
// is told when that copy is done.
void giveUp(zb::Game* game) {
    if (game) {
        game->world().prefs().save();
        game->goToBackground();
    }
    zb::web::releaseStore([] {
        EM_ASM({
            if (Module.onStoreReleased) Module.onStoreReleased();
        });
    });
}

// The browser owns the loop: the game starts once the stored progress is loaded and then runs
// on the browser's animation frames, paced as the window loop is on the desktop: while nothing
// changes on screen it steps on every third 60 Hz tick, and any event wakes it at once.
void startInBrowser(zb::Options options, std::string argv0) {
    zb::web::useBundledResources();
    zb::web::watchStoreWrites();
    options.dataDir = zb::web::storeFolder();
    if (options.privacyUrl.empty()) {
        // The privacy page is shipped beside the game.
        auto* url = reinterpret_cast<char*>(
            EM_ASM_INT({ return allocateUTF8(new URL("privacy.html", location.href).href); }));
        if (url) options.privacyUrl = url;
        std::free(url);
    }
    zb::web::loadStore([options, argv0] {
        auto* game = new zb::Game(options, argv0);  // lives as long as the page
        std::string error;
        if (!game->start(error)) {
            std::fprintf(stderr, "zbirko: %s\n", error.c_str());
            EM_ASM({
                if (Module.onGameFailed) Module.onGameFailed();
            });
            return;
        }
        browserGame = game;
        // The menu says so while progress cannot last beyond this visit.
        // The device's store answers for every child's: they live in the same folder.
        if (auto* routing = dynamic_cast<zb::RoutingPreferenceStore*>(&game->world().prefs()))
            if (auto* store = dynamic_cast<zb::SqlitePreferenceStore*>(&routing->deviceStore()))
                store->setStorageCheck(zb::web::storeKeepsProgress);
        zb::web::exposeProbe(game->world());
        game->world().setDownloader(zb::web::download);
        zb::web::runFrames([game, shown = false, persistAsked = false, pacer = zb::FramePacer(),
                            last = 0.0, due = 0.0](double now) mutable {
            if (askedToGiveUp) return false;  // the game went on in another tab
            if (pacer.slow() && now < due && !SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT))
                return true;
            double real = last > 0 ? now - last : zb::FramePacer::kStep;
            last = now;
            auto events = game->platform().pumpEvents(game->world().input());
            if (events.wentToBackground) game->goToBackground();
            if (events.cameBack) game->comeBack();
            int steps = pacer.steps(real);
            double dt = real > 0.1 ? 0.1 : real;
            bool drew = false;
            for (int s = 0; s < steps; ++s)
                drew = game->frame(dt / steps, real / steps, s == steps - 1);
            game->platform().present();
            if (drew) ++framesDrawn;
            double pace = pacer.stepped(steps, drew);
            due = std::max(due + pace, now);
            if (due > now + pace) due = now + pace;
            if (!shown) {
                shown = true;
                game->firstFrameShown();
            }
            // After the first won level the browser is asked to keep the progress.
            if (!persistAsked && zb::web::storeKeepsProgress()) {
                const zb::GameObject* cleared = game->world().find("LevelClearedEkran");
                if (cleared && cleared->activeInHierarchy()) {
                    persistAsked = true;
                    // clang-format off
                    EM_ASM({
                        if (navigator.storage && navigator.storage.persist)
                            navigator.storage.persist().catch(function() {});
                    });
                    // clang-format on
                }
            }
            if (!game->world().quitRequested()) return true;
            game->quit();
            return false;
        });
    });
}

}  // namespace

// The page's own notes in the game's language: the text standing where `english` stands in the
// English interface file, so the page names a text by its words rather than by its position.
extern "C" EMSCRIPTEN_KEEPALIVE const char* zbirko_text(const char* english) {
    static std::string out;
    out.clear();
    if (!browserGame || !english) return out.c_str();
    const auto& positions = zb::engleskiInterfejs();
    auto at = std::find(positions.begin(), positions.end(), std::string(english));
    if (at == positions.end()) return out.c_str();
    zb::World& world = browserGame->world();
    auto texts = zb::vezivanje::ucitajInterfejs(
        world.resources(), world.log(), world.prefs().getString(zb::keys::jezik, "Engleski"));
    auto position = static_cast<size_t>(at - positions.begin());
    out = position < texts.size() ? texts[position] : *at;
    return out.c_str();
}

// The page asks this tab to stop writing: another tab takes the game over. Done at once,
// between frames, since a hidden tab may get no more frames.
extern "C" EMSCRIPTEN_KEEPALIVE void zbirko_give_up() {
    if (askedToGiveUp) return;
    askedToGiveUp = true;
    giveUp(browserGame);  // before the game has started, only the store is told
}

// Whether what this tab writes lasts (for the test of two tabs).
extern "C" EMSCRIPTEN_KEEPALIVE int zbirko_store_keeps() {
    return zb::web::storeKeepsProgress() ? 1 : 0;
}

// What the game holds in memory, for the browser test's figures: the program's whole heap and,
// within it or on the GPU, the textures of its pictures and texts.
extern "C" EMSCRIPTEN_KEEPALIVE const char* zbirko_memory() {
    static std::string out;
    struct mallinfo m = mallinfo();
    out = "{\"heap\":" + std::to_string(EM_ASM_DOUBLE({ return HEAPU8.length; })) +
          ",\"used\":" + std::to_string(m.uordblks);
    if (browserGame) {
        zb::SdlRenderer& drawer = browserGame->platform().renderer();
        out += ",\"pictures\":" + std::to_string(drawer.pictureBytes()) +
               ",\"shown\":" + std::to_string(drawer.shownPictureBytes()) +
               ",\"pictureCount\":" + std::to_string(drawer.cachedPictures()) +
               ",\"texts\":" + std::to_string(drawer.textBytes()) +
               ",\"software\":" + std::string(browserGame->platform().softwareRenderer() ? "true" : "false");
    }
    out += "}";
    return out.c_str();
}

// Frames that drew something, for the test of a still page.
extern "C" EMSCRIPTEN_KEEPALIVE int zbirko_frames_drawn() {
    return framesDrawn;
}
#endif

int main(int argc, char** argv) {
#ifdef SIGXFSZ
    // Under a file-size limit a write past it fails with EFBIG, which the store and the log
    // handle, instead of killing the game.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = zb::Options::parse(args, error);
    if (!options) {
        std::fprintf(stderr, "zbirko: %s\n%s\n", zb::Log::clip(error, zb::Log::kMaxLine).c_str(),
                     zb::Options::usage().c_str());
        return 2;
    }
    if (options->version) {
        std::printf("%s\n", zb::versionLine().c_str());
        return 0;
    }
    if (options->help) {
        std::printf("%s\n", zb::Options::usage().c_str());
        return 0;
    }
    if (options->scriptHelp) {
        std::fputs(zb::Driver::help().c_str(), stdout);
        return 0;
    }
    if (!options->rest.empty()) {
        if (options->rest[0] == "equations")
            return zb::runEquationsCommand({options->rest.begin() + 1, options->rest.end()});
        if (options->rest[0] == "report")
            return zb::runReportCommand({options->rest.begin() + 1, options->rest.end()});
        if (options->rest[0] == "children")
            return zb::runChildrenCommand({options->rest.begin() + 1, options->rest.end()});
        std::fprintf(stderr, "zbirko: unknown command '%s'\n%s\n",
                     zb::Log::clip(options->rest[0]).c_str(), zb::Options::usage().c_str());
        return 2;
    }
#ifdef __EMSCRIPTEN__
    if (options->script.empty() && !options->headless) {
        startInBrowser(*options, argv[0]);
        return 0;
    }
#endif
    std::optional<zb::Script> script;
    if (!options->script.empty()) {
        script = zb::Script::load(options->script, error, zb::Driver::arity);
        if (!script) {
            std::fprintf(stderr, "%s\n", zb::Log::clip(error, zb::Log::kMaxLine).c_str());
            return 2;
        }
        // Scripts run at the fixed step, unless a benchmark asks for the window's real clock.
        if (!options->realTime) options->headless = true;
    }
    zb::Game game(*options, argv[0]);
    if (!game.start(error)) {
        std::fprintf(stderr, "zbirko: %s\n", zb::Log::clip(error, zb::Log::kMaxLine).c_str());
        return 1;
    }
    if (script) return zb::Driver(game, std::move(*script)).run();
    if (options->headless) {
        // Without a script a headless run just plays a few seconds, a smoke test.
        for (int i = 0; i < 180; ++i) game.frame(zb::Game::kFixedStep, zb::Game::kFixedStep, false);
        return 0;
    }
    return game.runWindow();
}
