#include "presentation/Slikanje.hpp"

#include <cctype>
#include <cstdio>

#include "engine/DateTime.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/World.hpp"
#include "foundation/Session.hpp"

namespace zb {

void Slikanje::start() {
    gameObject().markPersistent();
}

std::string Slikanje::FileName(std::int64_t utcTicks, const std::string& language) {
    DateTime::Parts t = DateTime::localParts(utcTicks);
    char time[40];
    // No colons or slashes: the name must be valid on every desktop system.
    std::snprintf(time, sizeof time, "%04d-%02d-%02d_%02d-%02d-%02d_", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    // The language comes from the language table; only its letters go into the name.
    std::string name = time;
    for (unsigned char c : language)
        if (std::isalnum(c)) name += static_cast<char>(c);
    return name + ".png";
}

void Slikanje::frame() {
    if (!world().input().keyReleased("S")) return;
    const std::string& folder = world().dataFolder();
    if (folder.empty()) {
        log().warning("screenshot: no data folder to write into");
        return;
    }
    std::string path = folder + "/" + FileName(world().wallClock(), Session::current().jezik);
    if (world().captureScreen(path, 2))
        log().info("screenshot " + path);
    else
        log().error("screenshot not written: " + path);
}

}  // namespace zb
