#pragma once
#include "engine/Math.hpp"
#include "presentation/SortingLayers.hpp"

// The art style of every scene in one place: the palette of docs/style.md by name, the button
// faces, the drawing layers and the walk line.
namespace zb::style {

// The palette.
inline constexpr Color Ink{0x3B, 0x2C, 0x4A, 255};    // outlines, text
inline constexpr Color Cream{0xFF, 0xF6, 0xE0, 255};  // text faces, paper
inline constexpr Color Paper{0xFF, 0xFD, 0xF5, 255};  // clock face, highlights
inline constexpr Color Sun{0xFF, 0xD2, 0x3F, 255};
inline constexpr Color Amber{0xFF, 0xB0, 0x2E, 255};
inline constexpr Color Orange{0xFF, 0x9A, 0x3C, 255};
inline constexpr Color Coral{0xF2, 0x54, 0x5B, 255};
inline constexpr Color BerryRed{0xB8, 0x32, 0x3F, 255};  // warning text on cream or paper
inline constexpr Color Leaf{0x7C, 0xCB, 0x4B, 255};
inline constexpr Color LeafDark{0x4E, 0xB0, 0x4A, 255};
inline constexpr Color Mint{0xD4, 0xF5, 0xBE, 255};
inline constexpr Color Sky{0x5D, 0xB8, 0xF0, 255};
inline constexpr Color Lavender{0xA9, 0x8B, 0xEA, 255};
inline constexpr Color Purple{0x8A, 0x5B, 0xD6, 255};
inline constexpr Color Wood{0xC9, 0x8B, 0x52, 255};
inline constexpr Color WoodDark{0xA8, 0x6A, 0x3C, 255};
inline constexpr Color StarGrey{0xBD, 0xB4, 0xD0, 255};
// White text always wears an Ink outline.
inline constexpr Color White{255, 255, 255, 255};
inline constexpr Color None{0, 0, 0, 0};

// `color` at another opacity: shadows and veils in the ink's hue.
constexpr Color withAlpha(Color color, std::uint8_t alpha) {
    color.a = alpha;
    return color;
}

// The button pictures under art/ui/; Ink text reads on each.
enum class ButtonFace { Green, Orange, Blue };
constexpr const char* buttonArt(ButtonFace face) {
    switch (face) {
        case ButtonFace::Green:
            return "art/ui/button-green";
        case ButtonFace::Orange:
            return "art/ui/button-orange";
        case ButtonFace::Blue:
            break;
    }
    return "art/ui/button-blue";
}

// Drawing layers of every scene, back to front. The menu's screens stand on its meadow; the
// battle's screens and dialogs stand in front of its vignette. The layers messages name by
// their name are the sorting table's.
namespace layer {
inline constexpr int Background = sorting::Pozadina;
inline constexpr int MenuFigures = -50;  // heroes and the dinosaur on the menu's meadow
inline constexpr int Figures = sorting::Dino;  // the battle's hero and enemies
inline constexpr int Board = 20;         // the settings, educators' and heroes' boards
inline constexpr int HeroPictures = 25;  // the heroes on their board ("Dino" in the drawing order)
inline constexpr int Bullet = 30;
inline constexpr int BoardPanel = 40;
inline constexpr int Hud = 50;
inline constexpr int BoardDialog = 50;
inline constexpr int Panel = 60;
inline constexpr int Vignette = 100;
inline constexpr int Screen = 110;
inline constexpr int Dialog = 120;
inline constexpr int Clouds = 1000;
}  // namespace layer

// Art is drawn at its on-screen size for 1920x1080: this many pixels make one world unit.
inline constexpr float kPixelsPerUnit = 108.0f;
// Where feet stand: the backgrounds' walk line, 756 px down a 1080 px screen, in world units
// from the screen's centre. Pictures of characters end 16 px below the feet.
inline constexpr float kWalkLine = (540.0f - 756.0f) / kPixelsPerUnit;
inline constexpr float kBelowFeet = 16.0f / kPixelsPerUnit;

}  // namespace zb::style
