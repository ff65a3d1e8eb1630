/*
 * Shows the current settings when the screen opens and applies what its buttons change. Language,
 * tier and reading aloud are stored at once; music, sounds and vibration live in the Session and
 * are stored by nazad on the way back to the main menu. Each frame runs the touch loop, then
 * follows the opening of the privacy page, and last refreshes the reading marks, which depend on
 * whether a privacy note is showing.
 */
#include "menus/SettingsMeni.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/Label.hpp"
#include "engine/Log.hpp"
#include "engine/PreferenceStore.hpp"
#include "engine/Resources.hpp"
#include "engine/World.hpp"
#include "foundation/Fonts.hpp"
#include "foundation/MenuState.hpp"
#include "foundation/Names.hpp"
#include "foundation/PrefKeys.hpp"
#include "foundation/PrefRanges.hpp"
#include "foundation/Session.hpp"
#include "foundation/Tier.hpp"
#include "localization/ArabicShaping.hpp"
#include "localization/Izgovor.hpp"

namespace zb {

namespace {

constexpr const char* kObicanFont = fonts::Bold;

const char* prekidac(bool on) {
    return on ? keys::On : keys::Off;
}

// A path as it may stand in a file address: unreserved characters and '/' as they are.
std::string kodirajPutanju(const std::string& path) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Read as unsigned, so a byte above 127 still gives an index from 0 to 15 after the shift
    // below.
    for (unsigned char c : path) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                     c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // High half first: a space, 32, becomes %20.
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

}  // namespace

void SettingsMeni::enabled() {
    int shown = JezikTabela::broj(prefs().getString(keys::jezik));
    if (shown >= 0) BrojJezik = shown;
    // With a negative index the first row is shown, while BrojJezik keeps the value it had.
    prikaziJezik(shown >= 0 ? shown : 0);
    if (DisableIkonice[0]) DisableIkonice[0]->setActive(!Session::current().Muzika);
    if (DisableIkonice[1]) DisableIkonice[1]->setActive(!Session::current().Zvuci);
    int t = tier::read(prefs(), log());
    // A tier outside 1 to 3 leaves the marks as they stand.
    if (t >= 1 && t <= 3) oznaciTezinu(t);
    prikaziDostignute();
    // Has to come before prikaziCitanje, which holds its own note back while one of these two is
    // active.
    prikaziNapomenu(nullptr);
    if (keys::On == prefs().getString(keys::Citaj)) world().speech().prepare();
    prikaziCitanje();
}

void SettingsMeni::prikaziCitanje() {
    bool on = prefs().getString(keys::Citaj) == keys::On;
    if (CitajIskljuceno) CitajIskljuceno->setActive(!on);
    if (!NapomenaBezGlasa) return;
    // The voices may come a little later (the library loading, the browser's list).
    bool napomena = (NapomenaOtvorena && NapomenaOtvorena->activeSelf()) ||
                    (NapomenaNeotvorena && NapomenaNeotvorena->activeSelf());
    // The voice is asked for only while reading is on and no privacy note shows. Only a definite
    // No raises the note, so a device that is still finding its voices does not.
    bool bezGlasa = on && !napomena && world().speech().voice(Izgovor::glas(Session::current().jezik)) ==
                              SpeechDevice::Voice::No;
    // This runs every frame, so the object is switched only when its state really changes.
    if (NapomenaBezGlasa->activeSelf() != bezGlasa) NapomenaBezGlasa->setActive(bezGlasa);
}

void SettingsMeni::PromeniCitanje() {
    // Anything stored other than On counts as off, so a press then turns reading on.
    bool on = prefs().getString(keys::Citaj) != keys::On;
    prefs().setString(keys::Citaj, prekidac(on));
    if (on) {
        world().speech().prepare();
        // A first question, so the grown-up hears at once what the child will hear.
        if (Session::current().Zvuci) {
            const std::string& jezik = Session::current().jezik;
            std::string primer = Izgovor::pitanje("2 + 3", {}, jezik);
            if (world().speech().say(primer, Izgovor::glas(jezik))) log().info("speak: " + primer);
        }
    } else {
        world().speech().stop();
    }
    prikaziCitanje();
}

void SettingsMeni::prikaziDostignute() {
    for (int i = 0; i < keys::kTiers; ++i) {
        if (!DostignutiNivoi[static_cast<size_t>(i)]) continue;
        // After the last level is won a tier stands unlocked up to 61; one never stored still
        // has its first level open, as the map shows it.
        int nivo =
            std::clamp(prefs::readInt(prefs(), keys::OtkljucanoDo(i + 1), log()), 1, keys::kLevels);
        // With kLevels at 60, a stored 61 reads 60/60 and a stored 0 reads 1/60.
        DostignutiNivoi[static_cast<size_t>(i)]->text =
            std::to_string(nivo) + "/" + std::to_string(keys::kLevels);
    }
}

void SettingsMeni::disabled() {
    // An opening still pending when the screen closes is forgotten, so its outcome raises no note
    // on the next visit.
    cekaBrowser_ = false;
}

void SettingsMeni::frame() {
    runTouchLoopOrBack([this] { nazad(); });
    if (cekaBrowser_) {
        World::UrlOpening how = world().urlOpening();
        if (how != World::UrlOpening::Pending) {
            cekaBrowser_ = false;
            prikaziNapomenu(how == World::UrlOpening::Opened ? NapomenaOtvorena
                                                             : NapomenaNeotvorena);
            // Set after prikaziNapomenu, which clears the deadline when it is given null. With 4
            // seconds, a note raised at second 10 goes in the first frame at or after 14.
            napomenaDo_ = time() + kNapomenaSekundi;
        }
    } else if (napomenaDo_ > 0 && time() >= napomenaDo_) {
        prikaziNapomenu(nullptr);
    }
    // Comes last, so the missing-voice note gives way in the same frame in which a privacy note
    // appears.
    prikaziCitanje();
}

void SettingsMeni::prikaziNapomenu(GameObject* napomena) {
    // A null argument equals neither existing object, so it hides both notes.
    if (NapomenaOtvorena) NapomenaOtvorena->setActive(napomena == NapomenaOtvorena);
    if (NapomenaNeotvorena) NapomenaNeotvorena->setActive(napomena == NapomenaNeotvorena);
    if (!napomena) napomenaDo_ = 0;
}

void SettingsMeni::buttonReleased(const std::string& name) {
    if (name == "BackDugme")
        nazad();
    else if (name == "LanguageDugme")
        PromeniJezik();
    else if (name == "1EasyDugme")
        PromeniTezinu(1);
    else if (name == "2NormalDugme")
        PromeniTezinu(2);
    else if (name == "3HardDugme")
        PromeniTezinu(3);
    else if (name == "MusicDugme")
        PromeniMuziku();
    else if (name == "SoundsDugme")
        PromeniZvuke();
    else if (name == "PrivacyDugme")
        OtvoriPrivatnost();
    else if (name == "CitajDugme")
        PromeniCitanje();
}

void SettingsMeni::SacuvajPodesavanja() {
    prefs().setString(keys::Muzika, prekidac(Session::current().Muzika));
    prefs().setString(keys::Zvuci, prekidac(Session::current().Zvuci));
    prefs().setString(keys::Vibracija, prekidac(Session::current().Vibracija));
}

void SettingsMeni::PromeniJezik() {
    // The last row, kBroj - 1, is followed by 0, and a negative index also starts again at 0.
    BrojJezik = BrojJezik + 1 < JezikTabela::kBroj && BrojJezik >= 0 ? BrojJezik + 1 : 0;
    prikaziJezik(BrojJezik);
    const Jezik& jezik = JezikTabela::kJezici[BrojJezik];
    Session::current().jezik = jezik.ImeLok;
    prefs().setString(keys::jezik, jezik.ImeLok);
    Session::current().JezikID = jezik.Glas;
    world().speech().stop();  // a sentence of the last language is not said on
    // Sent once the Session and the store hold the new name, so that a rebind reading either finds
    // the new language.
    if (JezikSkripta) JezikSkripta->send("PromeniJezik");
    prefs().setInt(keys::IDJezik, jezik.Glas);
}

void SettingsMeni::PromeniTezinu(int tezina) {
    tier::write(prefs(), tezina);
    oznaciTezinu(tezina);
}

void SettingsMeni::PromeniMuziku() {
    Session::current().Muzika = !Session::current().Muzika;
    if (DisableIkonice[0]) DisableIkonice[0]->setActive(!Session::current().Muzika);
    send(names::HolderZvuci, "TooglePozadinska", Session::current().Muzika);
}

void SettingsMeni::PromeniZvuke() {
    Session::current().Zvuci = !Session::current().Zvuci;
    if (DisableIkonice[1]) DisableIkonice[1]->setActive(!Session::current().Zvuci);
}

void SettingsMeni::OtvoriPrivatnost() {
    prikaziNapomenu(nullptr);
    world().openUrl(adresaPrivatnosti(world().resources().root(), Session::current().privacyUrl));
    // The outcome is not read here; frame polls it until it is no longer Pending.
    cekaBrowser_ = true;
}

std::string SettingsMeni::adresaPrivatnosti(const std::string& resourceRoot,
                                            const std::string& setting) {
    // A configured address is returned as it is, without encoding.
    if (!setting.empty()) return setting;
    std::string root = resourceRoot;
    while (!root.empty() && root.back() == '/') root.pop_back();
    // The root ends up with one leading slash and no trailing one, as the page's folder brings its
    // own: "my data/" becomes "/my data", which is then encoded as "/my%20data".
    if (root.empty() || root.front() != '/') root.insert(root.begin(), '/');
    return "file://" + kodirajPutanju(root + kPutanjaPrivatnosti + kStranaPrivatnosti);
}

void SettingsMeni::prikaziJezik(int shown) {
    for (int i = 0; i < JezikTabela::kBroj; ++i)
        if (IkoniceJezici[i]) IkoniceJezici[i]->setActive(i == shown);
    const Jezik& red = JezikTabela::kJezici[shown];
    std::string ime = red.Ime;
    if (red.zdesna) ime = shapeArabic(ime);
    for (Label* l : {ImeJezika, ImeJezika2}) {
        if (!l) continue;
        l->text = ime;
        // The fallback is set every time; otherwise a row without a font would keep that of the
        // language shown before.
        l->font = red.font ? red.font : kObicanFont;
    }
}

void SettingsMeni::oznaciTezinu(int tezina) {
    for (int i = 0; i < keys::kTiers; ++i)
        if (TezinaDugmici[i]) TezinaDugmici[i]->setActive(i == tier::index(tezina));
}

void SettingsMeni::nazad() {
    // In this class only this call stores music, sounds and vibration, so another way out of the
    // screen must make it too.
    SacuvajPodesavanja();
    menu::change(KontrolaMenija, MenuState::Main);
}

}  // namespace zb
