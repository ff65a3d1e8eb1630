#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zb {

class Log;

// A loaded asset as the game sees it: its resource path and the file behind it. What the
// platform makes of the file (a texture, a sound) is cached by the platform under the path.
struct Asset {
    std::string path;  // as asked for, e.g. "Pozadine/poz0"
    std::string file;  // absolute file, "" when nothing was found
};
using AssetRef = std::shared_ptr<const Asset>;

// Assets by path below the resource folder, shared and reference-counted.
class Resources {
public:
    Resources(std::string root, Log& log);

    const std::string& root() const { return root_; }

    // A picture or sound by path; the extension may be left out. Missing files give an asset
    // whose file is "" (logged once), so callers draw a placeholder instead of failing.
    AssetRef acquire(std::string_view path);
    // A text resource by path ("Lokalizacija/Interfejs/EngleskiInterfejs"), nullopt if missing.
    std::optional<std::string> loadText(std::string_view path) const;

    // File for a path, trying the extensions in order when the path has none.
    std::optional<std::string> resolve(std::string_view path,
                                       const std::vector<std::string>& extensions) const;

    // Frees every asset that no object holds any more.
    void releaseUnused();
    bool isLoaded(std::string_view path) const;
    size_t loadedCount() const { return assets_.size(); }
    // Changes whenever assets were freed, so caches know to drop what is gone.
    std::uint64_t generation() const { return generation_; }

    static bool isSafePath(std::string_view path);

private:
    std::string root_;
    Log& log_;
    std::map<std::string, AssetRef, std::less<>> assets_;
    std::uint64_t generation_ = 0;
};

}  // namespace zb
