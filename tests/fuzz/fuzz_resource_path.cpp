// The resource path check: whatever it lets through stays inside the resource folder.
#include <cstdlib>
#include <filesystem>

#include "engine/Log.hpp"
#include "engine/Resources.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view path(reinterpret_cast<const char*>(data), size);
    if (!zb::Resources::isSafePath(path)) return 0;
    namespace fs = std::filesystem;
    // The folder need not exist, as these path steps work on text alone. A path such as a/../../b
    // would become /b, which is ../b seen from the root, and so abort.
    fs::path root = "/zbirko-root";
    fs::path joined = (root / fs::path(std::string(path))).lexically_normal();
    auto rel = joined.lexically_relative(root);
    if (rel.empty() || *rel.begin() == ".." || joined.is_relative()) std::abort();
    // Static, so the log and resources are built once and serve later inputs too.
    static zb::Log log;
    log.setEcho(false);
    static zb::Resources resources(ZBIRKO_RESOURCE_DIR, log);
    // The file found on disk is held to the same rule as the bare path.
    if (auto file = resources.resolve(path, {".svg", ".png", ".xml"})) {
        auto inside = fs::path(*file).lexically_normal().lexically_relative(
            fs::path(ZBIRKO_RESOURCE_DIR).lexically_normal());
        if (inside.empty() || *inside.begin() == "..") std::abort();
    }
    return 0;
}
