#pragma once
#include <string>

namespace zb {

// Voice clip sets that belong to one language. The table's voice number ("IDJezik") stays as it
// was stored (0 for these languages), so the set is chosen by the language's internal name; a
// language not listed here speaks with the set of its voice number.
class GovorJezika {
public:
    static constexpr int kSkupova = 26;  // clip sets 0 to 25 under sounds/voices/

    // The language's own clip set, or -1 when it has none beyond its voice number.
    static int skup(const std::string& imeLok) {
        struct Par {
            const char* ImeLok;
            int Skup;
        };
        static constexpr Par kVlastiti[] = {
            {"Holandski", 14}, {"Srpski", 15},   {"Hrvatski", 16}, {"Malezijski", 17},
            {"Vijetnamski", 18}, {"Bugarski", 19}, {"Ceski", 20},    {"Finski", 21},
            {"Korejski", 22},  {"Norveski", 23}, {"Rumunski", 24}, {"Svedski", 25},
        };
        for (const Par& p : kVlastiti)
            if (imeLok == p.ImeLok) return p.Skup;
        return -1;
    }
};

}  // namespace zb
