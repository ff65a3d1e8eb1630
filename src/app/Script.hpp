#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace zb {

// A driver script: one command a line, '#' starts a comment, "double quotes" group words.
struct Script {
    struct Command {
        int line;
        std::string verb;  // "expect text", "tap", ...
        std::vector<std::string> args;
    };

    // How many arguments a command takes.
    struct Arity {
        size_t minArgs;
        size_t maxArgs;
    };
    // The arity of the command `verb`, or nullopt when there is no such command.
    using Grammar = std::optional<Arity> (*)(const std::string& verb);

    static constexpr size_t kMaxBytes = 1 << 20;

    std::string file;
    std::vector<Command> commands;

    // Reads and checks every line against `grammar`; on an error sets `error` to
    // "FILE:LINE: ..." and returns nullopt.
    static std::optional<Script> load(const std::string& file, std::string& error, Grammar grammar);
    static std::optional<Script> parse(const std::string& file, const std::string& text,
                                       std::string& error, Grammar grammar);
    static std::vector<std::string> split(const std::string& line, bool& ok);
};

}  // namespace zb
