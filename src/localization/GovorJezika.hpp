#pragma once
#include <string>

#include "localization/JezikTabela.hpp"

namespace zb {

// Voice clip sets: a language whose row names a set of its own speaks with it, any other with
// the set of its voice number.
class GovorJezika {
public:
    static constexpr int kSkupova = 26;  // clip sets 0 to 25 under sounds/voices/

    // The language's own clip set, or -1 when it has none beyond its voice number.
    static int skup(const std::string& imeLok) { return JezikTabela::red(imeLok).Skup; }
};

}  // namespace zb
