#pragma once
#include <string>
#include <vector>

#include "engine/Math.hpp"
#include "foundation/TouchScreen.hpp"

namespace zb {

// "Who is playing?": a big picture button per child, the child who played last first and
// marked, kMesta to a page. A tap makes that child the one playing and opens the main menu.
class KoIgraEkran : public TouchScreen {
public:
    static constexpr int kMesta = 10;  // buttons on one page: two rows of five
    // Where the cards stand: the step between two, the two rows, a page of one row.
    static constexpr Vec2 kRazmak{3.25f, 3.45f};

    // How a page is laid out on a screen: cards across, their scale, the grid's middle and
    // its lower edge (world units).
    struct Raspored {
        int uKoloni = 5;
        float skala = 1;
        float sredina = 0;
        float dno = 0;
        float strelice = 1;  // the arrows' scale
    };
    static constexpr float kStrelicaX = 3.2f;  // the arrows either side of the page number
    static Raspored rasporedi(float halfHeight, float halfWidth);
    // Where card k of a page of `onPage` stands.
    static Vec2 mesto_(int k, int onPage, const Raspored& r);

    GameObject* KontrolaMenija = nullptr;
    std::vector<GameObject*> Mesta;  // "DeteDugme0".. each with a picture "Slika" and a name "Ime"
    GameObject* Oznaka = nullptr;    // the mark on the child who played last
    GameObject* PrethodnaDugme = nullptr;
    GameObject* SledecaDugme = nullptr;
    GameObject* Strana = nullptr;    // "2 / 4" while there is more than one page

    void enabled() override;
    void frame() override;

    int strana() const { return strana_; }

protected:
    void buttonReleased(const std::string& name) override;

private:
    void prikazi();
    int strane() const;

    std::vector<int> deca_;  // the ids in the order shown
    int strana_ = 0;
    std::string jezik_;  // the language the names were last shown in
    Vec2 ekran_{};       // and the screen size they were laid out for
};

}  // namespace zb
