#pragma once

// The pictures a child picks to find itself without reading, numbered 1 to 12 as stored.
namespace zb::childpictures {

inline constexpr const char* kPaths[] = {
    "art/children/01-fox",     "art/children/02-frog",    "art/children/03-owl",
    "art/children/04-whale",   "art/children/05-ladybug", "art/children/06-bee",
    "art/children/07-turtle",  "art/children/08-octopus", "art/children/09-rabbit",
    "art/children/10-penguin", "art/children/11-elephant", "art/children/12-snail",
};
inline constexpr int kCount = static_cast<int>(sizeof kPaths / sizeof kPaths[0]);

// The picture of a stored number; the first one for a number outside 1..12.
inline const char* path(int picture) {
    return kPaths[picture >= 1 && picture <= kCount ? picture - 1 : 0];
}

}  // namespace zb::childpictures
