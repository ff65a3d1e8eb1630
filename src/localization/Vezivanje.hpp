#pragma once
#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/Material.hpp"
#include "localization/CitanjeTekstovi.hpp"

namespace zb {

class GameObject;
class Log;
class Resources;

// The steps the three language binders share: reading an interface file with the English
// texts standing in for what it lacks, and showing, dressing and sizing lists of labels.
namespace vezivanje {

// Positions below this are read by the binders: the interface texts up to those of reading
// aloud, the last (96 to 98 belong to the browser page).
inline constexpr int kPozicija = citanje::kTekstovi + citanje::kBroj;

// Where a text is shown: a top-level screen or dialog and the path below it. A path element
// "Name#n" is the n-th child of that name, counted from 0.
struct Mesto {
    const char* screen;
    std::initializer_list<const char*> path;
};
// What shows no position keeps the text the scene gave it, in every language.
inline constexpr int kTekstScene = -1;
inline constexpr int kKaoPozicija = -2;
// A place and the position of the interface file it shows, in one row. `english` is the
// position its English layers show where that differs (kTekstScene: the scene's own text).
struct Red {
    Mesto place;
    int position;
    int english = kKaoPozicija;
    constexpr int englishPosition() const { return english == kKaoPozicija ? position : english; }
};
// The positions of a binder's rows, in slot order.
template <std::size_t N>
constexpr std::array<int, N> pozicije(const Red (&redovi)[N]) {
    std::array<int, N> p{};
    for (std::size_t i = 0; i < N; ++i) p[i] = redovi[i].position;
    return p;
}

// "Lokalizacija/Interfejs/" + jezik + "Interfejs".
std::string putanjaInterfejsa(const std::string& jezik);

// The interface texts of `jezik`, at least kPozicija of them. A position the file lacks (the
// file missing, not XML, too short, or the text there empty) gets the English text, and the
// file and those positions are logged; an unknown language name is never made into a path.
std::vector<std::string> ucitajInterfejs(const Resources& resources, Log& log,
                                         const std::string& jezik);

// Every "#" of `tekst` replaced by the whole of `zamena`.
std::string zameni(const std::string& tekst, const std::string& zamena);

void prikazi(const std::vector<GameObject*>& objekti, bool aktivni);

using Liste = std::vector<const std::vector<GameObject*>*>;
// For English the ready-made English labels show and the filled ones hide; for any other
// language the other way round.
void prikaziJezik(bool engleski, const Liste& popunjeni, const Liste& engleskiTekstovi);

// The font and material of each object's label: the Thai pair for Thai, otherwise the
// ordinary font in the weight the label was built with (`obicni`, one per object).
void dajFont(const std::vector<GameObject*>& objekti, bool thai, const std::string& thaiFont,
             const MaterialRef& thaiMat, const std::vector<std::string>& obicni,
             const MaterialRef& obicanMat);
// Lists of labels with the font each label had when the scene built it, dressed for a
// language with dajFont. The lists are the binder's own fields, so they must outlive this.
class Fontovi {
public:
    void zapamti(const Liste& liste);
    void dajFont(bool thai, const std::string& thaiFont, const MaterialRef& thaiMat,
                 const MaterialRef& obicanMat) const;

private:
    std::vector<std::pair<const std::vector<GameObject*>*, std::vector<std::string>>> liste_;
};

// The font of each label as the scene built it.
std::vector<std::string> fontovi(const std::vector<GameObject*>& objekti);
// The local x scale of each object.
std::vector<float> velicine(const std::vector<GameObject*>& objekti);
// Each object at (velicine[i] * f, velicine[i] * f, 1): always from the recorded scale, so
// changes of language never compound.
void skaliraj(const std::vector<GameObject*>& objekti, const std::vector<float>& velicine, float f);
// Both layers of a binder's filled labels and of their copies, `f` times their recorded sizes.
void skaliraj(const std::vector<GameObject*>& tekstovi, const std::vector<GameObject*>& tekstovi2,
              const std::vector<float>& velicine, const std::vector<GameObject*>& kopije,
              const std::vector<GameObject*>& kopije2, const std::vector<float>& velicineKopija,
              float f);

// Each copy, front and behind, gets the text at its position.
void popuniKopije(const std::vector<GameObject*>& kopije, const std::vector<GameObject*>& kopije2,
                  const std::vector<int>& pozicije, const std::vector<std::string>& aset);

std::string tekst(const GameObject* o);
void postaviTekst(GameObject* o, const std::string& tekst);

}  // namespace vezivanje

}  // namespace zb
