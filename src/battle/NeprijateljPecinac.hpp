#pragma once
#include "battle/Neprijatelj.hpp"

namespace zb {

// A caveman: walks without stands or sounds and falls to its first hit.
class NeprijateljPecinac : public Neprijatelj {
protected:
    void RichiBre() override {}
    void ZavrshiRikanje() override {}
    void UgasiZvuke() override {}
    void Povredjen(int) override {}
    void Umri(int tip) override;
    void Povredjen2(int) override {}
    void Umri2(int tip) override;
};

}  // namespace zb
