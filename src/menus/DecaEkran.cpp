/*
 * Runs the grown-ups' screen for the children's profiles as panels of which one shows at a time:
 * the check, the list, the name entry and the removal question. Enabling it loads the texts and
 * starts a new check; each frame feeds that check until it passes, which opens the list or returns
 * to the report that asked for it. Buttons then act on the profile store, and the list is rebuilt
 * from the store after each change. The row buttons find their child through `unosi_` and
 * `strana_`, so both must match what is on show.
 */
#include "menus/DecaEkran.hpp"

#include <algorithm>
#include <cstdlib>

#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "engine/Label.hpp"
#include "engine/Sprite.hpp"
#include "engine/TextField.hpp"
#include "engine/World.hpp"
#include "foundation/ChildTexts.hpp"
#include "foundation/MenuState.hpp"
#include "foundation/Profiles.hpp"
#include "foundation/RoutingPreferenceStore.hpp"
#include "foundation/Session.hpp"
#include "localization/EngleskiInterfejs.hpp"
#include "localization/JezikTabela.hpp"
#include "menus/ImeDeteta.hpp"

namespace zb {

namespace {

constexpr int kDa = 58, kNe = 59, kNazad = 67;  // the positions every screen's Yes, No, Back use

// The labels of the screen and the text each shows, set in the language on show.
struct Natpis {
    const char* path;
    int pozicija;
};
// Paths start at the screen's own object and are walked by deo(). An entry whose path leads to no
// label is skipped without notice.
constexpr Natpis kNatpisi[] = {
    {"Naslov", childtexts::kDeca},
    {"ProveraPanel/UputstvoTekst", childtexts::kProvera},
    {"ProveraPanel/DrziDugme", childtexts::kDrzi},
    {"ProveraPanel/BackDugme", kNazad},
    {"SpisakPanel/BackDugme", kNazad},
    {"SpisakPanel/DodajDugme", childtexts::kDodaj},
    {"ImePanel/UputstvoTekst", childtexts::kUnesiIme},
    {"ImePanel/SacuvajDugme", childtexts::kSacuvaj},
    {"ImePanel/OdustaniDugme", kNazad},
    {"UkloniDialog/PitanjeTekst", childtexts::kUkloniPitanje},
    {"UkloniDialog/DaUkloniDugme", kDa},
    {"UkloniDialog/NeUkloniDugme", kNe},
};

int pozicijaGreske(childname::Problem p) {
    switch (p) {
        case childname::Problem::Empty:
            return childtexts::kPrazno;
        case childname::Problem::TooLong:
            return childtexts::kDugo;
        case childname::Problem::Duplicate:
            return childtexts::kIsto;
        default:
            return childtexts::kLoseIme;
    }
}

// Any result but Full reads as a failure to save. A bad name gets its own message in sacuvajIme(),
// through the overload above.
int pozicijaGreske(Profiles::Result r) {
    switch (r) {
        case Profiles::Result::Full:
            return childtexts::kPuno;
        default:
            return childtexts::kNeCuva;
    }
}

}  // namespace

// A list that is too short or an empty entry falls back to English, so an incomplete language file
// leaves no label blank on its account.
std::string DecaEkran::tekst(int pozicija) const {
    auto at = static_cast<size_t>(pozicija);
    return at < texts_.size() && !texts_[at].empty() ? texts_[at] : engleski(pozicija);
}

// Follows the path one child at a time: "ImePanel/SacuvajDugme" splits at index 8, so the child
// "ImePanel" is taken first and the search goes on from index 9. A null start or a missing step
// gives null, which callers must check.
GameObject* DecaEkran::deo(GameObject* from, const std::string& path) const {
    GameObject* o = from;
    size_t start = 0;
    while (o && start <= path.size()) {
        size_t slash = path.find('/', start);
        o = o->child(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return o;
}

void DecaEkran::postavi(GameObject* from, const std::string& path, const std::string& text) const {
    GameObject* o = deo(from, path);
    if (o && o->label()) ImeDeteta::pokazi(*o->label(), text);
}

void DecaEkran::enabled() {
    // tekst() reads `texts_`, so the list is loaded before any label is set.
    texts_ = ImeDeteta::tekstovi(world());
    for (const Natpis& n : kNatpisi) postavi(&gameObject(), n.path, tekst(n.pozicija));
    // The buttons of a row carry the row's number after these prefixes, so they are matched by the
    // start of the name.
    for (GameObject* red : Redovi)
        for (auto [prefix, pozicija] : {std::pair{"SlikaDugme", childtexts::kSlika},
                                        std::pair{"PromeniDugme", childtexts::kPreimenuj},
                                        std::pair{"UkloniDugme", childtexts::kUkloni},
                                        std::pair{"VratiDugme", childtexts::kVrati}})
            for (GameObject* c : red->children())
                if (c->name().rfind(prefix, 0) == 0 && c->label()) ImeDeteta::pokazi(*c->label(), tekst(pozicija));
    // The check comes first every time the list is opened.
    provera_.novi(random());
    pokaziProveru();
}

void DecaEkran::pokaziProveru() {
    for (GameObject* p : {Spisak, ImePanel, Dialog})
        if (p) p->setActive(false);
    if (Provera) Provera->setActive(true);
    // Each digit is shown as a text of its own: 47 gives 47 / 10 = 4 and 47 % 10 = 7, hence
    // positions kCifre + 4 and kCifre + 7. This holds for numbers below 100 only.
    int n = provera_.broj();
    postavi(Provera, "PrvaCifra", tekst(childtexts::kCifre + n / 10));
    postavi(Provera, "DrugaCifra", tekst(childtexts::kCifre + n % 10));
    // Read from the right, the first digit stands on the right.
    float prva = JezikTabela::red(Session::current().jezik).zdesna ? kCifraX : -kCifraX;
    if (GameObject* o = deo(Provera, "PrvaCifra")) o->localPosition.x = prva;
    if (GameObject* o = deo(Provera, "DrugaCifra")) o->localPosition.x = -prva;
    if (GameObject* f = deo(Provera, "BrojField"); f && f->textField()) f->textField()->setText("");
    postavi(Provera, "PorukaTekst", "");
}

// Both `rez` and the button under the finger at this moment must be "DrziDugme", so a finger that
// slides off no longer counts as holding. Holding is polled here each frame; buttonReleased() has
// no case for this button.
bool DecaEkran::drzi() {
    const Input& input = world().input();
    return Provera && Provera->activeInHierarchy() && input.touchHeld && rez == "DrziDugme" &&
           RaycastFunct(input.touchPoint) == "DrziDugme";
}

void DecaEkran::frame() {
    if (Provera && Provera->activeInHierarchy()) {
        GameObject* f = deo(Provera, "BrojField");
        std::string upisano = f && f->textField() ? f->textField()->text : "";
        postavi(Provera, "BrojField/BrojPolje", upisano);
        ProveraOdraslih::Ishod ishod = provera_.korak(drzi(), world().deltaTime(), upisano);
        if (GameObject* traka = deo(Provera, "DrziTraka"); traka && traka->sprite()) {
            // The floor of 0.004 keeps the bar from shrinking to no width. The centre moves by
            // half the width so that the left end stays at kTrakaLevo: at a share of 0.5 the bar
            // is half of kTrakaSirina wide and its centre lies a quarter of it from the left end.
            float width = kTrakaSirina * static_cast<float>(std::max(0.004, provera_.udeo()));
            traka->sprite()->size.x = width;
            traka->localPosition.x = kTrakaLevo + width / 2;
        }
        // Both ways out return at once, so the touch loop does not run in the frame that changes
        // the panel or the screen.
        if (ishod == ProveraOdraslih::Ishod::Prosao) {
            Session& session = Session::current();
            if (session.posleProvere == Session::PosleProvere::BrisanjeIstorije) {
                // The report asked for the check: back there, where clearing asks its questions.
                session.posleProvere = Session::PosleProvere::Spisak;
                session.brisanjeOdobreno = true;
                menu::change(KontrolaMenija, MenuState::Report);
                return;
            }
            strana_ = 0;
            pokaziSpisak();
            return;
        }
        if (ishod == ProveraOdraslih::Ishod::PogresanBroj) {
            // A wrong answer draws a new number. pokaziProveru() empties the message, so the
            // request to try again has to be set after it.
            provera_.novi(random());
            pokaziProveru();
            poruka(Provera, childtexts::kPonovo);
        }
    }
    if (ImePanel && ImePanel->activeInHierarchy()) {
        GameObject* f = deo(ImePanel, "ImeField");
        if (f && f->textField()) postavi(ImePanel, "ImeField/ImePolje", f->textField()->text);
    }
    runTouchLoopOrBack([this] { nazad(); });
}

// A negative position clears the message.
void DecaEkran::poruka(GameObject* panel, int pozicija) {
    postavi(panel, "PorukaTekst", pozicija < 0 ? std::string() : tekst(pozicija));
}

void DecaEkran::pokaziSpisak() {
    for (GameObject* p : {Provera, ImePanel, Dialog})
        if (p) p->setActive(false);
    if (Spisak) Spisak->setActive(true);
    Profiles* profiles = RoutingPreferenceStore::of(prefs());
    unosi_.clear();
    if (profiles) {
        // Playing children come first and removed ones after them. The flag decides which buttons
        // a row offers.
        for (const auto& c : profiles->playing()) unosi_.push_back({c.id, false});
        for (const auto& c : profiles->restorable()) unosi_.push_back({c.id, true});
    }
    // Rounds up, so one entry more than kRedova makes two pages, and an empty list still has one.
    // The clamp below brings `strana_` back when the last page has vanished after a removal or
    // when a button stepped too far.
    int strane = std::max(1, (static_cast<int>(unosi_.size()) + kRedova - 1) / kRedova);
    strana_ = std::clamp(strana_, 0, strane - 1);
    for (int k = 0; k < static_cast<int>(Redovi.size()); ++k) {
        GameObject* red = Redovi[static_cast<size_t>(k)];
        size_t at = static_cast<size_t>(strana_ * kRedova + k);
        // The child is looked up again by id; a row past the end of the list, or whose id is not
        // found, is hidden.
        const Profiles::Child* c = profiles && at < unosi_.size() ? profiles->find(unosi_[at].id) : nullptr;
        red->setActive(c != nullptr);
        if (!c) continue;
        bool uklonjen = unosi_[at].uklonjen, igra = c->id == profiles->current();
        std::string k_ = std::to_string(k);
        if (GameObject* s = red->child("Slika"); s && s->sprite()) {
            ImeDeteta::postaviSliku(world(), *s->sprite(), c->picture);
            s->sprite()->color.a = uklonjen ? 110 : 255;
        }
        postavi(red, "Ime", ImeDeteta::tekst(*c, texts_));
        if (GameObject* o = red->child("SlikaDugme" + k_)) o->setActive(!uklonjen);
        if (GameObject* o = red->child("PromeniDugme" + k_)) o->setActive(!uklonjen);
        // The child playing now stays: its row has no remove button.
        if (GameObject* o = red->child("UkloniDugme" + k_)) o->setActive(!uklonjen && !igra);
        if (GameObject* o = red->child("VratiDugme" + k_)) o->setActive(uklonjen);
        if (GameObject* o = red->child("Oznaka")) o->setActive(igra);
    }
    if (GameObject* o = deo(Spisak, "PrethodnaDugme")) o->setActive(strana_ > 0);
    if (GameObject* o = deo(Spisak, "SledecaDugme")) o->setActive(strana_ + 1 < strane);
    if (GameObject* o = deo(Spisak, "StranaTekst")) {
        o->setActive(strane > 1);
        if (o->label()) o->label()->text = std::to_string(strana_ + 1) + " / " + std::to_string(strane);
    }
}

// An id of 0 means a new child. `menja_` keeps the id until sacuvajIme() chooses between renaming
// and adding.
void DecaEkran::otvoriIme(int id) {
    menja_ = id;
    Profiles* profiles = RoutingPreferenceStore::of(prefs());
    const Profiles::Child* c = profiles && id ? profiles->find(id) : nullptr;
    // One panel at a time on the card: nothing behind it can be touched.
    for (GameObject* p : {Spisak, Dialog})
        if (p) p->setActive(false);
    if (ImePanel) ImePanel->setActive(true);
    poruka(ImePanel, -1);
    if (GameObject* f = deo(ImePanel, "ImeField"); f && f->textField()) {
        f->textField()->setText(c ? c->name : "");
        world().focusTextField(f);  // a grown-up types at once
    }
}

void DecaEkran::sacuvajIme() {
    Profiles* profiles = RoutingPreferenceStore::of(prefs());
    GameObject* f = deo(ImePanel, "ImeField");
    if (!profiles || !f || !f->textField()) return;
    const std::string& name = f->textField()->text;
    Profiles::Result r;
    if (menja_ != 0) {
        r = profiles->rename(menja_, name);
    } else {
        // The first picture nobody has yet.
        int picture = 1;
        auto list = profiles->playing();
        // Counting down leaves the lowest free picture as the last one assigned: with 1, 2 and 4
        // taken the result is 3. If all are taken it stays 1. Only playing children are compared,
        // so a removed child's picture can be given out again.
        for (int p = Profiles::kPictures; p >= 1; --p)
            if (std::none_of(list.begin(), list.end(), [p](const Profiles::Child& c) { return c.picture == p; }))
                picture = p;
        int id = 0;
        r = profiles->add(name, picture, id);
    }
    // On either kind of failure the panel stays open with the typed name, so it can be corrected
    // and saved again.
    if (r == Profiles::Result::BadName) {
        poruka(ImePanel, pozicijaGreske(profiles->nameProblem()));
        return;
    }
    if (r != Profiles::Result::Done) {
        poruka(ImePanel, pozicijaGreske(r));
        return;
    }
    // The focus is released before the panel is hidden, so that further keys do not go to a field
    // nobody sees.
    world().focusTextField(nullptr);
    pokaziSpisak();
    poruka(Spisak, -1);
}

// Goes back one step: from the question or the name entry to the list, changing no profile, and
// from the check or the list out of the screen.
void DecaEkran::nazad() {
    if (Dialog && Dialog->activeInHierarchy()) {
        pokaziSpisak();
    } else if (ImePanel && ImePanel->activeInHierarchy()) {
        world().focusTextField(nullptr);
        pokaziSpisak();
    } else {
        Session& session = Session::current();
        // Read before the reset on the next line, which would otherwise lose that the report
        // opened the check.
        bool izIzvestaja = session.posleProvere == Session::PosleProvere::BrisanjeIstorije;
        session.posleProvere = Session::PosleProvere::Spisak;
        menu::change(KontrolaMenija, izIzvestaja ? MenuState::Report : MenuState::Educators);
    }
}

void DecaEkran::buttonReleased(const std::string& name) {
    Profiles* profiles = RoutingPreferenceStore::of(prefs());
    // Turns a row button's name into the child's id: on page 1, counted from 0, "PromeniDugme2"
    // means entry kRedova + 2. Another prefix or an entry past the end gives -1. The prefix must
    // stand at the start, so "DaUkloniDugme" is not taken for "UkloniDugme".
    auto broj = [&](const char* prefix) {
        std::string p = prefix;
        if (name.rfind(p, 0) != 0) return -1;
        size_t at = static_cast<size_t>(strana_ * kRedova + std::atoi(name.c_str() + p.size()));
        return at < unosi_.size() ? unosi_[at].id : -1;
    };
    if (name == "BackDugme" || name == "OdustaniDugme" || name == "NeUkloniDugme") {
        nazad();
    } else if (name.rfind("TipkaDugme", 0) == 0) {
        // What follows the prefix is typed as it stands, so "TipkaDugme7" enters "7".
        if (GameObject* f = deo(Provera, "BrojField"); f && f->textField())
            f->textField()->type(name.substr(std::string("TipkaDugme").size()));
    } else if (name == "BrisiDugme") {
        // The branches up to here work without a profile store; those after the next test use
        // `profiles` unchecked.
        if (GameObject* f = deo(Provera, "BrojField"); f && f->textField()) f->textField()->erase();
    } else if (!profiles) {
        return;
    } else if (name == "DodajDugme") {
        // A full store is reported before the name panel opens, so nobody types a name that cannot
        // be added.
        if (profiles->count() >= static_cast<size_t>(Profiles::kMaxChildren))
            poruka(Spisak, childtexts::kPuno);
        else
            otvoriIme(0);
    } else if (name == "SacuvajDugme") {
        sacuvajIme();
    } else if (name == "SledecaDugme" || name == "PrethodnaDugme") {
        strana_ += name == "SledecaDugme" ? 1 : -1;
        pokaziSpisak();
    } else if (int id = broj("SlikaDugme"); id > 0) {
        const Profiles::Child* c = profiles->find(id);
        // Steps to the next picture and wraps round: kPictures % kPictures + 1 is 1 again.
        Profiles::Result r = profiles->setPicture(id, c->picture % Profiles::kPictures + 1);
        pokaziSpisak();
        poruka(Spisak, r == Profiles::Result::Done ? -1 : pozicijaGreske(r));
    } else if (int id = broj("PromeniDugme"); id > 0) {
        otvoriIme(id);
    } else if (int id = broj("UkloniDugme"); id > 0) {
        // Remembered for "DaUkloniDugme", whose name carries no row number. Nothing is removed
        // until that button is released.
        uklanja_ = id;
        if (Spisak) Spisak->setActive(false);
        if (Dialog) Dialog->setActive(true);
    } else if (name == "DaUkloniDugme") {
        Profiles::Result r = profiles->remove(uklanja_);
        // The list is rebuilt even after a failure, since it also closes the dialog. The message
        // follows, and on success it clears an older one.
        pokaziSpisak();
        poruka(Spisak, r == Profiles::Result::Done ? -1 : pozicijaGreske(r));
    } else if (int id = broj("VratiDugme"); id > 0) {
        Profiles::Result r = profiles->restore(id);
        pokaziSpisak();
        poruka(Spisak, r == Profiles::Result::Done ? -1 : pozicijaGreske(r));
    }
}

}  // namespace zb
