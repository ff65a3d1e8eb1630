/*
 * Turns the arguments of one command into practice choices, runs the battle's equation generator
 * without a window, and prints its results to stdout as JSON lines. The parsed choices reach the
 * generator only through preferences: they are written under the keys that the battle start-up
 * reads, and the generator object is switched on after that. Activation asks for the first
 * equation, and a loop asks for each later one after a world step. Exit code 2 means bad
 * arguments, 1 means that the generator gave no full result, and 0 means that the whole count was
 * printed.
 */
#include "app/EquationsCommand.hpp"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "app/Numbers.hpp"
#include "app/Options.hpp"
#include "engine/MemoryPreferenceStore.hpp"
#include "engine/Random.hpp"
#include "engine/RecordingAudioDevice.hpp"
#include "engine/Resources.hpp"
#include "engine/World.hpp"
#include "equations/EquationObjects.hpp"
#include "equations/GeneratorJednacine.hpp"
#include "foundation/Names.hpp"
#include "foundation/PrefKeys.hpp"
#include "foundation/Tier.hpp"

namespace zb {

namespace {

bool parseOperations(const std::string& list, EquationChoices& c) {
    // The list replaces the default choice instead of adding to it, so "--ops mul" turns addition
    // off. On a bad word some flags may already be set; the caller drops the whole struct then.
    c.add = c.sub = c.mul = c.div = false;
    size_t from = 0;
    // The bound is <= so that an empty word is still looked at and refused. For "add," the second
    // pass starts at 4, which equals the size, finds "" and returns false; an empty list fails the
    // same way. Naming an operation twice does no harm.
    while (from <= list.size()) {
        size_t comma = list.find(',', from);
        std::string word =
            list.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        if (word == "add")
            c.add = true;
        else if (word == "sub")
            c.sub = true;
        else if (word == "mul")
            c.mul = true;
        else if (word == "div")
            c.div = true;
        else
            return false;
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    return true;
}

void appendJsonString(std::string& out, const std::string& s) {
    // Writes s as a quoted JSON string at the end of out.
    out.push_back('"');
    // Bytes are read as unsigned: with a signed char, the bytes of a UTF-8 letter such as č would
    // be negative, pass the test for < 0x20 and be escaped as control characters.
    for (unsigned char ch : s) {
        switch (ch) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (ch < 0x20) {
                    char code[8];
                    std::snprintf(code, sizeof code, "\\u%04x", ch);
                    out += code;
                } else {
                    out.push_back(static_cast<char>(ch));  // UTF-8 passes through
                }
        }
    }
    out.push_back('"');
}

void appendJsonLine(std::string& out, const std::vector<std::string>& result) {
    out.push_back('[');
    for (size_t i = 0; i < result.size(); ++i) {
        if (i) out.push_back(',');
        appendJsonString(out, result[i]);
    }
    out += "]\n";
}

}  // namespace

std::optional<EquationChoices> parseEquationChoices(const std::vector<std::string>& args,
                                                    std::string& error) {
    EquationChoices c;
    struct WholeFlag {
        const char* name;
        long long lo, hi;
        const char* what;
        int* into;
    };
    // Each row points into c, so a number that passes its range check lands straight in the right
    // field. A new numeric flag needs only a row here, with limits that fit an int, since the
    // value is cast to one.
    const WholeFlag wholeFlags[] = {
        {"--tier", 1, 3, "1, 2 or 3", &c.tier},
        {"--level", 1, 60, "a level from 1 to 60", &c.level},
        {"--option-add", 0, 4, "an option from 0 to 4", &c.optionAdd},
        {"--option-sub", 0, 4, "an option from 0 to 4", &c.optionSub},
        {"--option-mul", 0, 2, "an option from 0 to 2", &c.optionMul},
        {"--option-div", 0, 2, "an option from 0 to 2", &c.optionDiv},
        {"--count", 1, 100000000, "a count from 1 to 100000000", &c.count},
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag.rfind("--", 0) != 0) {
            error = "unknown argument '" + flag + "'";
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            error = flag + " needs a value";
            return std::nullopt;
        }
        // The word after a flag is taken as its value whatever it looks like, and the index moves
        // past it. When a flag is repeated, the later one wins.
        const std::string& value = args[++i];
        long long n = 0;
        const WholeFlag* whole = nullptr;
        for (const auto& w : wholeFlags)
            if (flag == w.name) whole = &w;
        if (whole) {
            if (!parseWhole(value, n) || n < whole->lo || n > whole->hi) {
                error = flag + " takes " + whole->what + ", not '" + value + "'";
                return std::nullopt;
            }
            *whole->into = static_cast<int>(n);
        } else if (flag == "--seed") {
            if (!parseWhole(value, n) || n < 0) {
                error = "--seed takes a whole number, not '" + value + "'";
                return std::nullopt;
            }
            c.seed = static_cast<unsigned long long>(n);
        } else if (flag == "--ops") {
            if (!parseOperations(value, c)) {
                error = "--ops takes a list of add, sub, mul, div, not '" + value + "'";
                return std::nullopt;
            }
        } else {
            error = "unknown argument '" + flag + "'";
            return std::nullopt;
        }
    }
    return c;
}

