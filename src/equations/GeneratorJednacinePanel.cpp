// The answer panel half of GeneratorJednacine: shows the equation, takes the tap, counts the
// answer and the misses, keeps the stars and the battle's pause.
#include <algorithm>
#include <string>

#include "engine/GameObject.hpp"
#include "engine/Label.hpp"
#include "engine/LegacyAnimation.hpp"
#include "engine/Log.hpp"
#include "engine/PreferenceStore.hpp"
#include "engine/Random.hpp"
#include "engine/World.hpp"
#include "equations/GeneratorJednacine.hpp"
#include "foundation/History.hpp"
#include "foundation/Names.hpp"
#include "foundation/PrefKeys.hpp"
#include "foundation/PrefRanges.hpp"
#include "foundation/Session.hpp"
#include "localization/JezikZapis.hpp"

namespace zb {

namespace {
constexpr const char* kGore = "Gore";  // the panel's controller shows it while true

// The stars of the battle just played, `LevelCleared`.`brojZvezdica`.
int& brojZvezdica() {
    // The reference lets the assignments below write straight into the session's star count.
    return Session::current().brojZvezdica;
}
constexpr int kZvukPromasaj = 4;
constexpr int kZvukPucanj = 12;
}  // namespace

void GeneratorJednacine::PrimiRezultat(const std::vector<std::string>& rezultat) {
    if (proba_) {
        probaRezultat_ = rezultat;
        return;
    }
    if (zapis_.radi()) {
        zapis_.stani();
        ZapamtiPitanje(rezultat);
    }
    PoslednjiRezultat = rezultat;
    if (rezultat.size() != 4) {
        log().error("PrimiRezultat needs four texts");
        return;
    }
    // A controller without its panel (no labels to show on) only keeps the result.
    if (!Jednacina || !Rez1 || !Rez2 || !Rez3) return;
    PrikaziRezultat(rezultat[0], rezultat[1], rezultat[2], rezultat[3]);
}

void GeneratorJednacine::PrikaziRezultat(const std::string& tacan, const std::string& pom2,
                                         const std::string& pom3, const std::string& jed) {
    // Shown as the language writes decimals; the result itself keeps the point.
    const std::string& jezik = Session::current().jezik;
    if (Jednacina) Jednacina->text = JezikZapis::decimalni(jed, jezik);
    if (jed2) jed2->text = JezikZapis::decimalni(jed, jezik);
    TacanPozicija = std::clamp(random().range(0, 3), 0, 2);
    // It names the right slot: for the log file, not for a player looking at the terminal.
    log().debug("pozicija je " + std::to_string(TacanPozicija));
    Label* odgovori[3] = {Rez1, Rez2, Rez3};
    const bool redom = random().range(0, 100) < 50;
    const std::string* pogresni[2] = {redom ? &pom2 : &pom3, redom ? &pom3 : &pom2};
    for (int slot = 0, k = 0; slot < 3; ++slot) {
        const std::string& text = slot == TacanPozicija ? tacan : *pogresni[k++];
        if (odgovori[slot]) odgovori[slot]->text = JezikZapis::decimalni(text, jezik);
    }
    Label* kopije[3] = {rez11, rez22, rez33};
    for (int slot = 0; slot < 3; ++slot)
        if (kopije[slot] && odgovori[slot]) kopije[slot]->text = odgovori[slot]->text;
    if (!Presao) {
        startSequence(kPodigniMatematiku, Pogodio);
        // Read out as it rises, unless the hero is down and the panel stays below.
        if (!Session::current().PrivremenoMrtav)
            send(names::CitacPitanja, "ProcitajPitanje", Value::Strings{jed, tacan, pom2, pom3});
    }
}

Sequence GeneratorJednacine::PodigniMatematiku(bool pogodio) {
    co_await wait(pogodio ? 0.1 : 0.3);
    UkljuciDugmice(true);
    pocetakOdgovora_ = time();
    if (!Presao && !Session::current().PrivremenoMrtav) PodesiGore(true);
}

void GeneratorJednacine::frame() {
    if (Session::current().Pauza || Session::current().PrivremenoMrtav) return;
    Input& input = world().input();
    bool pauzaOtvorena = PauzaEkran && PauzaEkran->activeInHierarchy();
    if (input.backReleased && !pauzaOtvorena && !Presao) {
        input.takeBackReleased();
        PauzirajBitku();
        PodesiGore(false);
        return;
    }
    runTouchLoop();
}

void GeneratorJednacine::buttonReleased(const std::string& name) {
    for (int slot = 0; slot < 3; ++slot)
        if (name == names::AnswerButtons[slot]) return Odgovori(slot);
    if (name == names::ZvucnikDugme) {
        send(names::CitacPitanja, "PonoviPitanje");
        return;
    }
    if (name == "PauzaDugme") {
        PauzirajBitku();
        PodesiGore(false);
    }
}

void GeneratorJednacine::applicationPaused(bool paused) {
    if (!paused) return;  // coming back leaves the pause screen up until the player resumes
    const Session& s = Session::current();
    if ((PauzaEkran && PauzaEkran->activeInHierarchy()) || s.PrivremenoMrtav || s.Pauza || Presao)
        return;
    PauzirajBitku();
    PodesiGore(false);
}

void GeneratorJednacine::PauzirajBitku() {
    if (Neprijatelji) {
        Neprijatelji->Stani();
        Neprijatelji->PoceoPauzu();
    }
    Session::current().Pauza = true;
    if (PauzaEkran) PauzaEkran->setActive(true);
}

void GeneratorJednacine::PodesiGore(bool gore) {
    if (MatAnimator) MatAnimator->setBool(kGore, gore);
}

void GeneratorJednacine::UkljuciDugmice(bool ukljuci) {
    for (TouchTarget* t : Dugmici)
        if (t) t->enabled = ukljuci;
}

void GeneratorJednacine::Odgovori(int slot) {
    UkljuciDugmice(false);  // one answer per equation
    send(names::CitacPitanja, "Odgovoreno");  // the question is no longer read out
    Pogodio = slot == TacanPozicija;
    if (greske_ && naSkrinuVazi_) {
        greske_->odgovor(naSkrinu_, Pogodio, pitanje_, danas_);
        greske_->upisi(prefs());
    }
    OznaciPogresan(Pogodio ? -1 : slot);
    if (Pogodio)
        PogodioJednacinu();
    else
        PromashioJednacinu();
    startSequence(SpustiMatematiku());
}

// Sets every button's rim on each call, so marking one slot also clears the others; -1 equals no
// index and clears them all.
void GeneratorJednacine::OznaciPogresan(int slot) {
    for (size_t i = 0; i < DugmetaOdgovori.size(); ++i)
        if (GameObject* rub = DugmetaOdgovori[i] ? DugmetaOdgovori[i]->child("Pogresno") : nullptr)
            rub->setActive(static_cast<int>(i) == slot);
}

// Runs after right and wrong answers alike, so a miss also reveals the correct button.
void GeneratorJednacine::PokaziTacan() {
    size_t slot = static_cast<size_t>(TacanPozicija);
    GameObject* dugme = slot < DugmetaOdgovori.size() ? DugmetaOdgovori[slot] : nullptr;
    LegacyAnimation* clips = dugme ? dugme->animation() : nullptr;
    if (auto* clip = clips ? clips->state(kTacanOdgovor) : nullptr) {
        clip->speed = 1.0f;
        // Rewinds the clip so that it plays from its start each time, even if the same button was
        // correct before.
        clip->normalizedTime = 0.0f;
        clips->play(kTacanOdgovor);
    }
}

void GeneratorJednacine::PogodioJednacinu() {
    PokaziTacan();
    startSequence(Pucanj());
    Statistika(true);
    // The hero that is active in the scene gets the trigger; Lik2Anim is the fallback when LikAnim
    // is unset or inactive.
    GameObject* junak = LikAnim && LikAnim->activeInHierarchy() ? LikAnim : Lik2Anim;
    if (junak && junak->animator()) junak->animator()->setTrigger("GirlShoot");
    if (Neprijatelji) Neprijatelji->Pogodio();
}

// Plays the shot sound twice, about 0.4 and 0.55 seconds after the answer.
Sequence GeneratorJednacine::Pucanj() {
    co_await wait(0.4);
    send(names::HolderZvuci, sounds::PustiZvukDugme, kZvukPucanj);
    co_await wait(0.15);
    send(names::HolderZvuci, sounds::PustiZvukDugme, kZvukPucanj);
}

void GeneratorJednacine::PromashioJednacinu() {
    PokaziTacan();
    send(names::HolderZvuci, sounds::PustiZvukDugme, kZvukPromasaj);
    // Sits outside the guard in PromashioJe, so repeated misses on one enemy still count in the
    // statistics.
    Statistika(false);
    PromashioJe();
}

void GeneratorJednacine::PromashioJe() {
    if (PromashioTrenutni) return;  // one miss per enemy
    PromashioTrenutni = true;
    ++BrojPromashaja;
    if (!NaVreme) return;
    // Timed levels: Easy loses the third star at the 2nd miss and the second at the 4th,
    // Normal and Hard at the 1st and the 3rd. The first star stays.
    const int bezTrece = Session::current().Tezina == 0 ? 2 : 1;
    const int bezDruge = Session::current().Tezina == 0 ? 4 : 3;
    if (BrojPromashaja == bezTrece) {
        brojZvezdica() = 2;
        PokaziZvezdu(3, false);
    } else if (BrojPromashaja == bezDruge) {
        brojZvezdica() = 1;
        PokaziZvezdu(2, false);
    }
}

// Leaves the marked buttons visible for 0.4 seconds, then lowers the panel. The next question is
// generated 0.7 seconds after a right answer and 0.9 after a wrong one, once the panel has had
// time to drop, so its texts do not replace the old ones in view.
Sequence GeneratorJednacine::SpustiMatematiku() {
    co_await wait(0.4);
    PodesiGore(false);
    co_await wait(Pogodio ? 0.3 : 0.5);
    OznaciPogresan(-1);
    GenerishiJednacinu();
}

int GeneratorJednacine::PozicijaStatistike() const {
    return SlotOperacije(pomOperation);
}

int GeneratorJednacine::SlotOperacije(int operation) const {
    const Session& s = Session::current();
    switch (operation) {
        case 0:
            if (Decimalni) return 4;
            return s.TezinaSabiranje >= 0 && s.TezinaSabiranje <= 3 ? s.TezinaSabiranje : -1;
        case 1:
            if (DecimalniOduzimanje) return 9;
            return s.TezinaOduzimanje >= 0 && s.TezinaOduzimanje <= 3 ? 5 + s.TezinaOduzimanje : -1;
        case 2:
            return s.TezinaMnozenje >= 0 && s.TezinaMnozenje <= 2 ? 10 + s.TezinaMnozenje : -1;
        case 3:
            return s.TezinaDeljenje >= 0 && s.TezinaDeljenje <= 2 ? 13 + s.TezinaDeljenje : -1;
        default:
            return -1;
    }
}

void GeneratorJednacine::Statistika(bool tacan) {
    int n = PozicijaStatistike();
    if (n < 0) return;
    std::string key = tacan ? keys::Tacni(n) : keys::Netacni(n);
    prefs().setInt(key, prefs::plusOne(prefs::readInt(prefs(), key, log())));
    // A child who walked away from a question has not been answering all that while.
    constexpr double kNajduzeOdgovor = 120.0;
    history::answer(world(), n, tacan, std::min(time() - pocetakOdgovora_, kNajduzeOdgovor));
}

void GeneratorJednacine::PokaziZvezdu(int k, bool pokazi) {
    // k counts from 1. A k of 0 wraps to a huge index, which the size check rejects.
    size_t i = static_cast<size_t>(k - 1);
    if (i < ZvezdiceHud.size() && ZvezdiceHud[i]) ZvezdiceHud[i]->setActive(pokazi);
}

// Sets the star count to k rather than adding to it, and shows only star k.
void GeneratorJednacine::DodeliZvezde(int k) {
    PokaziZvezdu(k, true);
    brojZvezdica() = k;
}

// Timed levels start with all three stars, and PromashioJe takes them away.
void GeneratorJednacine::UkljuciNavreme() {
    NaVreme = true;
    brojZvezdica() = 3;
    for (int k = 1; k <= 3; ++k) PokaziZvezdu(k, true);
}

void GeneratorJednacine::JedanOstao() {
    bool malo = Session::current().Tezina == 0 ? BrojPromashaja <= 1 : BrojPromashaja == 0;
    if (!malo) return;
    DodeliZvezde(2);
}

void GeneratorJednacine::SviPobijeni() {
    // Easy forgives one miss more than Normal and Hard.
    int promasaji = Session::current().Tezina == 0 ? BrojPromashaja - 1 : BrojPromashaja;
    if (promasaji <= 0)
        DodeliZvezde(3);
    else if (promasaji == 1)
        DodeliZvezde(2);
}

Sequence GeneratorJednacine::Pobeda() {
    PodesiGore(false);
    // Gives the panel time to drop before the whole object is switched off.
    co_await wait(1.0);
    gameObject().setActive(false);
}

void GeneratorJednacine::NastaviIzPauze() {
    if (Neprijatelji) {
        Neprijatelji->Kreni();
        Neprijatelji->ZavrshioPauzu();
    }
    // Generating also brings the panel back up, through PrikaziRezultat.
    GenerishiJednacinu();  // the equation from before the pause is dropped
}

void GeneratorJednacine::Oziveo() {
    if (Neprijatelji) Neprijatelji->Ozivi();
    GenerishiJednacinu();
}

}  // namespace zb
