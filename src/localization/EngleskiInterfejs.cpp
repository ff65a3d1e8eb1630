/*
 * Parses the built-in English XML once, on first use, and hands out references into that one list.
 * A position outside it yields a shared empty string, so engleski() can return a reference in both
 * cases.
 */
#include "localization/EngleskiInterfejs.hpp"

#include "localization/PositionalXml.hpp"

namespace zb {

namespace {

// Written by the build from resources/Lokalizacija/Interfejs/EngleskiInterfejs.xml.
constexpr const char* kXml =
#include "EngleskiInterfejs.inc"
    ;

}  // namespace

const std::vector<std::string>& engleskiInterfejs() {
    static const std::vector<std::string> texts = positional::texts(kXml);
    return texts;
}

const std::string& engleski(int position) {
    static const std::string none;
    const auto& texts = engleskiInterfejs();
    if (position < 0 || static_cast<size_t>(position) >= texts.size()) return none;
    return texts[static_cast<size_t>(position)];
}

}  // namespace zb
