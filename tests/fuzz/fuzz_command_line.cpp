// The driver's script parser and the game's command line.
#include <cstdlib>

#include "FuzzInput.hpp"
#include "app/Driver.hpp"
#include "app/Options.hpp"
#include "app/Script.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto script = zb::Script::parse("fuzz.zs", text, error, zb::Driver::arity);
    // rfind with position 0 matches only at the start, so the message must begin with the script's
    // name.
    if (!script && error.rfind("fuzz.zs:", 0) != 0) std::abort();  // errors name the line
    if (script)
        for (const auto& c : script->commands)
            if (c.line < 1 || c.verb.empty()) std::abort();

    auto args = zb::fuzz::arguments(data, size);
    // The same bytes now serve as arguments. A message left from the script would otherwise hide a
    // refusal that gives no reason.
    error.clear();
    auto options = zb::Options::parse(args, error);
    if (!options && error.empty()) std::abort();
    if (options && (options->width <= 0 || options->height <= 0)) std::abort();
    return 0;
}
