// The positional XML reader of the language and description files, and Arabic shaping.
#include <cstdlib>

#include "localization/ArabicShaping.hpp"
#include "localization/PositionalXml.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    for (const std::string& t : zb::positional::texts(text)) zb::shapeArabic(t);
    zb::shapeArabic(text);
    return 0;
}
