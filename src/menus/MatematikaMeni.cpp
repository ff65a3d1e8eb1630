/*
 * Turns touches on four operation switches and their option rows into flags and stored
 * preferences. Opening the screen loads the stored choices through ProveriStanje(); options and
 * the mistakes switch are written to the store as they change, but the four on/off flags are
 * written only by SacuvajPodesavanja(), which izadji() calls before it changes the menu. frame()
 * drives the rest: a press picks a knob, holding drags it, and the release decides between a tap
 * and a drag and sets `kliknuto` or `pushteno`, which later frames animate. `SliderSabiranje` and
 * `operacija` must describe the same switch, so they are set together.
 */
#include "menus/MatematikaMeni.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/PreferenceStore.hpp"
#include "engine/World.hpp"
#include "foundation/MenuState.hpp"
#include "foundation/Names.hpp"
#include "foundation/PrefKeys.hpp"
#include "foundation/PrefRanges.hpp"

namespace zb {

namespace {

constexpr float kVremeKlika = 0.2f;     // a knob held shorter than this was tapped
constexpr float kKorakPrsta = 0.2f;     // the knob follows the finger by at most this a frame
constexpr float kKorakKlizanja = 0.1f;  // and glides to its end by at most this a frame

struct Operacija {
    const char* kljuc;        // on/off key
    const char* kljucOpcije;  // option key
    const char* prekidac;     // the switch's touch target
    const char* dugmad;       // option buttons are this + the option number
    int opcija;               // options 0 .. opcija - 1
};

// The position in this table is the operation number used throughout: 0 to 3 index `Zatamni` and
// select the same operation in flag(), knob() and `operacija`. A new order here needs the same
// order there. The option counts equal the sizes of the RadioB arrays.
constexpr Operacija kOperacije[4] = {
    {keys::Sabiranje, keys::SabiranjeOpcija, "HolderSliderSab", "SabiranjeOpseg", 5},
    {keys::Oduzimanje, keys::OduzimanjeOpcija, "HolderSliderOdu", "OduzimanjeOpseg", 5},
    {keys::Mnozenje, keys::MnozenjeOpcija, "HolderSliderMno", "MnozenjeOpseg", 3},
    {keys::Deljenje, keys::DeljenjeOpcija, "HolderSliderDelj", "DeljenjeOpseg", 3},
};

// The option number at the end of an option button's name; -1 when there is none.
int brojOpcije(const std::string& name, size_t from) {
    // `from` is the length of the prefix: "SabiranjeOpseg3" with 14 gives 3. A name that ends at
    // the prefix, or has anything after the digits, gives -1.
    if (from >= name.size()) return -1;
    int n = -1;
    auto [end, ec] = std::from_chars(name.data() + from, name.data() + name.size(), n);
    if (ec != std::errc{} || end != name.data() + name.size()) return -1;
    return n;
}

// `opcija` indexes `marks` unchecked, so the callers refuse numbers outside the row first. All
// marks are cleared before one is set, which keeps a single choice visible whatever was active
// before.
template <size_t N>
void oznaci(std::array<GameObject*, N>& marks, int opcija) {
    for (GameObject* m : marks)
        if (m) m->setActive(false);
    if (GameObject* m = marks[static_cast<size_t>(opcija)]) m->setActive(true);
}

}  // namespace

void MatematikaMeni::enabled() {
    pokaziPoruku(false);
    // Gives the moving knob a value before any touch. It does not start a movement, which also
    // takes `kliknuto` or `pushteno`.
    SliderSabiranje = SliderOduzimanje;
    ProveriStanje();
    // The kind is tested first, so a value stored as anything but a string counts as off and is
    // never read as one.
    ponoviGreske = prefs().kind(keys::PonoviGreske) == PreferenceStore::Kind::String &&
                   prefs().getString(keys::PonoviGreske) == keys::On;
    if (KlizacGreske) KlizacGreske->localPosition.x = ponoviGreske ? kUkljuceno : -kUkljuceno;
}

void MatematikaMeni::PromeniPonavljanje() {
    ponoviGreske = !ponoviGreske;
    prefs().setString(keys::PonoviGreske, ponoviGreske ? keys::On : keys::Off);
}

// An operation is on when its key exists; the value under it is not looked at. A missing key
// changes nothing here, so the flag, overlay and knob keep the state they already have.
void MatematikaMeni::ProveriStanje() {
    for (int oper = 0; oper < 4; ++oper) {
        if (!prefs().has(kOperacije[oper].kljuc)) continue;
        *flag(oper) = true;
        if (GameObject* z = Zatamni[static_cast<size_t>(oper)]) z->setActive(false);
        if (GameObject* k = knob(oper)) k->localPosition.x = kUkljuceno;
    }
    auto procitaj = [this](int oper) {
        return prefs::readInt(prefs(), kOperacije[oper].kljucOpcije, log());
    };
    // The stored options go through the same setters as a touch, so the field, the stored value
    // and the visible mark agree from the start.
    PromeniSabiranje(procitaj(0));
    PromeniOduzimanje(procitaj(1));
    PromeniMnozenje(procitaj(2));
    PromeniDeljenje(procitaj(3));
}

// Switching off deletes the key instead of storing an "off" value, because ProveriStanje() reads
// mere presence as on.
void MatematikaMeni::SacuvajPodesavanja() {
    PreferenceStore& store = prefs();
    for (int oper = 0; oper < 4; ++oper) {
        const char* key = kOperacije[oper].kljuc;
        if (*flag(oper))
            store.setString(key, keys::On);
        else if (store.has(key))
            store.deleteKey(key);
    }
    store.save();
}

// The range check protects the index in oznaci(); a refused number leaves the field, the store and
// the marks as they were. The other three setters follow the same pattern, with 3 options for
// multiplication and division.
void MatematikaMeni::PromeniSabiranje(int opcija) {
    if (opcija < 0 || opcija >= 5) return;
    opcijaSabiranje = opcija;
    prefs().setInt(keys::SabiranjeOpcija, opcija);
    oznaci(SabiranjeRadioB, opcija);
}

void MatematikaMeni::PromeniOduzimanje(int opcija) {
    if (opcija < 0 || opcija >= 5) return;
    opcijaOduzimanje = opcija;
    prefs().setInt(keys::OduzimanjeOpcija, opcija);
    oznaci(OduzimanjeRadioB, opcija);
}

void MatematikaMeni::PromeniMnozenje(int opcija) {
    if (opcija < 0 || opcija >= 3) return;
    opcijaMnozenje = opcija;
    prefs().setInt(keys::MnozenjeOpcija, opcija);
    oznaci(MnozenjeRadioB, opcija);
}

void MatematikaMeni::PromeniDeljenje(int opcija) {
    if (opcija < 0 || opcija >= 3) return;
    opcijaDeljenje = opcija;
    prefs().setInt(keys::DeljenjeOpcija, opcija);
    oznaci(DeljenjeRadioB, opcija);
}

// Changes only the flag and the overlay. The knob is moved by frame(), which sets `kliknuto` after
// this call and glides towards the new flag value.
void MatematikaMeni::ToggleOperacije(int oper) {
    if (oper < 0 || oper > 3) return;
    send(names::HolderZvuci, sounds::PustiZvukDugme, sounds::Click);
    bool& on = *flag(oper);
    // The operation being switched off gets its overlay.
    if (GameObject* z = Zatamni[static_cast<size_t>(oper)]) z->setActive(on);
    on = !on;
}

// Used with PostaviFalse() at the end of a drag, where the knob's side gives the state outright.
// Neither plays a sound; frame() does that once the knob has arrived.
void MatematikaMeni::PostaviTrue(int oper) {
    if (oper < 0 || oper > 3) return;
    *flag(oper) = true;
    if (GameObject* z = Zatamni[static_cast<size_t>(oper)]) z->setActive(false);
}

void MatematikaMeni::PostaviFalse(int oper) {
    if (oper < 0 || oper > 3) return;
    *flag(oper) = false;
    if (GameObject* z = Zatamni[static_cast<size_t>(oper)]) z->setActive(true);
}

bool MatematikaMeni::VratiOperaciju() const {
    switch (operacija) {
        case 0:
            return sabiranje;
        case 1:
            return oduzimanje;
        case 2:
            return mnozenje;
        case 3:
            return deljenje;
        default:
            return false;
    }
}

// Any number other than 0 to 2 yields `deljenje`, so the result is never null but the caller has
// to check the range.
bool* MatematikaMeni::flag(int oper) {
    switch (oper) {
        case 0:
            return &sabiranje;
        case 1:
            return &oduzimanje;
        case 2:
            return &mnozenje;
        default:
            return &deljenje;
    }
}

GameObject* MatematikaMeni::knob(int oper) const {
    switch (oper) {
        case 0:
            return SliderSabiranjePravi;
        case 1:
            return SliderOduzimanje;
        case 2:
            return SliderMnozenje;
        case 3:
            return SliderDeljenje;
        default:
            return nullptr;
    }
}

int MatematikaMeni::operacijaPrekidaca(const std::string& name) const {
    for (int oper = 0; oper < 4; ++oper)
        if (name == kOperacije[oper].prekidac) return oper;
    return -1;
}

// Saving comes first, since the four flags reach the store nowhere else.
void MatematikaMeni::izadji(MenuState stanje) {
    SacuvajPodesavanja();
    menu::change(KontrolaMenijaGame, stanje);
}

// The target keeps the knob's own y and z, so the whole of `maxKorak` is spent on x.
void MatematikaMeni::pomeriKlizac(float x, float maxKorak) {
    if (!SliderSabiranje) return;
    Vec3& p = SliderSabiranje->localPosition;
    p = moveTowards(p, {x, p.y, p.z}, maxKorak);
}

void MatematikaMeni::zavrsiKlizac() {
    // Only one knob moves at a time: one still on its way ends there at once, so it never
    // stays halfway while the next is taken.
    if (!SliderSabiranje || !(kliknuto || pushteno)) return;
    // After a tap the flag has already been flipped and names the end to reach, while the knob may
    // still be on the old side. After a drag the knob's side is what set the flag, with 0 counting
    // as on.
    bool on = kliknuto ? VratiOperaciju() : SliderSabiranje->localPosition.x >= 0;
    SliderSabiranje->localPosition.x = on ? kUkljuceno : -kUkljuceno;
    kliknuto = pushteno = false;
}

// Without the message object nothing happens at all, so the card is not hidden for a line that
// cannot appear.
void MatematikaMeni::pokaziPoruku(bool shown) {
    if (!PorukaPoslednja) return;
    PorukaPoslednja->setActive(shown);
    if (RedGreske) RedGreske->setActive(!shown);  // the line stands where that card does
    if (shown) porukaDo_ = time() + kTrajanjePoruke;
}

void MatematikaMeni::frame() {
    Input& input = world().input();
    if (PorukaPoslednja && PorukaPoslednja->activeSelf() && time() >= porukaDo_)
        pokaziPoruku(false);
    if (input.takeBackReleased()) {
        izadji(MenuState::Main);
        return;
    }
    if (input.touchBegan) {
        pressBegan(/*look=*/false);
        PoceoSabiranje = false;  // only a switch touched now is dragged
        int oper = operacijaPrekidaca(rez);
        if (!rez.empty() && rez.find("HolderSlider") == std::string::npos) {
            AnimateButton(world().find(rez), 1);
        } else if (oper >= 0) {
            // The flags add up as 0 or 1 each. With only addition on the sum is 1, so its switch
            // is refused while the other three can still be turned on.
            int ukljucenih = sabiranje + oduzimanje + mnozenje + deljenje;
            bool on = *flag(oper);
            // The last operation that is on stays on: touching its switch moves nothing and
            // only says why.
            if (on && ukljucenih <= 1) pokaziPoruku(true);
            if ((!on || ukljucenih > 1) && knob(oper)) {
                // This has to run before `SliderSabiranje` and `operacija` change, because it
                // finishes the previous knob using both.
                zavrsiKlizac();
                SliderSabiranje = knob(oper);
                operacija = oper;
                PocetnaSliderSabiranje = SliderSabiranje->localPosition.x;
                PocetnaMisX = world().camera().screenToWorld(input.touchPoint).x;
                vremezaklik = static_cast<float>(world().realTime());
                PoceoSabiranje = true;
            }
        }
    } else if (input.touchHeld && PoceoSabiranje && sawTouchBegin()) {
        float prst = world().camera().screenToWorld(input.touchPoint).x;
        // The knob moves by the finger's distance from where it was taken, so it does not jump to
        // the finger. Taken at -0.65 and dragged by 0.9 it aims for 0.25; dragged by 2 it stops at
        // 0.65.
        float x =
            std::clamp(PocetnaSliderSabiranje + (prst - PocetnaMisX), -kUkljuceno, kUkljuceno);
        pomeriKlizac(x, kKorakPrsta);
    }
    // Not an else: a quick tap can bring the press and the release in one frame.
    if (input.touchEnded && sawTouchBegin()) {
        std::string released = pressEnded();
        if (!released.empty()) {
            buttonReleased(released);
            // The button may have closed this screen through izadji(); the switch and glide steps
            // below are then skipped.
            if (!gameObject().activeInHierarchy()) return;
        }
        float drzao = static_cast<float>(world().realTime()) - vremezaklik;
        // A short hold flips the operation even if the knob moved a little meanwhile.
        // `PoceoSabiranje` keeps a touch that took no knob from toggling the operation used last.
        if (drzao < kVremeKlika && PoceoSabiranje) {
            ToggleOperacije(operacija);
            PoceoSabiranje = false;
            kliknuto = true;
            pushteno = false;
        } else if (PoceoSabiranje) {
            kliknuto = false;
            pushteno = true;
            PoceoSabiranje = false;
            if (SliderSabiranje && SliderSabiranje->localPosition.x < 0)
                PostaviFalse(operacija);
            else
                PostaviTrue(operacija);
        }
    }
    if (kliknuto && SliderSabiranje) {
        pomeriKlizac(VratiOperaciju() ? kUkljuceno : -kUkljuceno, kKorakKlizanja);
        // The exact comparison relies on moveTowards() ending on the target itself, not near it. A
        // full glide covers 1.3, about 13 frames at 0.1 each.
        if (std::abs(SliderSabiranje->localPosition.x) == kUkljuceno) kliknuto = false;
    }
    if (KlizacGreske) {
        Vec3& p = KlizacGreske->localPosition;
        p = moveTowards(p, {ponoviGreske ? kUkljuceno : -kUkljuceno, p.y, p.z}, kKorakKlizanja);
    }
    if (pushteno && SliderSabiranje) {
        // The knob's own side is the target, so each step leads away from zero and the choice
        // cannot flip on the way: from 0.25 it climbs to 0.65 in about four frames.
        pomeriKlizac(SliderSabiranje->localPosition.x < 0 ? -kUkljuceno : kUkljuceno,
                     kKorakKlizanja);
        if (std::abs(SliderSabiranje->localPosition.x) == kUkljuceno) {
            pushteno = false;
            send(names::HolderZvuci, sounds::PustiZvukDugme, sounds::Click);
        }
    }
}

void MatematikaMeni::buttonReleased(const std::string& name) {
    // Returns true as soon as the prefix occurs, even if the number is missing or already chosen,
    // so such a name is not tried against the later rows. The number is read at the prefix's
    // length, which expects the name to begin with it.
    auto izaberi = [&](const char* rec, int trenutna, void (MatematikaMeni::*postavi)(int)) {
        if (name.find(rec) == std::string::npos) return false;
        int n = brojOpcije(name, std::char_traits<char>::length(rec));
        if (n >= 0 && n != trenutna) (this->*postavi)(n);
        return true;
    };
    if (izaberi("SabiranjeOpseg", opcijaSabiranje, &MatematikaMeni::PromeniSabiranje)) return;
    if (izaberi("OduzimanjeOpseg", opcijaOduzimanje, &MatematikaMeni::PromeniOduzimanje)) return;
    if (izaberi("MnozenjeOpseg", opcijaMnozenje, &MatematikaMeni::PromeniMnozenje)) return;
    if (izaberi("DeljenjeOpseg", opcijaDeljenje, &MatematikaMeni::PromeniDeljenje)) return;
    if (name == "PrekidacGreske")
        PromeniPonavljanje();
    else if (name == "BackDugme")
        izadji(MenuState::Main);
    else if (name == "MatNextDugme")
        izadji(MenuState::Map);
}

}  // namespace zb
