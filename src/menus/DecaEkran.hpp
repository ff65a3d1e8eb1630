#pragma once
#include <string>
#include <vector>

#include "foundation/TouchScreen.hpp"
#include "menus/ProveraOdraslih.hpp"

namespace zb {

class Label;

// "Children", for grown-ups (opened from the educators' screen): first the grown-up check
// ("ProveraPanel"), then the list ("SpisakPanel", kRedova children a page, then the removed
// ones that can come back) with add, rename, picture, remove and bring back; the name is typed
// in "ImePanel", and a removal asks again ("UkloniDialog"). The child playing cannot be removed.
class DecaEkran : public TouchScreen {
public:
    static constexpr int kRedova = 5;
    // The bar under the hold button: its left end and its full width, in the panel's units.
    static constexpr float kTrakaLevo = 0.1f;
    static constexpr float kTrakaSirina = 5.0f;
    static constexpr float kCifraX = 2.6f;  // the two digits' words, either side of the middle

    GameObject* KontrolaMenija = nullptr;
    GameObject* Provera = nullptr;
    GameObject* Spisak = nullptr;
    GameObject* ImePanel = nullptr;
    GameObject* Dialog = nullptr;
    std::vector<GameObject*> Redovi;  // "Red0".. each: "Slika", "Ime", "SlikaDugmeK", "PromeniDugmeK",
                                      // "UkloniDugmeK", "VratiDugmeK"

    void enabled() override;
    void frame() override;

    const ProveraOdraslih& provera() const { return provera_; }

protected:
    void buttonReleased(const std::string& name) override;

private:
    struct Unos {
        int id;
        bool uklonjen;
    };

    void pokaziProveru();
    void pokaziSpisak();
    void otvoriIme(int id);
    void sacuvajIme();
    void poruka(GameObject* panel, int pozicija);
    void nazad();
    std::string tekst(int pozicija) const;
    GameObject* deo(GameObject* from, const std::string& path) const;
    void postavi(GameObject* from, const std::string& path, const std::string& text) const;
    bool drzi();

    ProveraOdraslih provera_;
    std::vector<std::string> texts_;
    std::vector<Unos> unosi_;
    int strana_ = 0;
    int menja_ = 0;    // the child being renamed; 0 while adding
    int uklanja_ = 0;  // the child the dialog asks about
};

}  // namespace zb
