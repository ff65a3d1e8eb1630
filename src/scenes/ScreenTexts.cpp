/*
 * Looks up English interface texts by position in a list filled at construction.
 */
#include "scenes/ScreenTexts.hpp"

#include "engine/Log.hpp"
#include "engine/World.hpp"
#include "localization/EngleskiInterfejs.hpp"

namespace zb::scenes::texts {

Engleski::Engleski(World& world)
    : world_(world),
      texts_(engleskiInterfejs()) {}

const std::string& Engleski::operator[](int position) const {
    // Static, so the reference returned for a bad position stays valid after the call.
    static const std::string none;
    if (position >= 0 && static_cast<size_t>(position) < texts_.size()) return texts_[position];
    world_.log().warning("no English interface text at position " + std::to_string(position));
    return none;
}

}  // namespace zb::scenes::texts
