/*
 * Speaks the current question and the focused answer through the world's speech. A new question is
 * stored first, then spoken at once or left waiting while a voice clip plays; the frame step
 * starts the waiting one and silences everything when speaking is no longer allowed. Speech
 * started and speech waiting are two separate flags, and silencing clears both.
 */
#include "audio/CitacPitanja.hpp"

#include "audio/SkriptaZvuci1.hpp"
#include "engine/GameObject.hpp"
#include "engine/Label.hpp"
#include "engine/Log.hpp"
#include "engine/PreferenceStore.hpp"
#include "engine/World.hpp"
#include "foundation/FocusRing.hpp"
#include "foundation/Names.hpp"
#include "foundation/PrefKeys.hpp"
#include "foundation/Session.hpp"
#include "localization/Izgovor.hpp"

namespace zb {

CitacPitanja::CitacPitanja() {
    on("ProcitajPitanje", [this](const Value& v) { ProcitajPitanje(v.asStrings()); });
    on("PonoviPitanje", [this] { PonoviPitanje(); });
    on("Odgovoreno", [this] { utisaj(); });
}

bool CitacPitanja::ukljuceno(PreferenceStore& prefs) {
    return prefs.getString(keys::Citaj) == keys::On;
}

// Takes the present focus as already seen, so a button that has it at the start is not read until
// the focus moves. Without a ring, frame() reads no answers.
void CitacPitanja::enabled() {
    if (Zvucnik) Zvucnik->setActive(ukljuceno(prefs()));
    prsten_ = Fokus ? Fokus->get<FocusRing>() : nullptr;
    fokus_ = prsten_ ? prsten_->Fokusiran() : 0;
    if (ukljuceno(prefs())) world().speech().prepare();
}

void CitacPitanja::disabled() { utisaj(); }
void CitacPitanja::destroyed() { utisaj(); }

// Looked up by name on each call; when the holder or its script is absent, nothing is waited for.
bool CitacPitanja::klipSvira() const {
    GameObject* zvuci = find(names::HolderZvuci);
    SkriptaZvuci1* s = zvuci ? zvuci->get<SkriptaZvuci1>() : nullptr;
    return s && s->GovorSvira();
}

bool CitacPitanja::smeGovoriti() const {
    const Session& s = Session::current();
    return s.Zvuci && !s.Pauza && !s.PrivremenoMrtav;
}

// The first text is the equation and the rest are its answers. The words are kept even while
// reading is off, so PonoviPitanje() has the current question.
void CitacPitanja::ProcitajPitanje(const std::vector<std::string>& rezultat) {
    if (rezultat.empty()) return;
    const std::string& jezik = Session::current().jezik;
    std::vector<std::string> odgovori(rezultat.begin() + 1, rezultat.end());
    pitanje_ = Izgovor::pitanje(rezultat[0], odgovori, jezik);
    if (!ukljuceno(prefs())) return;
    if (!smeGovoriti()) {
        utisaj();  // the question changed: the last one is not said on
        return;
    }
    // The battle's first question comes with the spoken "fight!": it follows that.
    if (klipSvira()) {
        // Must come before the flag is set, since utisaj() clears it.
        utisaj();
        ceka_ = true;
        return;
    }
    izgovori(pitanje_);
}

void CitacPitanja::PonoviPitanje() {
    if (pitanje_.empty() || !smeGovoriti()) return;
    // The waiting copy is dropped, or frame() would say the question a second time after the clip.
    ceka_ = false;
    izgovori(pitanje_);
}

void CitacPitanja::izgovori(const std::string& reci) {
    const std::string& jezik = Session::current().jezik;
    if (!world().speech().say(reci, Izgovor::glas(jezik))) {
        govori_ = false;
        return;
    }
    govori_ = true;
    log().info("speak: " + reci);
}

// govori_ tells that speech was started, not that it still sounds, so stop() may also come after
// the words have ended.
void CitacPitanja::utisaj() {
    ceka_ = false;
    if (!govori_) return;
    govori_ = false;
    world().speech().stop();
}

void CitacPitanja::frame() {
    // Comes before the waiting question is looked at, so a pause drops that question instead of
    // letting it start.
    if ((govori_ || ceka_) && !smeGovoriti()) utisaj();
    if (ceka_ && !klipSvira()) {
        ceka_ = false;
        izgovori(pitanje_);
    }
    if (!prsten_) return;
    std::uint64_t sada = prsten_->Fokusiran();
    if (sada == fokus_) return;
    // Noted before the checks below: a button reached during a pause is not read when the pause
    // ends, only when the focus comes to it again.
    fokus_ = sada;
    if (sada == 0 || !ukljuceno(prefs()) || !smeGovoriti()) return;
    for (GameObject* b : DugmetaOdgovori) {
        if (!b || b->id() != sada || !b->label() || b->label()->text.empty()) continue;
        izgovori(Izgovor::odgovor(b->label()->text, Session::current().jezik));
    }
}

}  // namespace zb
