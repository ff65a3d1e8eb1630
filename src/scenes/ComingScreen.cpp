/*
 * Builds a simple screen from a card with a title, one line of text and a back button, and returns
 * its root still inactive.
 */
#include "menus/ComingScreen.hpp"

#include "scenes/Build.hpp"
#include "scenes/MenuLook.hpp"
#include "scenes/MenuScreens.hpp"

namespace zb::scenes {

GameObject& buildComingScreen(World& world, const MenuParts& parts, const char* name,
                              const char* title, const char* line, int back) {
    GameObject& screen = world.create(name);
    GameObject& board = look::card(world, "Kartica", &screen, {0, 0.3f, -2}, {11.6f, 7.0f}, title);
    look::text(world, "OpisTekst", &board, {0, 0.75f, 0}, line, 0.56f, 9.4f);
    look::iconButton(world, "BackDugme", &board, {0, -1.75f, 0}, {4.2f, 1.5f}, "Back",
                     build::Palette::orange, "ui/home");
    ComingScreen& behaviour = screen.add<ComingScreen>();
    // The behaviour holds only a pointer, so the controller must outlive this screen.
    behaviour.Kontroler = &parts.kontrola;
    behaviour.Nazad = back;
    screen.setActive(false);
    return screen;
}

}  // namespace zb::scenes
