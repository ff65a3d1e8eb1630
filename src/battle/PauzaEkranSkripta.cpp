/*
 * Runs the pause menu while its object is active. Activation matches the icons to the session,
 * records the animators' speeds and sets them to zero; deactivation gives the speeds back. In
 * between, each frame refreshes the clock and runs the touch loop, and released buttons arrive by
 * name. Choosing to leave or restart swaps the menu for a confirmation dialog, and the
 * UpaliMojDialog message brings the menu back.
 */
#include "battle/PauzaEkranSkripta.hpp"

#include "engine/Animator.hpp"
#include "engine/GameObject.hpp"
#include "engine/Label.hpp"
#include "engine/PreferenceStore.hpp"
#include "engine/World.hpp"
#include "foundation/Names.hpp"
#include "foundation/PrefKeys.hpp"
#include "foundation/Session.hpp"

namespace zb {

PauzaEkranSkripta::PauzaEkranSkripta() {
    on("UpaliMojDialog", [this] {
        if (MojDialog) MojDialog->setActive(true);
    });
}

void PauzaEkranSkripta::enabled() {
    send(names::GameplayKontroler, "UkljuciVinjetu");
    if (MuzikaOffIcon) MuzikaOffIcon->setActive(!Session::current().Muzika);
    if (ZvuciOffIcon) ZvuciOffIcon->setActive(!Session::current().Zvuci);
    prikaziSat();
    // Filled in the order of MirujuUPauzi, so index i here belongs to index i there until
    // disabled() runs.
    brzine_.clear();
    for (Animator* a : MirujuUPauzi) {
        brzine_.push_back(a->speed);
        a->speed = 0.0f;
    }
}

void PauzaEkranSkripta::disabled() {
    for (size_t i = 0; i < MirujuUPauzi.size() && i < brzine_.size(); ++i)
        MirujuUPauzi[i]->speed = brzine_[i];
    brzine_.clear();
    // A missing controller is skipped, and the final true keeps an unhandled message out of the
    // log.
    if (GameObject* k = find(names::GameplayKontroler)) k->send("IskljuciVinjetu", {}, true);
}

void PauzaEkranSkripta::frame() {
    // The back key resumes only while the menu itself shows; with a confirmation dialog in its
    // place it is ignored here.
    if (MojDialog && MojDialog->activeInHierarchy() && world().input().takeBackReleased()) {
        Nastavi();
        return;
    }
    prikaziSat();
    runTouchLoop();
}

void PauzaEkranSkripta::prikaziSat() {
    if (!Sat) return;
    bool naVreme = SatIgre && SatIgre->activeInHierarchy();
    if (Sat->activeSelf() != naVreme) Sat->setActive(naVreme);
    if (naVreme && SatTekst && SatIgreTekst && SatTekst->text != SatIgreTekst->text)
        SatTekst->text = SatIgreTekst->text;
}

void PauzaEkranSkripta::buttonReleased(const std::string& name) {
    if (name == "MenuDugme") {
        if (QuitDialog) QuitDialog->setActive(true);
        if (MojDialog) MojDialog->setActive(false);
    } else if (name == "RestartDugme") {
        if (RestartDialog) RestartDialog->setActive(true);
        if (MojDialog) MojDialog->setActive(false);
    } else if (name == "ResumeDugme") {
        Nastavi();
    } else if (name == "MusicDugme") {
        PromeniMuziku();
    } else if (name == "SoundDugme") {
        PromeniZvuke();
    }
}

void PauzaEkranSkripta::Nastavi() {
    // Deactivation comes last, after the flag and the message, and leads to disabled(), which
    // restores the animators.
    Session::current().Pauza = false;
    send(names::GeneratorJednacine, "NastaviIzPauze");
    gameObject().setActive(false);
}

void PauzaEkranSkripta::PromeniMuziku() {
    Session::current().Muzika = !Session::current().Muzika;
    if (MuzikaOffIcon) MuzikaOffIcon->setActive(!Session::current().Muzika);
    prefs().setString(keys::Muzika, Session::current().Muzika ? keys::On : keys::Off);
    send(names::HolderZvuci, "TooglePozadinska", Session::current().Muzika);
}

void PauzaEkranSkripta::PromeniZvuke() {
    Session::current().Zvuci = !Session::current().Zvuci;
    if (ZvuciOffIcon) ZvuciOffIcon->setActive(!Session::current().Zvuci);
    prefs().setString(keys::Zvuci, Session::current().Zvuci ? keys::On : keys::Off);
}

}  // namespace zb
