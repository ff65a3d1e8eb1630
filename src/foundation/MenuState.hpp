#pragma once
#include <optional>
#include <string>

namespace zb {

class GameObject;

// The menu states: which menu screen is on show. "PromeniStanje" carries one as decimal text
// ("0" to "8"); `KontrolaSve` shows the screen of each, built in this order by the menu scene's
// table. A new menu screen is a new name here, before `Count`.
enum class MenuState { Main, Settings, Educators, Heroes, MathOptions, Map, Quit, Report, Picker, Children, Count };

namespace menu {

inline constexpr int kStates = static_cast<int>(MenuState::Count);

constexpr int number(MenuState state) { return static_cast<int>(state); }
// "0" for the main menu, as "PromeniStanje" carries it.
std::string text(MenuState state);
// The state a text names; only the table's texts name one ("01", " 1" and "7" do not).
std::optional<MenuState> parse(const std::string& text);
// The state a number names, if it is one of the table's.
std::optional<MenuState> fromNumber(int n);

// Asks the menu controller on `kontrola` to show `state`; nothing without a controller.
void change(GameObject* kontrola, MenuState state);

}  // namespace menu

}  // namespace zb
