/*
 * Reads a driver script and checks it completely before any command can run. The text goes from
 * load to parse, which splits each line into words and looks the verb up in the Driver's table for
 * its argument limits. The first bad line ends the parse, so a caller gets either the whole script
 * or none of it.
 */
#include "app/Script.hpp"

#include "app/Driver.hpp"

#include <fstream>
#include <sstream>

namespace zb {


// A # starts a comment only where a word would begin, so a#b stays one word. Inside quotes a
// backslash takes the next character as it is, and "" gives an empty word. A closing quote always
// ends the word: "ab"cd makes two.
std::vector<std::string> Script::split(const std::string& line, bool& ok) {
    std::vector<std::string> out;
    ok = true;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        if (i >= line.size() || line[i] == '#') break;
        std::string word;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                if (line[i] == '\\' && i + 1 < line.size()) {
                    word += line[i + 1];
                    i += 2;
                } else if (line[i] == '"') {
                    closed = true;
                    ++i;
                    break;
                } else {
                    word += line[i++];
                }
            }
            // The partial word is still added below; callers have to look at ok before using the
            // result.
            if (!closed) ok = false;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
        }
        out.push_back(word);
    }
    return out;
}

std::optional<Script> Script::parse(const std::string& file, const std::string& text, std::string& error) {
    Script script;
    script.file = file;
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        bool ok = true;
        auto words = split(raw, ok);
        auto where = file + ":" + std::to_string(number) + ": ";
        if (!ok) {
            error = where + "unclosed quote";
            return std::nullopt;
        }
        if (words.empty()) continue;
        std::string verb = words[0];
        size_t first = 1;
        // The verb expect takes its second word into its name: expect text Hello becomes the verb
        // "expect text" with the single argument Hello.
        if (verb == "expect" && words.size() >= 2) {
            verb += " " + words[1];
            first = 2;
        }
        const Driver::Verb* known = Driver::findVerb(verb);
        if (!known) {
            error = where + "unknown command '" + verb + "'";
            return std::nullopt;
        }
        std::vector<std::string> args(words.begin() + static_cast<long>(first), words.end());
        if (args.size() < known->minArgs || args.size() > known->maxArgs) {
            error = where + "wrong number of arguments for '" + verb + "'";
            return std::nullopt;
        }
        // Blank and comment lines add no command, so the line number is stored with each one for
        // later messages.
        script.commands.push_back({number, verb, std::move(args)});
    }
    return script;
}

std::optional<Script> Script::load(const std::string& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file + ": cannot read the script";
        return std::nullopt;
    }
    // A script is a few hundred lines; anything this big is not one.
    constexpr std::streamoff kMaxBytes = 1 << 20;
    // The size is measured by seeking to the end, before anything is read into memory; the seek
    // back to the start below is needed for the read to find any text.
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    if (size > kMaxBytes) {
        error = file + ": the script is " + std::to_string(size) + " bytes, more than the " +
                std::to_string(kMaxBytes) + " a script may have";
        return std::nullopt;
    }
    in.seekg(0, std::ios::beg);
    std::ostringstream text;
    text << in.rdbuf();
    return parse(file, text.str(), error);
}

}  // namespace zb
