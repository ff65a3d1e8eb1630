#pragma once
#include "engine/Behaviour.hpp"

namespace zb {

// The picture of the child playing now (its "Slika"), with its name ("Ime") and the note for
// the grown-up ("Napomena") where the screen has them; read each time the screen is shown.
class SlikaDeteta : public Behaviour {
public:
    // Shown only while two or more children are on the list (the main menu's corner).
    bool samoZaViseDece = false;

    void enabled() override;
};

}  // namespace zb
