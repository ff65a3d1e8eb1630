#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/sdl/PictureLoader.hpp"

struct SDL_Surface;

namespace zb::picturecache {

// The first screen's rasterised pictures, kept in a folder of the data folder so that a launch
// shows its first screen without rasterising it again. A file counts only when its header
// matches the picture asked for exactly (resource path, size and time, pixel size, format) and
// its length is right; anything else is rasterised as if there were no file.

// One surface per key, or null where the folder has no sound copy.
std::vector<SDL_Surface*> load(const std::string& folder, const std::vector<PictureLoader::Key>& keys);

// Writes the surface of each key (through a temporary file and a rename; a null surface: the
// folder's copy was sound), then removes the folder's copies of pictures that are not among
// `keys`: the folder holds one screen's pictures at a time.
void save(const std::string& folder, const std::vector<PictureLoader::Key>& keys,
          const std::vector<SDL_Surface*>& surfaces);

// The pictures of `keys`, taken from the folder where it holds a sound copy and rasterised
// (on the loader's threads) where not; what was rasterised is kept there for the next time.
std::vector<SDL_Surface*> rasteriseKeeping(const std::string& folder, const std::vector<PictureLoader::Key>& keys);

// One picture's copy in `folder` (null when there is none or it is not sound), and writing one
// (false when it could not be written); unlike save(), nothing else in the folder is touched.
// A key of width 0 (the picture's own proportions at that height) is kept too.
SDL_Surface* loadOne(const std::string& folder, const PictureLoader::Key& key);
bool saveOne(const std::string& folder, const PictureLoader::Key& key, const SDL_Surface* surface);
// As loadOne(), straight into the pixels `into(w, h, format, pitch)` gives (null: none): true
// when a sound copy filled them (a texture's, so a picture is not copied twice on its way).
using PixelsFor = std::function<void*(int w, int h, unsigned format, int& pitch)>;
bool loadInto(const std::string& folder, const PictureLoader::Key& key, const PixelsFor& into);
// Removes the oldest copies in `folder` until what it holds is at most `keepBytes`.
void prune(const std::string& folder, std::uintmax_t keepBytes);

// The pictures a scene needed, remembered so that the next launch can make them in the background
// ahead of that scene (the menu's, while the loader plays): one line a picture, its resource path
// below `resourceRoot` and its size in screen heights, so a plan fits any window size.
void savePlan(const std::string& file, const std::string& resourceRoot, int screenHeight,
              const std::vector<PictureLoader::Key>& keys);
// The plan in `file` for a window `screenHeight` pixels high; lines naming anything outside the
// resource folder, not an SVG, or of an unlikely size are skipped. Empty without a sound file.
std::vector<PictureLoader::Key> loadPlan(const std::string& file, const std::string& resourceRoot,
                                         int screenHeight);

}  // namespace zb::picturecache
