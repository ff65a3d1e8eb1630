#include "app/Script.hpp"

#include <fstream>
#include <map>
#include <sstream>

namespace zb {

namespace {

struct Arity {
    size_t min;
    size_t max;
};

// Verbs and how many arguments each takes.
const std::map<std::string, Arity>& verbs() {
    static const std::map<std::string, Arity> table = {
        {"seed", {1, 1}},          {"wait", {1, 1}},          {"frames", {1, 1}},
        {"tap", {1, 1}},           {"press", {1, 1}},         {"release", {1, 1}},
        {"drag", {5, 5}},          {"back", {0, 0}},          {"key", {1, 1}},
        {"type", {2, 2}},          {"answer", {1, 1}},        {"play", {4, 6}},
        {"host", {1, 2}},          {"pause-app", {0, 0}},     {"resume-app", {0, 0}},
        {"quit", {0, 0}},          {"expect scene", {1, 1}},  {"expect active", {1, 1}},
        {"expect inactive", {1, 1}}, {"expect text", {2, 2}}, {"expect pref", {2, 2}},
        {"expect log", {1, 1}},    {"screenshot", {1, 1}},    {"dump", {0, 1}},
        {"send", {2, 3}},          {"set-pref", {2, 2}},      {"set-pref-text", {2, 2}},
        {"delete-pref", {1, 1}},   {"load-scene", {1, 1}},
    };
    return table;
}

}  // namespace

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
        if (verb == "expect" && words.size() >= 2) {
            verb += " " + words[1];
            first = 2;
        }
        auto it = verbs().find(verb);
        if (it == verbs().end()) {
            error = where + "unknown command '" + verb + "'";
            return std::nullopt;
        }
        std::vector<std::string> args(words.begin() + static_cast<long>(first), words.end());
        if (args.size() < it->second.min || args.size() > it->second.max) {
            error = where + "wrong number of arguments for '" + verb + "'";
            return std::nullopt;
        }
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
    std::ostringstream text;
    text << in.rdbuf();
    return parse(file, text.str(), error);
}

}  // namespace zb
