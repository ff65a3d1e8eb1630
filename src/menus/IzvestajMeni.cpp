/*
 * Draws a child's answer history as bars and sentences, exports it as two CSV files and clears it
 * after two confirmations. Prikazi() is the centre: it reloads the language's texts, reads the
 * history, builds one summary and fills both layouts from it. Actions that change the outcome on
 * screen set raspon_ or poruka_ and then call Prikazi() again, so the message shows with the fresh
 * chart. Clearing leaves for another screen first and resumes in enabled(), through flags kept in
 * the Session. The step of the question lives in korak_, which the buttons, the back action and
 * the redraw share.
 */
#include "menus/IzvestajMeni.hpp"

#include <cstring>
#include <filesystem>
#include <utility>

#include "engine/Camera.hpp"
#include "engine/DataFile.hpp"
#include "engine/GameObject.hpp"
#include "engine/Label.hpp"
#include "engine/Log.hpp"
#include "engine/PreferenceStore.hpp"
#include "engine/Resources.hpp"
#include "engine/UserFolders.hpp"
#include "engine/World.hpp"
#include "foundation/Fonts.hpp"
#include "foundation/History.hpp"
#include "foundation/HistoryExport.hpp"
#include "foundation/MenuState.hpp"
#include "foundation/Profiles.hpp"
#include "foundation/RoutingPreferenceStore.hpp"
#include "foundation/Session.hpp"
#include "localization/ArabicShaping.hpp"
#include "localization/EngleskiInterfejs.hpp"
#include "localization/JezikTabela.hpp"
#include "localization/JezikZapis.hpp"
#include "localization/Vezivanje.hpp"
#include "menus/ImeDeteta.hpp"
#include "menus/IzvestajTekstovi.hpp"

