#pragma once
// Turns fuzz bytes into the shapes the targets need.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zb::fuzz {

// Arguments separated by NUL bytes, as argv would hold them.
inline std::vector<std::string> arguments(const uint8_t* data, size_t size) {
    std::vector<std::string> args(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            args.emplace_back();
        else
            args.back() += static_cast<char>(data[i]);
    }
    if (args.size() == 1 && args[0].empty()) args.clear();
    return args;
}

}  // namespace zb::fuzz
