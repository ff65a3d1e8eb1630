/*
 * Builds JSON string literals by walking the text byte by byte and appending to the caller's
 * buffer, keeping what it already holds.
 */
#include "engine/JsonText.hpp"

#include <cstdio>

namespace zb {

void appendJsonString(std::string& out, std::string_view text) {
    out += '"';
    // The unsigned type keeps UTF-8 bytes from 0x80 up from comparing as negative and being
    // escaped.
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
}

std::string jsonString(std::string_view text) {
    std::string out;
    appendJsonString(out, text);
    return out;
}

}  // namespace zb