namespace zb {

namespace {

namespace fs = std::filesystem;
using namespace izvestaj;

constexpr int kCeo = 99999999;  // every day the history keeps
// The interface files' words for the operations and the tiers.
constexpr int kOperacije[IzvestajMeni::kGrupe] = {14, 15, 16, 17, 72};
// Same order as the summary's highestLevel, which prikaziIzgled walks with the same index.
constexpr int kTezine[3] = {8, 9, 10};

// "{1}", "{2}" and "{3}" of a text filled in.
std::string popuni(std::string t, const std::vector<std::string>& vrednosti) {
    for (size_t i = 0; i < vrednosti.size(); ++i) {
        // Placeholders count from 1, so vrednosti[0] fills "{1}". Each search goes on behind the
        // inserted value, so a value that contains its own placeholder cannot loop forever.
        std::string mesto = "{" + std::to_string(i + 1) + "}";
        for (size_t at = t.find(mesto); at != std::string::npos;
             at = t.find(mesto, at + vrednosti[i].size()))
            t.replace(at, mesto.size(), vrednosti[i]);
    }
    return t;
}

}  // namespace

void IzvestajMeni::enabled() {
    // Reset before Prikazi(), which picks the question's wording by korak_.
    korak_ = 0;
    poruka_.clear();
    if (Dialog) Dialog->setActive(false);
    // Has to come before pitaj(1), which takes its question from the texts loaded here. The
    // exchange below reads and clears the approval in one go, so one passed check opens the dialog
    // once.
    Prikazi();
    // Back from the grown-up check, passed: clearing now asks its two questions.
    if (std::exchange(Session::current().brisanjeOdobreno, false)) pitaj(1);
}

void IzvestajMeni::frame() {
    if (uspravanPogled() != uspravno_) {  // the window turned
        // Prikazi() has filled both boards already, so a turn just switches between them and does
        // not read the history again.
        uspravno_ = !uspravno_;
        for (int i = 0; i < 2; ++i)
            if (Izgledi[i].Koren) Izgledi[i].Koren->setActive(i == (uspravno_ ? 1 : 0));
        if (Dialog) Dialog->localScale = {uspravno_ ? 1.55f : 1.0f, uspravno_ ? 1.55f : 1.0f, 1};
    }
    // Going back while the question is open closes the question; the next time it leaves the
    // report.
    runTouchLoopOrBack([this] {
        if (Dialog && Dialog->activeSelf())
            pitaj(0);
        else
            menu::change(KontrolaMenija, MenuState::Educators);
    });
}

void IzvestajMeni::buttonReleased(const std::string& name) {
    if (name == "BackDugme") {
        menu::change(KontrolaMenija, MenuState::Educators);
    } else if (name == "RasponDugme") {
        raspon_ = raspon_ == HistorySummary::Span::Weeks ? HistorySummary::Span::Days
                                                         : HistorySummary::Span::Weeks;
        Prikazi();
    } else if (name == "IzvozDugme") {
        Izvezi();
    } else if (name == "ObrisiDugme") {
        pitajOdrasle();
    } else if (name == "DaObrisiDugme") {
        // The same button serves both questions: at step 1 it moves on to step 2, and at step 2 it
        // clears. With korak_ at 0 it does nothing.
        if (korak_ == 1) {
            pitaj(2);  // asks again: the old history leaves the screen for good
        } else if (korak_ == 2) {
            // Closes the dialog and returns korak_ to 0 before the clearing redraws the screen.
            pitaj(0);
            ObrisiIstoriju();
        }
    } else if (name == "NeObrisiDugme") {
        pitaj(0);
    }
}

// Step 0 hides the dialog and leaves its text alone; 1 and 2 show it with the first or second
// question.
void IzvestajMeni::pitaj(int korak) {
    korak_ = korak;
    if (Dialog) Dialog->setActive(korak > 0);
    if (korak > 0) postavi(DialogPitanje, tekst(korak == 1 ? ObrisiPitanje : ObrisiOpet));
}

void IzvestajMeni::pitajOdrasle() {
    // The same check as the list of children, on that screen; passing it brings the grown-up
    // back here (enabled()), where clearing asks its two questions.
    Session& session = Session::current();
    session.posleProvere = Session::PosleProvere::BrisanjeIstorije;
    // An approval left from earlier must not count: the questions open in enabled() if the flag is
    // set again after this point.
    session.brisanjeOdobreno = false;
    menu::change(KontrolaMenija, MenuState::Children);
}

std::string IzvestajMeni::imeDeteta() const {
    // The name the export's file and rows carry: the child playing now, as its screens show it.
    if (Profiles* profiles = RoutingPreferenceStore::of(prefs()))
        if (const Profiles::Child* child = profiles->find(profiles->current()))
            return ImeDeteta::tekst(*child, tekstovi_);
    // Reached when the preferences carry no profiles or the current id matches no child, so the
    // export still has a name.
    return history::kFirstChild;
}

void IzvestajMeni::ObrisiIstoriju() {
    HistoryStore* h = prefs().history();
    // A missing store counts as a failure, like a refused clearing. Success empties the message,
    // which also removes an older export notice.
    poruka_ = h && h->clearAside() ? "" : tekst(NeMozeObrisati);
    Prikazi();
}

std::string IzvestajMeni::tekst(int pozicija) const {
    // A negative position turns into a huge one here, so it fails the range check and takes the
    // English text, as do positions past the end and blank entries.
    size_t p = static_cast<size_t>(pozicija);
    if (p < tekstovi_.size() && tekstovi_[p].find_first_not_of(" \t\r\n") != std::string::npos)
        return tekstovi_[p];
    return engleski(pozicija);
}

void IzvestajMeni::postavi(Label* l, const std::string& text) {
    if (!l) return;
    const Jezik& jezik = JezikTabela::red(Session::current().jezik);
    l->text = jezik.zdesna ? shapeArabic(text) : text;
    // The label's own font is noted on the first visit, before it is overwritten below. Without
    // it, a change from a language with its own font to one without could not bring the first font
    // back.
    auto it = fontovi_.begin();
    while (it != fontovi_.end() && it->first != l) ++it;
    if (it == fontovi_.end()) it = fontovi_.insert(fontovi_.end(), {l, l->font});
    // Thai letters are only in the Thai font.
    l->font = jezik.font ? jezik.font : it->second;
}

std::string IzvestajMeni::red(const HistorySummary& s, int grupa) const {
    HistorySummary::Line l = s.line(grupa);
    // The percent sign goes through a text too, since languages write it differently. With "{1}
    // %", 80 becomes "80 %", which then fills {2} or {3} of the sentence.
    auto procenat = [this](int n) { return popuni(tekst(Procenat), {std::to_string(n)}); };
    std::string ime = tekst(kOperacije[grupa]);
    using T = HistorySummary::Trend;
    switch (l.trend) {
        case T::Up:
            return popuni(tekst(Gore), {ime, procenat(l.percentNow), procenat(l.percentBefore)});
        case T::Down:
            return popuni(tekst(Dole), {ime, procenat(l.percentNow), procenat(l.percentBefore)});
        case T::Steady:
            return popuni(tekst(Isto), {ime, procenat(l.percentNow)});
        case T::First:
            return popuni(tekst(Prvi), {ime, procenat(l.percentNow)});
        case T::SinceLastWeek:
            return popuni(tekst(OdProsle), {ime});
        case T::Weeks:
            return popuni(tekst(Nedeljama), {ime, std::to_string(l.weeks)});
        // Leaves the switch for the sentence below it, which needs no number.
        case T::Never:
            break;
    }
    return popuni(tekst(Nikad), {ime});
}

bool IzvestajMeni::uspravanPogled() const {
    const Camera& camera = world().camera();
    // The tall board needs to exist, the view must be higher than wide, and its full height must
    // reach the limit. With 28.5, a half height of 14.25 is enough, while 14 gives 28 and keeps
    // the wide board.
    return Izgledi[1].Koren && camera.viewHalfHeight() > camera.halfWidth() &&
           2 * camera.viewHalfHeight() >= VisinaUspravnog;
}

void IzvestajMeni::Prikazi() {
    tekstovi_ = vezivanje::ucitajInterfejs(world().resources(), log(), Session::current().jezik);
    uspravno_ = uspravanPogled();
    for (int i = 0; i < 2; ++i)
        if (Izgledi[i].Koren) Izgledi[i].Koren->setActive(i == (uspravno_ ? 1 : 0));
    const int danas = history::today(world());
    HistoryStore* h = prefs().history();
    // Without a store the summary is built from no rows, so the rest of the drawing needs no
    // special case.
    HistoryStore::Rows rows = h ? h->read(0, kCeo) : HistoryStore::Rows{};
    HistorySummary s = HistorySummary::build(rows, danas, raspon_);
    // Both: the window may turn while the screen shows.
    for (const Izgled& iz : Izgledi)
        if (iz.Koren) prikaziIzgled(iz, s);
    postavi(DialogPitanje, tekst(korak_ == 2 ? ObrisiOpet : ObrisiPitanje));
    // The question is as wide as the wide board; the tall one has room for it larger.
    if (Dialog) {
        float f = uspravno_ ? 1.55f : 1.0f;
        Dialog->localScale = {f, f, 1};
    }
}

void IzvestajMeni::prikaziIzgled(const Izgled& iz, const HistorySummary& s) {
    prikaziStubice(iz, s);
    const bool desno = JezikTabela::red(Session::current().jezik).zdesna;
    for (const Izgled::Poravnanje& p : iz.Poravnati) {
        // Computed from the stored left edge, not from the present position, so repeated redraws
        // do not shift the line. With levo -7 and sirina 6, x is -7, or -1 when read from the
        // right.
        p.objekat->localPosition.x = desno ? p.levo + p.sirina : p.levo;
        if (Label* l = p.objekat->label())
            l->align = desno ? Label::Align::Right : Label::Align::Left;
    }
    for (int g = 0; g < kGrupe; ++g) postavi(iz.Redovi[g], red(s, g));
    const bool nedelje = raspon_ == HistorySummary::Span::Weeks;
    const int n = s.bars();
    // The newest bar is zero spans ago, so with 8 bars the oldest is 7 ago.
    std::string staro = popuni(tekst(nedelje ? PreNedelja : PreDana), {std::to_string(n - 1)});
    std::string novo = tekst(nedelje ? OvaNedelja : Danas);
    // Time runs the way the language reads: right to left in Arabic.
    const bool zdesna = JezikTabela::red(Session::current().jezik).zdesna;
    postavi(iz.OsaStaro, zdesna ? novo : staro);
    postavi(iz.OsaNovo, zdesna ? staro : novo);
    std::string nivoi;
    for (int t = 0; t < 3; ++t) {
        // Level 0 stands for none won in the tier and shows as a dash.
        int nivo = s.highestLevel[static_cast<size_t>(t)];
        if (t) nivoi += "  \u00b7  ";
        nivoi += tekst(kTezine[t]) + " " + (nivo ? std::to_string(nivo) : "\u2013");
    }
    postavi(iz.NivoiTekst, popuni(tekst(Nivoi), {nivoi}));
    postavi(iz.PraznoTekst, s.empty ? tekst(NemaOdgovora) : "");
    std::string poruka = poruka_;
    // Works on a copy, so the notice about unreadable days goes in front of the stored message
    // without piling up in poruka_.
    if (s.skipped > 0) poruka = tekst(Necitljivo) + (poruka.empty() ? "" : "  " + poruka);
    postavi(iz.PorukaTekst, poruka);
    postavi(iz.RasponTekst, tekst(nedelje ? Dani : Nedelje));
    if (iz.DecimalniZnak)
        iz.DecimalniZnak->text = JezikZapis::decimalni("0.5", Session::current().jezik);
}

void IzvestajMeni::prikaziStubice(const Izgled& iz, const HistorySummary& s) {
    const int n = s.bars();
    const float korak = iz.SirinaGrafika / static_cast<float>(n);
    const float sirina = korak * 0.72f;
    const bool zdesna = JezikTabela::red(Session::current().jezik).zdesna;
    for (int g = 0; g < kGrupe; ++g) {
        const HistorySummary::Group& grupa = s.groups[static_cast<size_t>(g)];
        // Each operation is scaled by its own peak, so heights compare within one chart but not
        // between two. With a half height of 0.42 and a peak of 21, one answer is 0.02 high. A
        // peak of 0 gives 0 and avoids the division.
        const float vrh = grupa.peak > 0 ? iz.VisinaPola / static_cast<float>(grupa.peak) : 0.0f;
        // Runs over all the bars of the layout, not just the n in use: those beyond n get no data
        // and are hidden, which clears the leftovers of a longer span.
        for (int i = 0; i < kStubova; ++i) {
            const Stubac& stubac = iz.Stubici[static_cast<size_t>(g)][static_cast<size_t>(i)];
            const HistorySummary::Bar* bar = i < n ? &grupa.bars[static_cast<size_t>(i)] : nullptr;
            // Mirrored to match the swapped axis labels: with 8 bars, bar 0 stands in place 7.
            const int mesto = zdesna ? n - 1 - i : i;
            const float x = iz.LevoGrafika + (static_cast<float>(mesto) + 0.5f) * korak;
            float gore = 0, dole = 0;
            for (int k = 0; k < kNijanse; ++k) {
                for (bool tacni : {true, false}) {
                    GameObject* o = (tacni ? stubac.tacni : stubac.netacni)[static_cast<size_t>(k)];
                    if (!o) continue;
                    int broj = bar ? (tacni ? bar->right : bar->wrong)[static_cast<size_t>(k)] : 0;
                    float visina = static_cast<float>(broj) * vrh;
                    o->setActive(visina > 0.0f);
                    if (visina <= 0.0f) continue;
                    float& pomak = tacni ? gore : dole;
                    if (Sprite* sp = o->sprite()) sp->size = {sirina, visina};
                    o->localPosition.x = x;
                    // Positions are centres, hence the half height. Shades of 0.1 and 0.06 stack
                    // at 0.05 and 0.13; wrong answers mirror this below zero with their own
                    // running offset.
                    o->localPosition.y = tacni ? pomak + visina / 2 : -(pomak + visina / 2);
                    pomak += visina;
                }
            }
        }
    }
}

void IzvestajMeni::Izvezi() {
    HistoryStore* h = prefs().history();
    std::vector<HistoryExport::Child> deca(1);
    deca[0].name = imeDeteta();
    if (h) deca[0].rows = h->read(0, kCeo);
    const int danas = history::today(world());
    const std::string ime = HistoryExport::fileName(deca[0].name, danas, false);
    const std::string imeNivoa = HistoryExport::fileName(deca[0].name, danas, true);
    const std::string odgovori = HistoryExport::answersCsv(deca);
    const std::string nivoi = HistoryExport::levelsCsv(deca);
    if (world().canDownload()) {
        // The second download is tried only if the first succeeded, and success is reported only
        // for both.
        bool ok = world().download(ime, odgovori) && world().download(imeNivoa, nivoi);
        poruka_ = tekst(ok ? Preuzeto : NijeSacuvano);
        Prikazi();
        return;
    }
    std::error_code ec;
    std::string fascikla = UserFolders::documents();
    // The data folder steps in when the documents folder is missing. If neither exists, the
    // documents path is kept when there is one, so the message can name it.
    if (fascikla.empty() || !fs::is_directory(fascikla, ec)) {
        std::string podaci = world().dataFolder();
        if (!podaci.empty() && fs::is_directory(podaci, ec))
            fascikla = podaci;
        else if (fascikla.empty())
            fascikla = podaci;
    }
    std::string why;
    const std::string putanja = (fs::path(fascikla) / ime).string();
    // Kept apart from ok because the cleanup below needs to know whether the answers file was
    // written. A failure here also skips the second file, so why still holds the first cause.
    bool prvi = !fascikla.empty() && fs::is_directory(fascikla, ec) &&
                DataFile::replace(putanja, {odgovori}, why, 0644, true);
    bool ok = prvi &&
              DataFile::replace((fs::path(fascikla) / imeNivoa).string(), {nivoi}, why, 0644, true);
    if (ok) {
        poruka_ = popuni(tekst(Sacuvano), {putanja});
        log().info("report: saved to " + putanja);
    } else if (fascikla.empty() || !fs::is_directory(fascikla, ec)) {
        poruka_ = popuni(tekst(NemaFascikle), {fascikla});
        log().warning("report: the folder " + fascikla + " is missing; nothing was saved");
    } else {
        // The cause arrives as text, so it is matched against the system's wording for each error
        // code. This depends on replace() handing that wording over unchanged; any other text ends
        // in the general message.
        auto je = [&why](int e) { return why == std::strerror(e); };
        if (je(ENOSPC) || je(EDQUOT) || je(EFBIG))
            poruka_ = tekst(PunDisk);
        else if (je(EROFS) || je(EACCES) || je(EPERM))
            poruka_ = popuni(tekst(SamoCitanje), {fascikla});
        else
            poruka_ = tekst(NijeSacuvano);
        log().warning("report: cannot save to " + fascikla + ": " + why);
        // The answers without their levels are half a report.
        std::error_code ignored;
        if (prvi) fs::remove(putanja, ignored);
    }
    Prikazi();
}

}  // namespace zb
