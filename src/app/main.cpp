#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "app/Driver.hpp"
#include "app/EquationsCommand.hpp"
#include "app/Game.hpp"
#include "app/Options.hpp"
#include "app/Script.hpp"
#include "engine/Log.hpp"

#ifdef __EMSCRIPTEN__
#include "platform/web/BrowserPage.hpp"
#include "platform/web/BrowserProbe.hpp"
#include "platform/web/BrowserStore.hpp"

namespace {

// The browser owns the loop: the game starts once the stored progress is loaded and then runs
// one frame per animation frame, as the window loop does on the desktop.
void startInBrowser(zb::Options options, std::string argv0) {
    zb::web::useBundledResources();
    zb::web::watchStoreWrites();
    options.dataDir = zb::web::storeFolder();
    zb::web::loadStore([options, argv0] {
        auto* game = new zb::Game(options, argv0);  // lives as long as the page
        std::string error;
        if (!game->start(error)) {
            std::fprintf(stderr, "zbirko: %s\n", error.c_str());
            return;
        }
        zb::web::exposeProbe(game->world());
        zb::web::runFrames([game, shown = false](double real) mutable {
            auto events = game->platform().pumpEvents(game->world().input());
            if (events.wentToBackground) game->goToBackground();
            if (events.cameBack) game->comeBack();
            game->frame(real > 0.1 ? 0.1 : real, real, true);
            game->platform().present();
            if (!shown) {
                shown = true;
                game->firstFrameShown();
            }
            if (!game->world().quitRequested()) return true;
            game->quit();
            return false;
        });
    });
}

}  // namespace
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
