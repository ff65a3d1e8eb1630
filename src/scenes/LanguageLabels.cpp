#include "scenes/LanguageLabels.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/Animator.hpp"
#include "engine/Label.hpp"
#include "engine/Log.hpp"
#include "engine/Sprite.hpp"
#include "engine/TouchTarget.hpp"
#include "localization/EngleskiInterfejs.hpp"
#include "localization/Vezivanje.hpp"

namespace zb::scenes::language {

namespace {

constexpr int kZamena = 65;  // the text that stands for each "#"
// Wider touch targets are rows and panels, not buttons with a caption.
constexpr float kWidestButton = 7.5f;
constexpr float kLowCard = 4.0f;
// The share of the ribbon picture's width that is its face, between the folded ends.
constexpr float kRibbonFace = 0.64f;

// The English text as the scene shows it.
std::string englishText(int position) {
    return vezivanje::zameni(engleski(position), engleski(kZamena));
}

// The object whose label is the English front text: the owner itself when it is only a
// label, otherwise a child that takes the label over, so the text can be hidden alone.
GameObject& frontOf(World& world, GameObject& owner) {
    // An animated label (a field's caption that rises) keeps its motion for every layer.
    bool onlyText = !owner.sprite() && !owner.touchTarget() && owner.behaviours().empty() &&
                    owner.children().empty() && !owner.animator();
    if (onlyText) return owner;
    GameObject& front = world.create("EngleskiTekst", &owner);
    front.addLabel() = *owner.label();
    owner.removeLabel();
    return front;
}

GameObject& copy(World& world, const GameObject& of, const std::string& name, bool behind) {
    GameObject& o = world.create(name, of.parent());
    o.localPosition = of.localPosition;
    o.localScale = of.localScale;
    o.addLabel() = *of.label();
    if (behind) {
        // A soft copy a little down and to the right, drawn just under the text.
        o.localPosition.x += 0.04f;
        o.localPosition.y -= 0.05f;
        o.label()->color.a = 40;
        o.label()->order -= 1;
        o.label()->outlineWidth = 0;
    }
    return o;
}

// The room right of a button's icon for the text `o` beside it: its centre and width, or
// nothing when `o` is not such a text.
std::optional<Vec2> besideIcon(const GameObject& o) {
    const GameObject* button = o.parent();
    // The English front is a child of the button's own text object, or the text itself.
    if (button && button->name() == "Natpis" && !button->touchTarget()) button = button->parent();
    if (!button || !button->touchTarget() || button->touchTarget()->size.x > kWidestButton)
        return std::nullopt;
    const GameObject* icon = button->child("Ikona");
    if (!icon || !icon->sprite()) return std::nullopt;
    const GameObject* text = o.parent() == button ? &o : o.parent();
    float right = icon->localPosition.x + icon->sprite()->size.x * icon->localScale.x / 2;
    if (text->localPosition.x <= right) return std::nullopt;
    float left = right + 0.15f;
    float edge = button->touchTarget()->size.x / 2 - 0.3f;
    if (edge - left < 0.5f) return std::nullopt;
    // In the text's own x: a child front sits at its parent's place.
    float offset = o.parent() == button ? 0.0f : text->localPosition.x;
    return Vec2{(left + edge) / 2 - offset, edge - left};
}

}  // namespace

Vec2 fitBox(const GameObject& owner) {
    if (const TouchTarget* t = owner.touchTarget()) return {t->size.x - 0.5f, t->size.y - 0.3f};
    const GameObject* parent = owner.parent();
    if (parent && parent->touchTarget() && parent->touchTarget()->size.x <= kWidestButton) {
        // The text beside a button's icon sits off centre: it may reach the face's edge but
        // not the icon on the other side.
        Vec2 face = parent->touchTarget()->size;
        float x = owner.localPosition.x;
        float width = (face.x / 2 - 0.3f - std::abs(x)) * 2;
        for (const GameObject* icon : parent->children()) {
            if (icon == &owner || !icon->sprite() || icon->name().rfind("Ikona", 0) != 0) continue;
            float right = icon->localPosition.x + icon->sprite()->size.x * icon->localScale.x / 2;
            if (right < x) width = std::min(width, (x - right - 0.1f) * 2);
        }
        width = std::max(width, 0.5f);
        if (owner.label() && owner.label()->maxWidth > 0)
            width = std::min(width, owner.label()->maxWidth);
        return {width, face.y - 0.3f};
    }
    if (!parent) return {};
    if (owner.name() == "Naslov")
        if (const GameObject* ribbon = parent->child("Traka"); ribbon && ribbon->sprite())
            return {ribbon->sprite()->size.x * kRibbonFace, ribbon->sprite()->size.y * 0.62f};
    // A line on a dialog's paper keeps to its share of the height; on a low row, to the width.
    if (const GameObject* paper = parent->child("Kartica"); paper && paper->sprite()) {
        Vec2 size = paper->sprite()->size;
        return {size.x * 0.84f, size.y > kLowCard ? size.y * 0.3f : 0.0f};
    }
    return {};
}

void addSlot(World& world, LabelSets& sets, GameObject& owner, int position) {
    if (!owner.label()) return;
    Vec2 box = fitBox(owner);
    GameObject& front = frontOf(world, owner);
    Label& l = *front.label();
    if (position != kSceneText) l.text = englishText(position);
    l.fit = box;
    l.order += 1;
    const std::string name = sets.prefix + std::to_string(sets.tekstovi.size());
    GameObject& behind = copy(world, front, front.name() + "iza", true);
    GameObject& filled = copy(world, front, name, false);
    GameObject& filledBehind = copy(world, front, name + "iza", true);
    if (position != kSceneText) filled.label()->text = filledBehind.label()->text = "";
    // Beside an icon the English word sits where its own length puts it; another language's
    // word takes all the face between the icon and the edge.
    if (auto span = besideIcon(front)) {
        filled.localPosition.x = span->x;
        filledBehind.localPosition.x = span->x + 0.04f;
        filled.label()->fit.x = filledBehind.label()->fit.x = span->y;
        filled.label()->maxWidth = filledBehind.label()->maxWidth = span->y;
    }
    filled.setActive(false);
    filledBehind.setActive(false);
    sets.engleski.push_back(&front);
    sets.engleski2.push_back(&behind);
    sets.tekstovi.push_back(&filled);
    sets.tekstovi2.push_back(&filledBehind);
}

void addCopy(World& world, LabelSets& sets, GameObject& owner, const Extra& row) {
    LabelSets own;
    own.prefix = "Kopija" + std::to_string(sets.kopije.size()) + "_";
    addSlot(world, own, owner, row.englishPosition());
    if (own.tekstovi.empty()) return;
    sets.engleski.push_back(own.engleski[0]);
    sets.engleski2.push_back(own.engleski2[0]);
    sets.kopije.push_back(own.tekstovi[0]);
    sets.kopije2.push_back(own.tekstovi2[0]);
    sets.kopijePozicija.push_back(row.position);
}

GameObject* below(GameObject* root, std::initializer_list<const char*> path) {
    GameObject* o = root;
    for (std::string name : path) {
        if (!o) return nullptr;
        size_t hash = name.find('#');
        if (hash == std::string::npos) {
            o = o->child(name);
            continue;
        }
        int n = 0;
        for (size_t i = hash + 1; i < name.size(); ++i) n = n * 10 + (name[i] - '0');
        name.resize(hash);
        GameObject* found = nullptr;
        for (GameObject* c : o->children())
            if (c->name() == name && n-- == 0) {
                found = c;
                break;
            }
        o = found;
    }
    return o;
}

GameObject* root(World& world, const std::string& name) {
    for (const auto& o : world.objects())
        if (!o->parent() && o->name() == name && !o->dying()) return o.get();
    return nullptr;
}

GameObject* find(World& world, const Place& place) {
    return below(root(world, place.screen), place.path);
}

void addSlots(World& world, LabelSets& sets, std::span<const Extra> rows, const char* what) {
    for (size_t s = 0; s < rows.size(); ++s) {
        GameObject* owner = find(world, rows[s].place);
        if (!owner) {
            world.log().error(std::string(what) + " text slot " + std::to_string(s) +
                              " has no label in the scene");
            continue;
        }
        addSlot(world, sets, *owner, rows[s].englishPosition());
    }
}

void addExtras(World& world, LabelSets& sets, std::span<const Extra> extras, const char* what) {
    for (const Extra& e : extras) {
        GameObject* owner = find(world, e.place);
        if (!owner) {
            world.log().error(std::string(what) + " text of position " + std::to_string(e.position) +
                              " has no label in the scene");
            continue;
        }
        addCopy(world, sets, *owner, e);
    }
}

}  // namespace zb::scenes::language
