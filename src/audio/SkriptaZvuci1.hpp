#pragma once
#include <vector>

#include "engine/AudioSource.hpp"
#include "engine/Behaviour.hpp"
#include "engine/ObjectRef.hpp"

namespace zb {

// The sound manager on the persistent "HolderZvuci": effects, spoken messages in the voice
// language, and the volume of the scene's music.
class SkriptaZvuci1 : public Behaviour {
public:
    static constexpr int kVoiceLanguages = 14;  // voice numbers, as stored under "IDJezik"

    std::vector<GameObject*> PozGame;
    // Voice clips by voice language, in the order of the voice numbers.
    std::vector<AudioSource*> EngleskiGovor, NemackiGovor, SpanskiGovor, FrancuskiGovor, ItalijanskiGovor,
        PortugalskiGovor, RuskiGovor, TurskiGovor, DanskiGovor, ArapskiGovor, GrckiGovor, IndoneziaGovor,
        PoljskiGovor, ThaiGovor;
    // Clip sets 14 to 25, of languages whose voice number is 0 (localization/GovorJezika.hpp).
    std::vector<AudioSource*> HolandskiGovor, SrpskiGovor, HrvatskiGovor, MalezijskiGovor, VijetnamskiGovor,
        BugarskiGovor, CeskiGovor, FinskiGovor, KorejskiGovor, NorveskiGovor, RumunskiGovor, SvedskiGovor;
    std::vector<AudioSource*> BossGovor;  // one entry per clip set
    ObjectRef Pozadinska;                 // the menu scene's music object, found by name
    ObjectRef Pozadinska2;                // the battle scene's music object
    std::vector<AudioSource*> Zvuci;      // effects by number
    std::string rez;
    int pozadinskaBroj = 0;

    SkriptaZvuci1();
    void loaded() override;

    void PustiZvuk(int n);
    void PustiGovor(int n);
    void TooglePozadinska(bool on);
    std::vector<AudioSource*>* govor(int skup);
    // The clip set that speaks now: the current language's own, else that of `JezikID`; -1 when
    // `JezikID` is no voice number.
    int skupGovora() const;
    // A voice clip (of the set that speaks now, or the boss's) is being heard: the reader of
    // the questions waits for it rather than talk over it.
    bool GovorSvira();

private:
    Sequence Presao(int k);
    void play(std::vector<AudioSource*>& list, int n, const char* what);
    void applyMusic(const ObjectRef& music, bool on);
};

}  // namespace zb
