#pragma once
#include <string>

#include "foundation/Fonts.hpp"
#include "scenes/Build.hpp"
#include "scenes/Style.hpp"

// The look every screen shares, above the shapes, labels, pictures and buttons of build::
// the meadow with its figures, the game's name, wooden cards and buttons with icons.
namespace zb::scenes::look {

inline constexpr const char* kBold = fonts::Bold;

// The meadow picture alone, named `name` (the menu's "Pozadina").
GameObject& meadow(World& world, const std::string& name, GameObject* parent = nullptr);
// Where the two heroes and a friendly dinosaur stand on the meadow's path.
struct Standing {
    float boy = 0, girl = 0, dino = 0;
};
void figures(World& world, GameObject* parent, Standing x);
// The game's name in big outlined letters.
GameObject& title(World& world, GameObject* parent, Vec3 at, float size = 1.9f);

// A wooden card (one nine-slice picture, whatever its size) with its title on a ribbon along
// the top edge; children are laid out around its centre. The position's z is its depth
// (nearer the camera is more negative), so the card in front takes the touches.
struct CardDef {
    std::string name{};
    GameObject* parent = nullptr;
    Vec3 position{};
    Vec2 size{};
    std::string title{};
    int layer = style::layer::Screen;
    float ribbon = 0.72f;      // the ribbon's share of the card's width (8.4 at most)
    bool fitTitle = false;     // a long title gets a smaller font instead of wrapping
    bool aroundPaper = false;  // `size` is the paper's: the wood adds a little around it
    bool active = true;
};
GameObject& card(World& world, const CardDef& def);

// A yes-or-no question over a menu's board: a card with its title, a veil that dims the board
// behind it (`veil`: its size), the question and two buttons, "Yes" on the left. Built inactive.
struct QuestionCardDef {
    std::string name{};
    GameObject* parent = nullptr;
    std::string title{};
    std::string questionName{};
    std::string question{};
    float questionSize = 0.6f;
    Vec2 veil{40, 12};
    std::string yesName{};
    std::string yes{};
    std::string noName{};
    std::string no{};
};
GameObject& questionCard(World& world, const QuestionCardDef& def);

// Where a button's icon goes: with its word centred as a pair (no icon: the word alone), or
// at the left edge with the word right of it, as on the menus' boards or on the battle's
// smaller dialogs.
enum class IconLayout { Centred, Left, LeftDialog };
// A button with an icon (a picture path, "art/ui/home") beside its word. `textSize` 0: the
// size that suits the button's height.
struct IconButtonDef {
    std::string name{};
    GameObject* parent = nullptr;
    Vec3 position{};
    Vec2 size{4.2f, 1.5f};
    std::string text{};
    style::ButtonFace face = style::ButtonFace::Green;
    std::string icon{};
    int layer = style::layer::Screen;
    float textSize = 0;
    IconLayout layout = IconLayout::Centred;
};
GameObject& iconButton(World& world, const IconButtonDef& def);
// The off mark exactly over a button's icon.
GameObject& offMark(World& world, GameObject& button, int layer);

}  // namespace zb::scenes::look
