#pragma once
#include <optional>
#include <string>
#include <vector>

namespace zb {

class PreferenceStore;

// The practice choices of the math options screen.
struct EquationChoices {
    int tier = 2;  // as stored: 1 Easy, 2 Normal, 3 Hard
    int level = 1;
    bool add = true, sub = false, mul = false, div = false;
    int optionAdd = 0, optionSub = 0, optionMul = 0, optionDiv = 0;
    int count = 10;
    std::optional<unsigned long long> seed;
};

// Parses the flags of `zbirko equations`; on a bad flag returns nullopt with a one-line error.
std::optional<EquationChoices> parseEquationChoices(const std::vector<std::string>& args,
                                                    std::string& error);

// Stores the choices under the keys the battle start-up reads, as the options screen does.
void storeEquationChoices(PreferenceStore& prefs, const EquationChoices& choices);

// `zbirko equations [flags]` (args after the word): runs the real battle start-up and prints
// each EquationResult as a JSON array of four strings, one per line. Returns the exit code.
int runEquationsCommand(const std::vector<std::string>& args);

}  // namespace zb
