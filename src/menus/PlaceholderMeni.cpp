#include "menus/PlaceholderMeni.hpp"

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "foundation/Names.hpp"
#include "menus/UcitajSta.hpp"

namespace zb {

void PlaceholderMeni::start() {
    send(names::oblaci, "Ugasi");
}

void PlaceholderMeni::buttonReleased(const std::string& name) {
    if (name == "PlayDugme") {
        UcitajSta::UcitajNivo = scenes::Battle;
        if (Oblaci) Oblaci->setActive(true);
    }
}

}  // namespace zb
