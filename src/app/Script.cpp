/*
 * Turns the text of a driver script into a list of checked commands. Loading reads the file under
 * a size limit and hands the text to the parser, which splits each line into words and asks the
 * grammar about the command. The first error ends the work with no script at all, so no command of
 * a faulty script is ever handed on.
 */
#include "app/Script.hpp"

#include "engine/DataFile.hpp"

#include <filesystem>
#include <sstream>

namespace zb {


// Quotes and '#' count only where a word starts: a#b stays one word, and so does a"b. A closing
// quote ends its word even with no space after it, and "" gives an empty word. A carriage return
// counts as a space, so Windows line ends do no harm.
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
                // Inside quotes a backslash keeps the next character as it is, so "a\"b" gives
                // a"b. As the last character of the line it stands for itself.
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
            if (!closed) ok = false;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
        }
        out.push_back(word);
    }
    return out;
}

std::optional<Script> Script::parse(const std::string& file, const std::string& text,
                                    std::string& error, Grammar grammar) {
    Script script;
    script.file = file;
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        // Blank and comment lines are counted too, so the number matches what an editor shows.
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
        // These two commands take their second word into the name: expect text Hello becomes the
        // verb "expect text" with the one argument Hello. Alone on a line, the word goes to the
        // grammar as it is.
        if ((verb == "expect" || verb == "child") && words.size() >= 2) {
            verb += " " + words[1];
            first = 2;
        }
        std::optional<Arity> known = grammar(verb);
        if (!known) {
            error = where + "unknown command '" + verb + "'";
            return std::nullopt;
        }
        std::vector<std::string> args(words.begin() + static_cast<long>(first), words.end());
        // Both bounds are allowed counts, and the words of the verb are not among the arguments.
        if (args.size() < known->minArgs || args.size() > known->maxArgs) {
            error = where + "wrong number of arguments for '" + verb + "'";
            return std::nullopt;
        }
        script.commands.push_back({number, verb, std::move(args)});
    }
    return script;
}

std::optional<Script> Script::load(const std::string& file, std::string& error, Grammar grammar) {
    // Only a regular file: /dev/zero would never end, a FIFO could wait for ever.
    // A script may be reached through a link (unlike the data folder's files).
    std::error_code ec;
    // On failure this gives an empty path and sets `ec`. The name as typed then goes to the
    // reader, which supplies the reason for the message.
    std::string real = std::filesystem::canonical(file, ec).string();
    std::string text, why;
    switch (DataFile::read(ec ? file : real, kMaxBytes, text, why)) {
        case DataFile::Read::Missing:
        case DataFile::Read::Failed:
            error = file + ": cannot read the script (" + why + ")";
            return std::nullopt;
        case DataFile::Read::Cut:
            // A script is a few hundred lines; anything this big is not one.
            error = file + ": the script is more than the " + std::to_string(kMaxBytes) +
                    " bytes a script may have";
            return std::nullopt;
        case DataFile::Read::Whole:
            break;
    }
    // Messages name the file as it was typed, not the path behind a link.
    return parse(file, text, error, grammar);
}

}  // namespace zb
