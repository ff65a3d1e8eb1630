#pragma once
#include "battle/Neprijatelj.hpp"

namespace zb {

class AudioSource;

// A dinosaur: stands now and then to roar or breathe, plays footsteps, flashes when hit.
class NeprijateljDinosaurus : public Neprijatelj {
public:
    AudioSource* ZvukRikanje = nullptr;
    AudioSource* ZvukHodanje = nullptr;
    AudioSource* ZvukDisanje = nullptr;
    bool Richi = true;  // the next stand roars (true) or breathes (false)

    NeprijateljDinosaurus();

protected:
    void RichiBre() override;
    void ZavrshiRikanje() override;
    void UgasiZvuke() override;
    void Povredjen(int tip) override;
    void Umri(int tip) override;
    void Povredjen2(int tip) override;
    void Umri2(int tip) override;

private:
    Sequence PustiHodanje();
    Sequence ZustaviZvukHodanje();
    Sequence Ranjen();
};

}  // namespace zb
