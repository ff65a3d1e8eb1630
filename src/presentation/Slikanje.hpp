#pragma once
#include <cstdint>
#include <string>

#include "engine/Behaviour.hpp"

namespace zb {

// A developer's screenshot key: S writes the screen at twice its resolution into the data
// folder, named by the local time and the current language. Lives across scene loads.
class Slikanje : public Behaviour {
  public:
    void start() override;
    void frame() override;

    // "<data folder>/<time><language>.png"; the time has no character a file name cannot hold.
    static std::string FileName(std::int64_t utcTicks, const std::string& language);
};

}  // namespace zb
