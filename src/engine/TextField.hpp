#pragma once
#include <functional>
#include <string>

namespace zb {

// An editable line of text; typing changes `text` and calls `onChanged`. The world gives
// focus to a field that is tapped and types the frame's keys into the focused one.
struct TextField {
    std::string text;
    bool focused = false;
    size_t maxLength = 0;     // 0 = no limit
    bool digitsOnly = false;  // typing keeps only 0-9
    std::function<void(const std::string&)> onChanged;

    void type(const std::string& typed);
    void erase();  // the last character (UTF-8 aware)
    void setText(const std::string& value);
};

}  // namespace zb
