/*
 * Runs the program's "equations" subcommand as a child process and judges it by exit code and
 * standard output. equations() collects the printed lines, strings() splits a line into its texts,
 * and kindOf() and operationOf() classify them. Fixed seeds make two runs comparable line by line.
 * The last test skips the process and calls parseEquationChoices() directly, to see each parsed
 * field and the error text.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include "EquationTestSupport.hpp"
#include "app/EquationsCommand.hpp"

namespace zb {
namespace {

struct CommandRun {
    // Stays -1 when the pipe cannot be opened or the command does not exit normally, a value no
    // real exit status can have.
    int code = -1;
    std::vector<std::string> lines;  // stdout
};

// Runs the real binary; stderr is dropped so only stdout is read.
CommandRun equations(const std::string& flags) {
    // The flags go to the shell unquoted, so it splits them at blanks and resolves quotes inside
    // them.
    std::string cmd = std::string(ZBIRKO_BINARY) + " equations " + flags + " 2>/dev/null";
    CommandRun run;
    FILE* pipe = ::popen(cmd.c_str(), "r");
    if (!pipe) return run;
    std::string line;
    char buf[1024];
    // fgets returns at most 1023 characters, so a longer line arrives in pieces and is kept until
    // its newline comes.
    while (std::fgets(buf, sizeof buf, pipe)) {
        line += buf;
        if (!line.empty() && line.back() == '\n') {
            line.pop_back();
            run.lines.push_back(line);
            line.clear();
        }
    }
    if (!line.empty()) run.lines.push_back(line);
    // pclose returns a wait status, not the exit code; WEXITSTATUS has a meaning only once
    // WIFEXITED is true.
    int status = ::pclose(pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Reads ["a","b","c","d"] as the tool writes it (no escapes occur in equations).
std::vector<std::string> strings(const std::string& line) {
    std::vector<std::string> out;
    // Malformed input gives an empty vector, which the callers' check for four texts turns into a
    // failure.
    if (line.size() < 2 || line.front() != '[' || line.back() != ']') return out;
    size_t i = 1;
    while (i < line.size() - 1) {
        if (line[i] != '"') return {};
        size_t end = line.find('"', i + 1);
        if (end == std::string::npos) return {};
        out.push_back(line.substr(i + 1, end - i - 1));
        i = end + 1;
        // Reading line[i] stays in bounds: the last character is the bracket, so a closing quote
        // sits before it.
        if (line[i] == ',') ++i;
    }
    return out;
}

TEST(EquationsCommand, PrintsOneJsonArrayPerEquationReproducibly) {
    CommandRun a = equations("--count 25 --seed 7 --ops add,sub,mul,div --level 40 --tier 3");
    ASSERT_EQ(a.code, 0);
    ASSERT_EQ(a.lines.size(), 25u);
    bool division = false;
    for (const auto& line : a.lines) {
        auto r = strings(line);
        ASSERT_EQ(r.size(), 4u) << line;
        EXPECT_NE(test::kindOf(r), test::Kind::Unknown) << line;
        division = division || line.find("÷") != std::string::npos;
    }
    EXPECT_TRUE(division) << "the division sign is written as UTF-8";
    EXPECT_EQ(equations("--count 25 --seed 7 --ops add,sub,mul,div --level 40 --tier 3").lines,
              a.lines);
    // A different seed must change the output, or the equality above would also pass with the seed
    // ignored.
    EXPECT_NE(equations("--count 25 --seed 8 --ops add,sub,mul,div --level 40 --tier 3").lines,
              a.lines);
}

TEST(EquationsCommand, DefaultsAreTenPlainAdditionsOfLevelOne) {
    CommandRun run = equations("--seed 3");
    ASSERT_EQ(run.code, 0);
    ASSERT_EQ(run.lines.size(), 10u);
    for (const auto& line : run.lines) {
        auto r = strings(line);
        ASSERT_EQ(r.size(), 4u);
        EXPECT_EQ(test::kindOf(r), test::Kind::Plain) << line;
        EXPECT_EQ(test::operationOf(r), '+') << line;
    }
}

TEST(EquationsCommand, OptionsReachTheGenerators) {
    // Whole-number subtraction at this level also gives missing, inverse and comparison questions,
    // so an option lost on the way would show.
    CommandRun run = equations("--count 20 --seed 1 --ops sub --option-sub 4 --tier 3 --level 50");
    ASSERT_EQ(run.code, 0);
    for (const auto& line : run.lines) {
        auto r = strings(line);
        ASSERT_EQ(r.size(), 4u);
        EXPECT_EQ(test::kindOf(r), test::Kind::Plain) << line;  // decimal: no variants
        EXPECT_NE(r[3].find('.'), std::string::npos) << line;   // Hard minuends have decimals
    }
}

TEST(EquationsCommand, BadFlagsExitWithTwoAndPrintNothing) {
    for (const char* flags :
         {"--tier 4", "--tier x", "--level 0", "--ops add,pow", "--ops ''", "--count",
          "--option-mul 3", "--option-add -1", "--seed -5", "--frobnicate 1", "extra"}) {
        CommandRun run = equations(flags);
        EXPECT_EQ(run.code, 2) << flags;
        EXPECT_TRUE(run.lines.empty()) << flags;
    }
}

TEST(EquationsCommand, ParsesEveryFlag) {
    std::string error;
    auto c = parseEquationChoices(
        {"--tier", "1", "--level", "31", "--ops", "mul,div", "--option-add", "4", "--option-sub",
         "3", "--option-mul", "2", "--option-div", "1", "--count", "5", "--seed", "9"},
        error);
    ASSERT_TRUE(c) << error;
    EXPECT_EQ(c->tier, 1);
    EXPECT_EQ(c->level, 31);
    // Addition is the default operation, so this shows that --ops replaces the default instead of
    // adding to it.
    EXPECT_FALSE(c->add);
    EXPECT_FALSE(c->sub);
    EXPECT_TRUE(c->mul);
    EXPECT_TRUE(c->div);
    EXPECT_EQ(c->optionAdd, 4);
    EXPECT_EQ(c->optionSub, 3);
    EXPECT_EQ(c->optionMul, 2);
    EXPECT_EQ(c->optionDiv, 1);
    EXPECT_EQ(c->count, 5);
    EXPECT_EQ(c->seed, 9ull);

    // 61 is the first level above the range, and the message must quote the value as typed.
    EXPECT_FALSE(parseEquationChoices({"--level", "61"}, error));
    EXPECT_EQ(error, "--level takes a level from 1 to 60, not '61'");
}

}  // namespace
}  // namespace zb
