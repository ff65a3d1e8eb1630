#pragma once
#include <string>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Material.hpp"
#include "foundation/Fonts.hpp"
#include "localization/Vezivanje.hpp"

namespace zb {

class GameObject;

// The continue offer's language binder: its title, bound when the offer is first shown.
class XMLContinue : public Behaviour {
public:
    static constexpr int kPozicija = 28;

    MaterialRef ObicanMat;
    std::string ObicanFont = fonts::Regular;
    MaterialRef ThaiMat;
    std::string ThaiFont = fonts::Thai;
    std::vector<GameObject*> EngleskiTekstovi, EngleskiTekstovi2;
    std::vector<GameObject*> Tekstovi, Tekstovi2;  // one each: front and behind
    std::vector<std::string> aset;

    void loaded() override;
    void PromeniJezik();

private:
    vezivanje::Liste popunjeni() { return {&Tekstovi, &Tekstovi2}; }
    vezivanje::Liste engleskiTekstovi() { return {&EngleskiTekstovi, &EngleskiTekstovi2}; }
    vezivanje::Fontovi fontovi_;  // as built
};

}  // namespace zb
