#pragma once
#include <string>

namespace zb {

class Random;

// The check before the list of children: a two-digit number is shown as words of the language
// on show, and passes only when it is typed and the hold button is then held for kDrzanje
// seconds without letting go. A tap, a short hold or a wrong number never passes; a wrong
// number on a full hold brings a new one.
class ProveraOdraslih {
public:
    static constexpr double kDrzanje = 3.0;

    enum class Ishod { Ceka, Prosao, PogresanBroj };

    // A new number, 10 to 99, and the hold starts over.
    void novi(Random& random);
    int broj() const { return broj_; }
    // One frame: whether the finger is on the hold button, the frame's seconds, the typed text.
    Ishod korak(bool drzi, double dt, const std::string& upisano);
    // How far the hold has come, 0 to 1.
    double udeo() const { return drzano_ >= kDrzanje ? 1.0 : drzano_ / kDrzanje; }

private:
    int broj_ = 0;
    double drzano_ = 0;
    bool pusten_ = true;  // the finger went up since the last full hold
};

}  // namespace zb
