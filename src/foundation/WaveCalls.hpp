#pragma once

namespace zb {

// What the answer panel calls on the wave controller it is wired to. The wave controller owns
// the fields these change; the panel reaches them only through here.
class WaveCalls {
public:
    virtual void Pogodio() = 0;        // a right answer: pick the target and fire
    virtual void Stani() = 0;          // stop every enemy
    virtual void Kreni() = 0;          // set them walking again
    virtual void Ozivi() = 0;          // revive the hero
    virtual void PoceoPauzu() = 0;     // a pause begins now
    virtual void ZavrshioPauzu() = 0;  // the pause ends now; the countdown skips its length

protected:
    ~WaveCalls() = default;
};

}  // namespace zb
