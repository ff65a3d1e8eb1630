#pragma once
#include <string>
#include <vector>

#include "foundation/Profiles.hpp"

namespace zb {

class Label;
class World;
struct Sprite;

// A child's name as the screens show it: typed in any script, so the font and the joining of
// Arabic letters follow the name's own letters, not the language's.
class ImeDeteta {
public:
    // The name, or "Player #" of the current language (`texts`) for a child nobody named.
    static std::string tekst(const Profiles::Child& child, const std::vector<std::string>& texts);
    // Sets `label` to show `name`, with the font its letters need.
    static void pokazi(Label& label, const std::string& name);
    // Points `sprite` at the child's picture (1 to 12), keeping its size.
    static void postaviSliku(World& world, Sprite& sprite, int picture);
    // The interface texts of the language on show.
    static std::vector<std::string> tekstovi(World& world);
};

}  // namespace zb
