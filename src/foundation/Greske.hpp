#pragma once
#include <functional>
#include <string>
#include <vector>


namespace zb {

class Log;
class PreferenceStore;

// The equations a child answered wrongly, kept to be asked again: a few questions later in the
// same battle (once), and at the start of the next battle on a later day, until answered right
// twice in a row on different days. At most one question in four is a repeat. The list is one
// text in the preference store, so it belongs to whoever the store belongs to.
class Greske {
public:
    // One integer draw: the bounds asked for and what it gave.
    struct Izvlacenje {
        int a = 0;
        int b = 0;
        int v = 0;
        bool operator==(const Izvlacenje&) const = default;
        // Whether v is a value a draw with these bounds can give.
        bool moguce() const { return b <= a ? v == a : v >= a && v < b; }
    };

    static constexpr int kNajvise = 40;         // the oldest goes when more are kept
    static constexpr int kOdPitanja = 3;        // a repeat comes as the 3rd ...
    static constexpr int kDoPitanja = 6;        // ... to the 6th question after the mistake
    static constexpr int kRazmak = 4;           // at most one question in four is a repeat
    static constexpr int kTacnihDana = 2;       // right on this many different days in a row
    static constexpr std::size_t kNajviseIzvlacenja = 64;
    static constexpr std::size_t kNajduziTekst = 80;

    // One kept equation: what it is (the generator's operation and variant, the options it was
    // asked under, its right answer and text as shown, the draws that made its numbers) and
    // where the child stands with it.
    struct Stavka {
        int operacija = 0;  // 0 addition .. 3 division
        int varijanta = 0;  // GeneratorJednacine::Varijanta
        int slot = 0;       // the practice slot: operation and option, 0 to 15
        int tezina = 0;     // the tier it was asked in (the decimal generators' option)
        int drugi = -1;     // the subtraction option of a mixed question, else -1
        std::string tacan;
        std::string jednacina;
        std::vector<Izvlacenje> izvlacenja;  // the generator's draws that made it
        int nizTacnih = 0;    // right answers in a row, on different days
        int danTacnog = -1;   // the day of the last of them
        int danPitanja = -1;  // the last day it was asked
        // This battle only: the questions between which it comes again, and whether it has.
        int od = -1;
        int doPitanja = -1;
        bool ponovljenaUBici = false;

        bool ista(const Stavka& o) const {
            return operacija == o.operacija && varijanta == o.varijanta && slot == o.slot &&
                   jednacina == o.jednacina && tacan == o.tacan;
        }
    };

    // The list under "GreskeLista"; entries that do not read back are skipped and logged.
    static Greske procitaj(const PreferenceStore& store, Log& log);
    void upisi(PreferenceStore& store) const;

    static std::string zapisi(const std::vector<Stavka>& stavke);
    static std::vector<Stavka> citaj(const std::string& tekst, Log& log);

    const std::vector<Stavka>& stavke() const { return stavke_; }

    // The kept equation to ask as question n of this battle on day `dan`, or null. `moze`
    // tells whether the battle can ask it (its operation and options in force).
    const Stavka* sledece(int n, int dan, const std::function<bool(const Stavka&)>& moze);
    // The answer to question n, the equation `pitanje`.
    void odgovor(const Stavka& pitanje, bool tacno, int n, int dan);
    // Takes `pitanje` off the list.
    void pusti(const Stavka& pitanje);

    // The day number of a moment (local calendar days).
    static int dan(long long utcTicks);

private:
    std::vector<Stavka> stavke_;
    int poslednjePonavljanje_ = -1000;
};

}  // namespace zb
