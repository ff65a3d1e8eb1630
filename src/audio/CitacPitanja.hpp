#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Behaviour.hpp"

namespace zb {

class FocusRing;
class PreferenceStore;

// Reads the battle's questions aloud once a grown-up has turned it on ("Citaj"): each new
// equation as the panel brings it, again from the panel's speaker button, and an answer
// button's text when the keyboard's ring reaches it. The sounds switch off silences it, and so
// do a pause, the hero going down and the answer given.
class CitacPitanja : public Behaviour {
public:
    std::vector<GameObject*> DugmetaOdgovori;  // the answer buttons, left to right (scene)
    GameObject* Zvucnik = nullptr;             // the speaker button, shown while reading is on
    GameObject* Fokus = nullptr;               // the keyboard's ring of this scene

    CitacPitanja();
    void enabled() override;
    void disabled() override;
    void frame() override;
    void destroyed() override;

    // The equation on show and its answers (the generators' texts, with the point).
    void ProcitajPitanje(const std::vector<std::string>& rezultat);
    void PonoviPitanje();

    static bool ukljuceno(PreferenceStore& prefs);
    // What the words of the question are now: kept for the speaker button.
    const std::string& pitanje() const { return pitanje_; }

private:
    bool smeGovoriti() const;
    bool klipSvira() const;
    void izgovori(const std::string& reci);
    void utisaj();

    std::string pitanje_;
    bool govori_ = false;
    bool ceka_ = false;  // the question waits for a voice clip to end
    std::uint64_t fokus_ = 0;
    FocusRing* prsten_ = nullptr;
};

}  // namespace zb
