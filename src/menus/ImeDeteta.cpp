/*
 * Turns a child's profile into what a screen shows: a name or a text made from its id, in a font
 * and form that suit its script, and a picture. The texts from tekstovi() feed tekst(), whose
 * result goes to pokazi(). Nothing is kept here between calls.
 */
#include "menus/ImeDeteta.hpp"

#include <memory>

#include "engine/Label.hpp"
#include "engine/Material.hpp"
#include "engine/Resources.hpp"
#include "engine/Sprite.hpp"
#include "foundation/ChildPictures.hpp"
#include "engine/World.hpp"
#include "foundation/ChildTexts.hpp"
#include "foundation/Fonts.hpp"
#include "foundation/Session.hpp"
#include "localization/ArabicShaping.hpp"
#include "localization/EngleskiInterfejs.hpp"
#include "localization/Vezivanje.hpp"

namespace zb {

namespace {

// Whether the UTF-8 text holds a letter of the block [from, to].
bool holds(const std::string& text, char32_t from, char32_t to) {
    for (size_t i = 0; i < text.size();) {
        auto b = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many bytes follow: E0 B8 81 has two, and its bits join into
        // 0x0E01, a Thai letter.
        int extra = b < 0x80 ? 0 : b < 0xE0 ? 1 : b < 0xF0 ? 2 : 3;
        char32_t cp = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
        // The bound stops a text cut off inside a letter from being read past its end.
        for (int k = 1; k <= extra && i + static_cast<size_t>(k) < text.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0x3F);
        if (cp >= from && cp <= to) return true;
        i += static_cast<size_t>(extra) + 1;
    }
    return false;
}

}  // namespace

std::string ImeDeteta::tekst(const Profiles::Child& child, const std::vector<std::string>& texts) {
    if (!child.name.empty()) return child.name;
    auto at = static_cast<size_t>(childtexts::kPlayer);
    // A short table or an empty entry falls back to the English pattern.
    const std::string& pattern = at < texts.size() && !texts[at].empty() ? texts[at] : engleski(childtexts::kPlayer);
    return childtexts::unnamed(pattern, child.id);
}

void ImeDeteta::pokazi(Label& label, const std::string& name) {
    // Thai letters need the Thai font; anything else the ordinary one, bold where it was.
    if (holds(name, 0x0E00, 0x0E7F))
        label.font = fonts::Thai;
    else if (label.font == fonts::Thai || label.font.empty())
        label.font = fonts::Regular;
    // The name's own letters decide, not the interface language, so an Arabic name is shaped on an
    // English screen too.
    label.text = holds(name, 0x0600, 0x06FF) ? shapeArabic(name) : name;
}

void ImeDeteta::postaviSliku(World& world, Sprite& sprite, int picture) {
    // A new material for each call keeps other sprites that share the old one unchanged.
    auto material = std::make_shared<Material>();
    material->mainTexture = world.resources().acquire(childpictures::path(picture));
    sprite.material = material;
}

std::vector<std::string> ImeDeteta::tekstovi(World& world) {
    const std::string& jezik = Session::current().jezik;
    if (jezik == "Engleski") return engleskiInterfejs();
    return vezivanje::ucitajInterfejs(world.resources(), world.log(), jezik);
}

}  // namespace zb
