/*
 * Converts menu states to and from numbers and decimal text, and sends a state to the menu
 * controller as a message.
 */
#include "foundation/MenuState.hpp"

#include "engine/GameObject.hpp"

namespace zb::menu {

std::string text(MenuState state) { return std::to_string(number(state)); }

std::optional<MenuState> fromNumber(int n) {
    if (n < 0 || n >= kStates) return std::nullopt;
    return static_cast<MenuState>(n);
}

std::optional<MenuState> parse(const std::string& text) {
    // Comparing with each written form refuses the signs and padding a number parser would accept.
    for (int n = 0; n < kStates; ++n)
        if (text == std::to_string(n)) return static_cast<MenuState>(n);
    return std::nullopt;
}

void change(GameObject* kontrola, MenuState state) {
    if (kontrola) kontrola->send("PromeniStanje", Value(text(state)));
}

}  // namespace zb::menu
