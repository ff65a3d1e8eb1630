#pragma once
#include <functional>
#include <string>

namespace zb {

// An editable line of text; typing changes `text` and calls `onChanged`.
struct TextField {
    std::string text;
    bool focused = false;
    size_t maxLength = 0;  // 0 = no limit
    std::function<void(const std::string&)> onChanged;

    void type(const std::string& typed);
    void setText(const std::string& value);
};

}  // namespace zb
