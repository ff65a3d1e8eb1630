#pragma once
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Material.hpp"
#include "engine/World.hpp"
#include "localization/Vezivanje.hpp"

// The labels the language binders work on: every text of a screen as two English layers (the
// text and a soft copy behind it) and two layers the binder fills for the other languages.
namespace zb::scenes::language {

struct LabelSets {
    std::vector<GameObject*> engleski, engleski2;  // the English text and the copy behind it
    std::vector<GameObject*> tekstovi, tekstovi2;  // the same, filled from a language file
    std::vector<GameObject*> kopije, kopije2;      // further filled labels
    std::vector<int> kopijePozicija;               // the position each of them shows
    // The filled labels are named prefix + slot: it tells two binders' slots apart in one scene.
    std::string prefix = "Tekst";
};

// What shows no position keeps the text the scene gave it, in every language.
inline constexpr int kSceneText = vezivanje::kTekstScene;

// Turns the label of `owner` (a label object, or a button carrying its text) into slot
// number sets.tekstovi.size(): the English layers take the English text of `position`, the
// filled ones are named "<prefix><slot>" and "<prefix><slot>iza".
void addSlot(World& world, LabelSets& sets, GameObject& owner, int position);

// A text outside the slots (a slot's text shown a second time, or a position no slot shows):
// English layers like a slot's, with the English text of `row.englishPosition()`, and filled
// layers the binder gives the text at `row.position`.
void addCopy(World& world, LabelSets& sets, GameObject& owner, const vezivanje::Red& row);

// The box a label must fit in, from what it sits on: a button's face, a card's ribbon or paper.
Vec2 fitBox(const GameObject& owner);

// The object at `path` below `root`, active or not; nullptr when the scene has no such object.
// A path element "Name#n" is the n-th child of that name, counted from 0.
GameObject* below(GameObject* root, std::initializer_list<const char*> path);
// A top-level object by name, active or not.
GameObject* root(World& world, const std::string& name);

// Where a binder's text is shown, and a place paired with the position it shows.
using Place = vezivanje::Mesto;
using Extra = vezivanje::Red;
GameObject* find(World& world, const Place& place);

// One slot for each of a binder's rows, in slot order; a place the scene lacks is logged as
// "<what> text slot <n> has no label in the scene".
void addSlots(World& world, LabelSets& sets, std::span<const Extra> rows, const char* what);

// A text shown outside the slots (a slot's text a second time, or a position no slot shows),
// at a place of its own; a place the scene lacks is logged as "<what> text of position <n>
// has no label in the scene".
void addExtras(World& world, LabelSets& sets, std::span<const Extra> extras, const char* what);

// A binder's English and filled layers, and the materials its fonts are dressed in.
template <class Binder>
void wire(Binder& binder, const LabelSets& sets) {
    binder.EngleskiTekstovi = sets.engleski;
    binder.EngleskiTekstovi2 = sets.engleski2;
    binder.Tekstovi = sets.tekstovi;
    binder.Tekstovi2 = sets.tekstovi2;
    binder.ObicanMat = std::make_shared<Material>();
    binder.ThaiMat = std::make_shared<Material>();
}

}  // namespace zb::scenes::language
