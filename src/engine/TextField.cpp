#include "engine/TextField.hpp"

namespace zb {

void TextField::type(const std::string& typed) { setText(text + typed); }

void TextField::setText(const std::string& value) {
    std::string next = value;
    if (maxLength > 0 && next.size() > maxLength) next.resize(maxLength);
    if (next == text) return;
    text = next;
    if (onChanged) onChanged(text);
}

}  // namespace zb
