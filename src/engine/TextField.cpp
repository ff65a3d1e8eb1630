/*
 * Edits one line of text: typing filters and appends, erasing cuts the last character, and both
 * end in setText, which calls onChanged only for a real change.
 */
#include "engine/TextField.hpp"

namespace zb {

void TextField::type(const std::string& typed) {
    std::string kept;
    for (char c : typed)
        if (!digitsOnly || (c >= '0' && c <= '9')) kept += c;
    if (maxLength > 0 && text.size() >= maxLength) return;
    setText(text + kept);
}

void TextField::erase() {
    if (text.empty()) return;
    // Steps back over continuation bytes to the lead byte, so a two-byte character goes whole.
    size_t end = text.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    setText(text.substr(0, end));
}

void TextField::setText(const std::string& value) {
    std::string next = value;
    if (maxLength > 0 && next.size() > maxLength) next.resize(maxLength);
    if (next == text) return;
    text = next;
    if (onChanged) onChanged(text);
}

}  // namespace zb
