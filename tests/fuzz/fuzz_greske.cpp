// The kept mistakes read from any stored text: no crash, and what was read writes back to a
// text that reads back the same.
#include <cstdlib>
#include <string>

#include "engine/Log.hpp"
#include "foundation/Greske.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static zb::Log log;
    log.setEcho(false);
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto kept = zb::Greske::citaj(text, log);
    if (static_cast<int>(kept.size()) > zb::Greske::kNajvise) std::abort();
    const std::string written = zb::Greske::zapisi(kept);
    const auto again = zb::Greske::citaj(written, log);
    if (again.size() != kept.size() || zb::Greske::zapisi(again) != written) std::abort();
    return 0;
}
