/*
 * Builds the screen that asks which child is playing: picture cards in two rows, a star marking
 * one of them, and two arrows with a page line between them. Each card is made by slot and stored
 * in the KoIgraEkran behaviour, which also receives the star, the arrows, the page label and the
 * menu's controller. The cards have to exist before the star, which starts as a child of the first
 * one.
 */
#include "engine/GameObject.hpp"
#include "engine/Label.hpp"
#include "foundation/ButtonLook.hpp"
#include "foundation/ChildPictures.hpp"
#include "foundation/ChildTexts.hpp"
#include "localization/EngleskiInterfejs.hpp"
#include "menus/KoIgraEkran.hpp"
#include "presentation/ScreenEdge.hpp"
#include "scenes/Build.hpp"
#include "scenes/Look.hpp"
#include "scenes/MenuScreens.hpp"

namespace zb::scenes {

namespace {

constexpr int L = style::layer::Screen;
// Two rows of five big picture buttons inside the 16:9 strip every screen shape shows.
constexpr Vec2 kSlot{3.0f, 3.25f};
constexpr float kPicture = 2.2f;

GameObject& slot(World& world, GameObject& screen, int k) {
    // The column runs from -2 to 2 and the row follows from k: card 7 has column 7 % 5 - 2 = 0, so
    // it stands in the middle of the lower row. The rows are 3.45 apart and a card is 3.25 high,
    // which leaves 0.2 between them. This fits k from 0 to 9; a card 10 would cover card 5.
    Vec3 at{(static_cast<float>(k % 5) - 2) * KoIgraEkran::kRazmak.x, k < 5 ? 1.6f : -1.85f, 0};
    // The whole card is the button: a child taps its picture or its name alike.
    GameObject& b = build::shape(world, {.name = "DeteDugme" + std::to_string(k),
                                         .parent = &screen,
                                         .position = at,
                                         .size = kSlot,
                                         .color = style::withAlpha(style::White, 235),
                                         .layer = L,
                                         .cornerRadius = 0.45f,
                                         .outlineColor = style::Ink,
                                         .outlineWidth = 0.06f});
    ButtonLook::makeButton(b, kSlot.x, kSlot.y);
    // Picture numbers start at 1 and wrap round, so k = 0 shows picture 1 and a card beyond the
    // last picture starts over instead of asking for one that does not exist.
    GameObject& slika = build::picture(world, {.name = "Slika",
                                               .parent = &b,
                                               .position = {0, 0.42f, 0},
                                               .path = childpictures::path(k % childpictures::kCount + 1),
                                               .layer = L,
                                               .order = 1});
    // Centred at 0.42, the picture reaches from -0.68 to 1.52, inside the card's top edge at 1.625
    // and above the name's box, which starts at -0.87.
    slika.sprite()->size = {kPicture, kPicture};
    GameObject& ime = build::label(world, {.name = "Ime",
                                           .parent = &b,
                                           .position = {0, -1.18f, 0},
                                           .size = 0.46f,
                                           .layer = L,
                                           .order = 2,
                                           .font = fonts::Bold});
    // The label is built without a name, so its box is set for any length: 2.7 wide, 0.15 short of
    // the card's edge on each side.
    ime.label()->fit = {kSlot.x - 0.3f, 0.62f};
    return b;
}

}  // namespace

GameObject& buildPickerScreen(World& world, const MenuParts& parts) {
    GameObject& screen = world.create("KoIgraEkran");
    // The title's ScreenEdge is set for the vertical direction alone, so it belongs to the top
    // edge and keeps its centred x.
    build::label(world, {.name = "NaslovTekst",
                         .parent = &screen,
                         .position = {0, 4.3f, 0},
                         .text = engleski(childtexts::kKoIgra),
                         .size = 0.8f,
                         .layer = L,
                         .font = fonts::Bold,
                         .outlineColor = style::White,
                         .outlineWidth = 0.08f})
        .add<ScreenEdge>()
        .vertical = 1;
    // The behaviour is added before the cards because the loop writes them straight into its Mesta
    // list.
    auto& skripta = screen.add<KoIgraEkran>();
    // The index in Mesta equals the number in the card's name, so the two can be matched either
    // way.
    for (int k = 0; k < KoIgraEkran::kMesta; ++k) skripta.Mesta.push_back(&slot(world, screen, k));
    // The child who played last: a star on its card's corner.
    GameObject& oznaka = build::picture(world, {.name = "Oznaka",
                                                .parent = skripta.Mesta[0],
                                                .position = {kSlot.x / 2 - 0.3f, kSlot.y / 2 - 0.3f, 0},
                                                .path = "art/ui/star-full",
                                                .layer = L,
                                                .order = 3});
    // The star's centre lies 0.3 inside the card's corner and the star is 1.0 wide, so it sticks
    // out 0.2 past both edges. Its position counts from the card, so it suits the same corner of
    // whichever card is its parent.
    oznaka.sprite()->size = {1.0f, 1.0f};
    const Vec2 arrow{2.2f, 1.05f};
    // No word is given, so the arrow picture stands alone. The two arrows mirror each other at the
    // same distance from the centre.
    skripta.PrethodnaDugme = &look::iconButton(world, {.name = "PrethodnaDugme",
                                                       .parent = &screen,
                                                       .position = {-KoIgraEkran::kStrelicaX, -4.25f, 0},
                                                       .size = arrow,
                                                       .face = style::ButtonFace::Blue,
                                                       .icon = "art/ui/next"});
    // The same arrow, turned to point back.
    if (GameObject* icon = skripta.PrethodnaDugme->child("Ikona")) icon->localScale.x = -icon->localScale.x;
    skripta.SledecaDugme = &look::iconButton(world, {.name = "SledecaDugme",
                                                     .parent = &screen,
                                                     .position = {KoIgraEkran::kStrelicaX, -4.25f, 0},
                                                     .size = arrow,
                                                     .face = style::ButtonFace::Blue,
                                                     .icon = "art/ui/next"});
    // The text here is just a start value; the behaviour gets the label so that it can show the
    // current page.
    skripta.Strana = &build::label(world, {.name = "StranaTekst",
                                           .parent = &screen,
                                           .position = {0, -4.25f, 0},
                                           .text = "1 / 1",
                                           .size = 0.55f,
                                           .layer = L,
                                           .font = fonts::Bold,
                                           .outlineColor = style::White,
                                           .outlineWidth = 0.06f});
    skripta.Oznaka = &oznaka;
    skripta.KontrolaMenija = &parts.kontrola;
    screen.setActive(false);
    return screen;
}

}  // namespace zb::scenes
