/*
 * Builds a simple notice screen: a card with a title, one line of text and a back button, under a
 * root object that carries the behaviour.
 */
#include "menus/ComingScreen.hpp"

#include "scenes/Build.hpp"
#include "scenes/Look.hpp"
#include "scenes/MenuScreens.hpp"

namespace zb::scenes {

using style::ButtonFace;

// The caller chooses the object's name, so several such screens can exist side by side. `title`
// and `line` are shown as given, and `back` is passed on unchanged as Nazad for the way out.
GameObject& buildComingScreen(World& world, const MenuParts& parts, const char* name,
                              const char* title, const char* line, int back) {
    GameObject& screen = world.create(name);
    GameObject& board = look::card(world, {.name = "Kartica",
                                           .parent = &screen,
                                           .position = {0, 0.3f, -2},
                                           .size = {11.6f, 7.0f},
                                           .title = title});
    build::label(world, {.name = "OpisTekst",
                         .parent = &board,
                         .position = {0, 0.75f, 0},
                         .text = line,
                         .size = 0.56f,
                         .layer = style::layer::Screen,
                         .order = 2,
                         .maxWidth = 9.4f});
    look::iconButton(world, {.name = "BackDugme",
                             .parent = &board,
                             .position = {0, -1.75f, 0},
                             .size = {4.2f, 1.5f},
                             .text = "Back",
                             .face = ButtonFace::Orange,
                             .icon = "art/ui/home"});
    // Sits on the root, not on the card, and keeps the controller's address, so the controller
    // must outlive the screen.
    ComingScreen& behaviour = screen.add<ComingScreen>();
    behaviour.Kontroler = &parts.kontrola;
    behaviour.Nazad = back;
    // Left off, so the menu has to switch it on.
    screen.setActive(false);
    return screen;
}

}  // namespace zb::scenes
