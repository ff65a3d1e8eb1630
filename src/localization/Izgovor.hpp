#pragma once
#include <string>
#include <vector>

namespace zb {

struct ReciRacuna;

// A question as a person says it: the shown equation taken into its parts (numbers, operators,
// the unknown term, the other side) and read with the words of the interface language.
class Izgovor {
public:
    struct Delovi {
        std::vector<std::string> clanovi;  // numbers as shown with the point; "?" is the unknown
        std::vector<std::string> operacije;  // "+", "-", "x", "÷" between them
        std::vector<std::string> desno;      // the terms after "=", none without one
        bool nepoznat = false;               // a term is "?"
        bool ispravno = false;               // the text was an equation or a number
    };
    static Delovi rastavi(const std::string& jednacina);

    // What is said when the equation appears: an equation with an unknown asks for it ("what
    // plus 3 makes 8?"); a number above sums asks which sum makes it, a sum above sums which
    // one makes as much; anything else is read as it stands ("7 plus 5").
    static std::string pitanje(const std::string& jednacina,
                               const std::vector<std::string>& odgovori, const std::string& imeLok);
    // An answer button's text as said: a number or a sum.
    static std::string odgovor(const std::string& tekst, const std::string& imeLok);
    // The voice of a language: its code ("de", "nb"); English for a name outside the table.
    static std::string glas(const std::string& imeLok);
    static const ReciRacuna& reci(const std::string& imeLok);

private:
    static std::string broj(const std::string& broj, const ReciRacuna& r, const std::string& imeLok);
    static std::string izraz(const std::vector<std::string>& clanovi,
                             const std::vector<std::string>& operacije, const ReciRacuna& r,
                             const std::string& imeLok);
};

}  // namespace zb