void storeEquationChoices(PreferenceStore& prefs, const EquationChoices& c) {
    tier::write(prefs, c.tier);
    prefs.setInt(keys::TrenutniNivo, c.level);
    const std::pair<bool, const char*> operations[] = {{c.add, keys::Sabiranje},
                                                       {c.sub, keys::Oduzimanje},
                                                       {c.mul, keys::Mnozenje},
                                                       {c.div, keys::Deljenje}};
    // An operation that is off has its key removed, not set to another value, so a choice left in
    // the store from before does not survive.
    for (const auto& [on, key] : operations) {
        if (on)
            prefs.setString(key, keys::On);
        else
            prefs.deleteKey(key);
    }
    prefs.setInt(keys::SabiranjeOpcija, c.optionAdd);
    prefs.setInt(keys::OduzimanjeOpcija, c.optionSub);
    prefs.setInt(keys::MnozenjeOpcija, c.optionMul);
    prefs.setInt(keys::DeljenjeOpcija, c.optionDiv);
}

int runEquationsCommand(const std::vector<std::string>& args) {
    std::string error;
    auto choices = parseEquationChoices(args, error);
    if (!choices) {
        std::fprintf(stderr, "zbirko equations: %s\n", Log::clip(error, Log::kMaxLine).c_str());
        return 2;
    }
    // Giving the same --seed starts Random from the same state; without the flag, the clock's tick
    // count is used.
    const unsigned long long seed =
        choices->seed ? *choices->seed
                      : static_cast<unsigned long long>(
                            std::chrono::steady_clock::now().time_since_epoch().count());

    MemoryPreferenceStore prefs;
    // This has to come before the object is activated below, because the start-up reads these
    // keys.
    storeEquationChoices(prefs, *choices);
    Random random(seed);
    Log log;
    log.setEcho(true);  // stderr; stdout carries only the equations
    RecordingAudioDevice audio;
    Resources resources(findResourceDir(""), log);  // the same folder the game uses
    // Declared after the services it is given, so it is destroyed before them.
    World world(Services{prefs, random, log, audio, resources});

    // As in the battle scene: the controller waits inactive until the fight starts.
    GameObject& object = world.create(names::GeneratorJednacine);
    object.setActive(false);
    auto& generator = object.add<GeneratorJednacine>();
    buildEquationObjects(world, object);
    object.setActive(true);  // the battle start-up asks for the first equation

    std::string out;
    out.reserve(64 * 1024);
    for (int i = 0; i < choices->count; ++i) {
        if (i > 0) {
            world.step(1.0 / 60.0);  // lets the operation sequence of the last question end
            // Emptied first so that the size check below cannot accept the previous equation again
            // if no new one arrives. The first pass skips this, as activation has already asked
            // for its equation.
            generator.PoslednjiRezultat.clear();
            generator.GenerishiJednacinu();
        }
        if (generator.PoslednjiRezultat.size() != 4) {
            // Equations already collected are still printed before the error, so stdout holds
            // every full line made so far.
            std::fputs(out.c_str(), stdout);
            std::fprintf(stderr, "zbirko equations: no equation came back\n");
            return 1;
        }
        appendJsonLine(out, generator.PoslednjiRezultat);
        // Flushing past 61440 bytes leaves about 4 KB of the 65536 reserved for the next line, so
        // memory use stays flat even for a count of 100000000.
        if (out.size() > 60 * 1024) {
            std::fwrite(out.data(), 1, out.size(), stdout);
            out.clear();
        }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fflush(stdout);
    return 0;
}

}  // namespace zb
