#include <cstdio>
#include <string>
#include <vector>

#include "app/Driver.hpp"
#include "app/EquationsCommand.hpp"
#include "app/Game.hpp"
#include "app/Options.hpp"
#include "app/Script.hpp"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = zb::Options::parse(args, error);
    if (!options) {
        std::fprintf(stderr, "zbirko: %s\n%s\n", error.c_str(), zb::Options::usage());
        return 2;
    }
    if (!options->rest.empty()) {
        if (options->rest[0] == "equations")
            return zb::runEquationsCommand({options->rest.begin() + 1, options->rest.end()});
        std::fprintf(stderr, "zbirko: unknown command '%s'\n%s\n", options->rest[0].c_str(), zb::Options::usage());
        return 2;
    }
    std::optional<zb::Script> script;
    if (!options->script.empty()) {
        script = zb::Script::load(options->script, error);
        if (!script) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
        options->headless = true;  // scripts run at the fixed step
    }
    zb::Game game(*options, argv[0]);
    if (!game.start(error)) {
        std::fprintf(stderr, "zbirko: %s\n", error.c_str());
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
