/*
 * Runs one battle wave from layout to win or loss. start() reads tier and level and builds either
 * an ordinary wave, with a boss on boss levels, or a timed one; the enemies then become children
 * of this object, and the child list is the record of who is left. Correct answers arrive through
 * Pogodio(), which picks a target and launches the bullet that frame() flies, while deaths arrive
 * as "UmreoNeko" and move the battle on. The flags `mrtav` and `presao` keep loss and win apart,
 * and time spent paused or down is collected in VremeUPauzi so that the countdown ignores it.
 */
#include "battle/EnemiesSkripta.hpp"

#include <algorithm>
#include <cstdio>

#include "battle/NeprijateljDinosaurus.hpp"
#include "engine/GameObject.hpp"
#include "engine/Label.hpp"
#include "engine/Log.hpp"
#include "engine/PreferenceStore.hpp"
#include "engine/Random.hpp"
#include "engine/Resources.hpp"
#include "engine/World.hpp"
#include "foundation/Levels.hpp"
#include "foundation/Names.hpp"
#include "foundation/PrefKeys.hpp"
#include "foundation/PrefRanges.hpp"
#include "foundation/Session.hpp"
#include "foundation/Tier.hpp"

namespace zb {

// These counts leave out the boss, who is added after them: level 5 on Easy reads entry 4, takes 9
// enemies from the stores and ends up with 10. Entries of timed levels are not used for the wave,
// since start() takes the other builder there.
const std::array<int, 66> EnemiesSkripta::BrojNeprijateljaEasy = {
    3,  4,  6,  8,  9,  8,  8,  8,  8,  9,  10, 10, 10, 10, 11, 12, 12, 12, 12, 1,  12, 12,
    12, 12, 1,  13, 12, 12, 14, 13, 14, 14, 14, 14, 15, 14, 14, 16, 16, 15, 17, 16, 18, 18,
    19, 17, 16, 16, 17, 19, 19, 19, 19, 20, 21, 21, 21, 22, 22, 22, 22, 22, 23, 23, 23, 23};
const std::array<int, 66> EnemiesSkripta::BrojNeprijateljaMedium = {
    3,  4,  6,  8,  8,  10, 10, 10, 12, 12, 12, 12, 14, 14, 14, 14, 14, 14, 16, 16, 16, 16,
    16, 16, 18, 18, 18, 20, 20, 20, 20, 22, 22, 22, 22, 22, 22, 24, 24, 26, 26, 26, 28, 28,
    28, 30, 30, 30, 30, 32, 31, 33, 33, 33, 34, 34, 34, 35, 35, 35, 36, 37, 38, 38, 39, 40};
const std::array<int, 66> EnemiesSkripta::BrojNeprijateljaHard = {
    4,  6,  8,  8,  10, 10, 12, 12, 14, 14, 16, 16, 16, 16, 18, 18, 18, 18, 22, 22, 22, 22,
    24, 24, 24, 26, 26, 26, 28, 28, 28, 30, 30, 30, 32, 32, 34, 34, 36, 36, 38, 36, 38, 40,
    40, 40, 40, 40, 42, 42, 41, 43, 43, 43, 43, 43, 44, 45, 45, 45, 45, 46, 47, 48, 48, 50};
// Read through indeksNaVreme(), two entries for every ten levels: level 3 uses entry 0, level 7
// entry 1, level 13 entry 2 and level 57 entry 11.
const std::array<int, 12> EnemiesSkripta::VremeEasy = {30, 35, 40, 45, 50, 55,
                                                       60, 65, 70, 75, 80, 90};
const std::array<int, 12> EnemiesSkripta::VremeMedium = {30, 40, 50, 55,  60,  70,
                                                         80, 85, 90, 100, 110, 120};
const std::array<int, 12> EnemiesSkripta::VremeHard = {30, 40, 50, 55,  60,  70,
                                                       80, 85, 90, 110, 130, 150};

namespace {

constexpr float kPrviX = 15.0f;  // where the first enemy of a wave is laid out
constexpr float kKrajTalasa =
    1000.0f;  // the boss waits here; enemies at or beyond are not the front
// Search limit for picking a target. It lies beyond kKrajTalasa, so a boss still waiting at 1000
// can be shot at, while dovediDoIvice() leaves it out.
constexpr float kBezMete = 10000.0f;
constexpr float kBrzinaBossa = 1.2f;
constexpr int kNaVremeBroj = 10;          // enemies of a timed wave, at most
constexpr float kDuzinaProgresa = 4.68f;  // the marker's whole way along the bar
constexpr float kKorakMetka = 0.25f;      // bullet travel per frame
constexpr int kZvukPoraza = 3;

// Settings of one tier. `razmak` is the slot width of an ordinary wave, `razmakNaVreme` that of a
// timed one; only Hard uses different values for the two.
struct Podesavanje {
    const std::array<int, 66>* broj;
    const std::array<int, 12>* vreme;
    float brzina;
    float razmak;
    float razmakNaVreme;
};

// What each stored tier sets, in one table; a value outside 1 to 3 plays as Hard.
const Podesavanje kPodesavanja[] = {
    {&EnemiesSkripta::BrojNeprijateljaEasy, &EnemiesSkripta::VremeEasy, 0.7f, 10.0f, 10.0f},
    {&EnemiesSkripta::BrojNeprijateljaMedium, &EnemiesSkripta::VremeMedium, 0.8f, 9.0f, 9.0f},
    {&EnemiesSkripta::BrojNeprijateljaHard, &EnemiesSkripta::VremeHard, 1.1f, 8.0f, 7.0f},
};

const Podesavanje& podesavanje(int tezina) {
    return tezina == 1 || tezina == 2 ? kPodesavanja[tier::index(tezina)] : kPodesavanja[2];
}

// Changes x alone, so an enemy keeps the height and depth it was given in the scene.
void setWorldX(GameObject& o, float x) {
    Vec3 p = o.position();
    o.setPosition({x, p.y, p.z});
}

}  // namespace

EnemiesSkripta::EnemiesSkripta() {
    on("UmreoNeko", [this] { startSequence(UmreoNekoCekaj()); });
    on("IzgubioSi", [this] { IzgubioSi(); });
    on("Ozivi", [this] { Ozivi(); });
    on("ProverioSve", [this](const Value& v) { ProverioSve(v.asString()); });
}

// Meaningful only for timed levels. Level 17 comes in as 16: d is 7, and ((16 - 6) / 10) * 2 + 1
// gives entry 3. Level 13 comes in as 12: d is 3, and ((12 - 2) / 10) * 2 gives entry 2.
int EnemiesSkripta::indeksNaVreme(int nivo) {
    int d = (nivo + 1) % 10;
    return d == 7 ? ((nivo - 6) / 10) * 2 + 1 : ((nivo - 2) / 10) * 2;
}

// Works in whole hundredths and cuts off the rest. 125.25 s becomes 12525, which splits into 2
// minutes, 5 seconds and 25 hundredths: "02:05:25".
std::string EnemiesSkripta::FormatSeconds(double e) {
    int h = static_cast<int>(e * 100.0);
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", h / 6000, (h % 6000) / 100, h % 100);
    return text;
}

void EnemiesSkripta::start() {
    bool decko = prefs::readInt(prefs(), keys::Igrac, log()) == 1;
    if (Decko) Decko->setActive(decko);
    if (Devojka) Devojka->setActive(!decko);
    // The marker's goal starts at its own position, so the easing in frame() leaves it still until
    // the first enemy dies.
    if (Progress) MrdajProgresKa = Progress->localPosition;

    tezina = tier::read(prefs(), log());
    int level =
        prefs().has(keys::TrenutniNivo) ? prefs::readInt(prefs(), keys::TrenutniNivo, log()) : 1;
    // The tables hold levels 1 to 60 (the map offers no others); anything else plays as the
    // nearest of them rather than reading past a table. `Nivo` counts from 0.
    Nivo = levels::clamp(level) - 1;

    if (PozadinaMat) {
        // One background serves ten levels: level 10 has Nivo 9 and uses poz0, level 11 uses poz1,
        // and level 60 uses poz5.
        int slika = Nivo / 10 < 5 ? Nivo / 10 : 5;
        PozadinaMat->mainTexture =
            world().resources().acquire("Pozadine/poz" + std::to_string(slika));
    }
    world().resources().releaseUnused();

    const Camera& camera = world().camera();
    // The right screen edge in world units plus the enemy's size, so an enemy set there stands
    // just out of view. It must be known before a wave is built, as both builders place their
    // first enemy at it.
    GranicaDesno = camera.screenToWorld({camera.screenSize().x, 0}).x + VelicinaNeprijatelja;

    if (jeNaVreme(Nivo)) {
        if (Bar) Bar->setActive(false);
        napraviTalasNaVreme();
        send(names::GeneratorJednacine, "UkljuciNavreme");
    } else {
        napraviObicanTalas();
    }
    // The bullet's goal has the same y and z as its start, so it flies level; frame() ends the
    // flight at the target, long before x 100 matters.
    if (Metak) {
        PocetnaMetak = Metak->position();
        LetiKa = {100.0f, PocetnaMetak.y, PocetnaMetak.z};
    }
}

// Moves the first enemy of a store into the wave. Each enemy gets a slot `razmak` wide and a
// random shift that stays 0.3 inside its ends: with 10 the shift is at most 4.7 either way, so
// neighbours keep their order and at least 0.6 between them. `x0` advances only on success, so a
// failed call leaves no gap.
bool EnemiesSkripta::postavi(GameObject* store, float& x0, float razmak, float brzina) {
    if (!store || store->children().empty()) return false;
    GameObject& enemy = *store->children().front();
    Vec3 p = enemy.position();
    // The enemy has to be a child of the wave before setActive(true), because it takes its wave
    // when it first becomes active.
    enemy.setParent(&gameObject());
    float pomak = random().range(0.3f - razmak / 2, razmak / 2 - 0.3f);
    enemy.setPosition({x0 + pomak, p.y, p.z});
    enemy.setActive(true);
    enemy.send("PodesiBrzinu", brzina);
    x0 += razmak;
    return true;
}

void EnemiesSkripta::napraviObicanTalas() {
    const Podesavanje& p = podesavanje(tezina);
    GameObject* stores[3] = {HolderEnemies1, HolderEnemies2, HolderEnemies3};
    float x0 = kPrviX;
    int n = (*p.broj)[static_cast<size_t>(Nivo)];
    for (int i = 0; i < n; ++i) {
        // The clamp keeps the store index within 0 to 2 even if the draw were to return 4.
        GameObject* store = stores[std::clamp(random().range(1, 4), 1, 3) - 1];
        // The stores hold enough for every level; an empty one would mean a smaller wave.
        if (!postavi(store, x0, p.razmak, p.brzina)) log().warning("enemy store is empty");
    }
    auto& wave = gameObject().children();
    // Brings the first enemy to the edge so the fight starts without a long walk. This happens
    // before the boss joins, so an otherwise empty wave does not pull the boss forward.
    if (!wave.empty()) setWorldX(*wave.front(), GranicaDesno);

    bool boss = jeBoss(Nivo);
    // Level 5 gives k 0 and level 60 gives k 11. On levels 1 to 4 the subtraction goes below zero
    // and wraps to a huge number, which is why `boss` and the size are tested before `k` is used.
    size_t k = static_cast<size_t>((Nivo + 1) / 5 - 1);
    if (boss && k < GlavniNeprijatelji.size() && GlavniNeprijatelji[k]) {
        GameObject& kraljica = *GlavniNeprijatelji[k];
        Vec3 pos = kraljica.position();
        kraljica.setParent(&gameObject());
        kraljica.setPosition({kKrajTalasa, pos.y, pos.z});
        kraljica.setActive(true);
        kraljica.send("PodesiBrzinu", kBrzinaBossa);
    }
    // Counted once the boss has joined, so the boss is a step of the progress bar too. Level 1 on
    // Easy has 3 enemies, and each death moves the marker by 4.68 / 3 = 1.56.
    PocetniBrojNeprijatelja = static_cast<int>(wave.size());
    RazmakProgres = PocetniBrojNeprijatelja > 0
                        ? kDuzinaProgresa / static_cast<float>(PocetniBrojNeprijatelja)
                        : 0;

    send(names::oblaci, "Ugasi");
    startSequence(PrikaziKojiNivo());
    if (boss) {
        if (SpecialInfo) SpecialInfo->setActive(true);
        gameObject().setActive(false);  // the introduction starts the fight later
    } else {
        // The battle controller answers by showing the answer panel; its handler takes no
        // argument, so the number is not read there.
        send(names::GameplayKontroler, "UkljuciMatematiku", PocetniBrojNeprijatelja);
    }
}

void EnemiesSkripta::napraviTalasNaVreme() {
    const Podesavanje& p = podesavanje(tezina);
    TrenutnoVreme = (*p.vreme)[static_cast<size_t>(indeksNaVreme(Nivo))];
    GameObject* stores[3] = {HolderEnemies1, HolderEnemies2, HolderEnemies3};
    float x0 = kPrviX;
    for (int i = 0; i < kNaVremeBroj; ++i) {
        GameObject* store = stores[std::clamp(random().range(1, 4), 1, 3) - 1];
        // An empty or missing store is replaced by the third one, so the wave shrinks only when
        // that one is empty as well.
        if (!store || store->children().empty()) store = HolderEnemies3;
        postavi(store, x0, p.razmakNaVreme, p.brzina);  // both empty: this turn is skipped
    }
    auto& wave = gameObject().children();
    if (!wave.empty()) setWorldX(*wave.front(), GranicaDesno);

    send(names::oblaci, "Ugasi");
    if (CounterText) CounterText->text = FormatSeconds(TrenutnoVreme);
    if (Counter) Counter->setActive(true);
    // The countdown is always worked out from this start time and the full length, never by
    // subtracting frame times, so errors cannot add up.
    PocetnoVreme = time();
    NaVreme = true;
    VremePocetnoCount = TrenutnoVreme;
    send(names::GameplayKontroler, "UkljuciMatematiku", 100);
}

Sequence EnemiesSkripta::PrikaziKojiNivo() {
    // The number is appended to the caption, so this may run only once per battle; a second run
    // would add a second number.
    if (TekstNivo) TekstNivo->text += " " + std::to_string(Nivo + 1);
    if (NivoBroj) NivoBroj->setActive(true);
    co_return;
}

void EnemiesSkripta::frame() {
    if (!NaVreme && Progress) {
        Vec3 p = Progress->localPosition;
        // Covers a twentieth of the remaining way each frame: a marker 1.56 short of its goal
        // first moves 0.078, then a little less each time.
        Progress->localPosition = {p.x + (MrdajProgresKa.x - p.x) * 0.05f,
                                   p.y + (MrdajProgresKa.y - p.y) * 0.05f,
                                   p.z + (MrdajProgresKa.z - p.z) * 0.05f};
    }

    // Once the hero is down the shot waits with the enemies: an answer given just before the
    // loss lands only if the hero gets up again, so nothing changes the stars behind the loss.
    if (LetiMetak && !Session::current().Pauza && !Session::current().PrivremenoMrtav && Metak) {
        Metak->setPosition(moveTowards(Metak->position(), LetiKa, kKorakMetka));
        // A hit is judged by x alone, once the bullet has passed the target. Timed levels send
        // "Damage2", whose death returns the enemy to the far end instead of removing it for good.
        GameObject* meta = Drugi.get();
        // A target that is gone by now ends the flight.
        if (!meta || Metak->position().x > meta->position().x) {
            if (meta) meta->send(NaVreme ? "Damage2" : "Damage", 1);
            LetiMetak = false;
            Metak->setActive(false);
            Metak->setPosition(PocetnaMetak);
        }
    }

    double now = time();
    if (NaVreme && !Session::current().Pauza && !Session::current().PrivremenoMrtav &&
        now - VremePoziva > 0.01) {
        VremePoziva = now;
        // With 50 s to play, 20 s gone since the start and 5 s of them paused, 50 - (20 - 5)
        // leaves 35 s.
        TrenutnoVreme = VremePocetnoCount - (now - PocetnoVreme - VremeUPauzi);
        if (TrenutnoVreme <= 0) {
            // Cleared before the win is declared, so this block cannot run again; the zero below
            // keeps the display from showing a negative time. Running out of time wins a timed
            // level.
            NaVreme = false;
            TrenutnoVreme = 0;
            PobedioSi();
            send(names::GeneratorJednacine, "SpustiDole");
        }
        if (CounterText) CounterText->text = FormatSeconds(TrenutnoVreme);
    }
}

GameObject* EnemiesSkripta::DamagePrvi() const { return front(kBezMete); }

// The target is fixed at the moment of the answer, half a second before the bullet starts. When it
// is the last enemy and this hit will finish it, the equation generator is told ahead of the
// impact; a "Pracovek" counts as finished by any hit.
void EnemiesSkripta::Pogodio() {
    if (GameObject* meta = DamagePrvi()) {
        Prvi = Drugi = meta->ref();
        if (gameObject().children().size() == 1) {
            auto* dino = meta->get<NeprijateljDinosaurus>();
            bool pecinac = meta->name().find("Pracovek") != std::string::npos;
            if (pecinac || (dino && dino->Health == 1)) send(names::GeneratorJednacine, "PresaoJe");
        }
    }
    startSequence(PogodioBre());
}

// Only raises the flag after the delay. If the game is paused or the hero falls meanwhile, frame()
// holds the bullet until that is over.
Sequence EnemiesSkripta::PogodioBre() {
    co_await wait(0.5);
    if (Metak) Metak->setActive(true);
    LetiMetak = true;
}

// Follows up one death: asks for the next enemy, advances the marker and announces the last two,
// the last one or none. On a boss level the last one left is taken to be the boss. An empty wave
// means the win, and the sequence ends there.
Sequence EnemiesSkripta::UmreoNekoCekaj() {
    co_await wait(0.1);
    send(names::GeneratorJednacine, "NoviNeprijatelj");
    if (!NaVreme && Progress) MrdajProgresKa.x = Progress->localPosition.x + RazmakProgres;

    size_t ostalo = gameObject().children().size();
    if (ostalo == 2) {
        send(names::GeneratorJednacine, "DvaOstala");
    } else if (ostalo == 1) {
        if (jeBoss(Nivo)) {
            startSequence(KraljicaPrikazana());
            send(names::GeneratorJednacine, "PocelaKraljica");
        }
        send(names::GeneratorJednacine, "JedanOstao");
    } else if (ostalo == 0) {
        send(names::GeneratorJednacine, "SviPobijeni");
        PobedioSi();
        co_return;
    }

    // If nobody stands inside the edge, the whole wave is brought forward so the player need not
    // wait for it to walk in.
    bool naEkranu = false;
    for (GameObject* c : gameObject().children())
        if (c->position().x < GranicaDesno) naEkranu = true;
    if (!naEkranu) PomeriBlize();
}

Sequence EnemiesSkripta::KraljicaPrikazana() {
    co_await wait(0.5);
    if (KameraShake) KameraShake->setTrigger("Shake");
    send(names::HolderZvuci, "BossFight");
}

// Finds the smallest x strictly under `below`; on a tie the earlier child wins, and null means
// that nobody qualifies.
GameObject* EnemiesSkripta::front(float below) const {
    GameObject* best = nullptr;
    float bestX = below;
    for (GameObject* c : gameObject().children()) {
        float x = c->position().x;
        if (x < bestX) {
            best = c;
            bestX = x;
        }
    }
    return best;
}

// Shifts everyone by the same amount, which keeps the spacing. It works both ways: with the edge
// at 10, a front enemy at 30 moves the wave by -20, and one at -5 pushes it back by 15. With
// nobody short of kKrajTalasa nothing moves.
void EnemiesSkripta::dovediDoIvice() {
    GameObject* prvi = front(kKrajTalasa);
    if (!prvi) return;
    const auto& wave = gameObject().children();
    // The boss alone in front comes on a little further out.
    float pomak = (prvi != wave.front() || !jeBoss(Nivo))
                      ? GranicaDesno - prvi->position().x
                      : GranicaDesno + 1.0f - wave.front()->position().x;
    for (GameObject* c : wave) setWorldX(*c, c->position().x + pomak);
}

void EnemiesSkripta::posaljiSvima(const std::string& message) {
    // A copy, because a message may make an enemy leave the wave and so change the child list
    // during the loop.
    std::vector<GameObject*> wave = gameObject().children();
    for (GameObject* c : wave) c->send(message);
}

void EnemiesSkripta::Stani() {
    posaljiSvima("Stani");
}
void EnemiesSkripta::Kreni() {
    posaljiSvima("Kreni");
}

void EnemiesSkripta::PobedioSi() {
    // A win that comes while the hero is down is dropped here; Ozivi() makes up for it if the wave
    // is empty.
    if (mrtav) return;
    presao = true;
    startSequence(Proslava());
}

// The star count doubles as the number of the spoken clip. "Pobedio" goes out last and hands over
// to the battle controller, which shows the cleared screen after a wait of its own.
Sequence EnemiesSkripta::Proslava() {
    co_await wait(1.0);
    send(names::HolderZvuci, "PustiPresao", Session::current().brojZvezdica);
    GameObject* junak = Decko && Decko->activeInHierarchy() ? Decko : Devojka;
    if (junak && junak->animator()) junak->animator()->setTrigger("AktivirajPobedu");
    send(names::GameplayKontroler, "Pobedio");
}

// Ignored once the level is won or already lost. PrivremenoMrtav freezes the bullet and the
// countdown in frame(), and the time noted here lets Ozivi() leave the gap out of the countdown.
// The wave is stopped and pushed back to the edge, away from the hero.
void EnemiesSkripta::IzgubioSi() {
    if (mrtav || presao) return;
    mrtav = true;
    Session::current().PrivremenoMrtav = true;
    VremePocetakPauze = time();
    send(names::GameplayKontroler, "UkljuciVinjetu");
    send(names::HolderZvuci, sounds::PustiZvukDugme, kZvukPoraza);
    Stani();
    PomeriNazad();
    send(names::GeneratorJednacine, "SpustiDole");
    if (FailedEkran) FailedEkran->setActive(true);
}

void EnemiesSkripta::Ozivi() {
    // Down at 40 s and up again at 52 s adds 12 s, so the countdown resumes where it stood.
    VremeUPauzi += time() - VremePocetakPauze;
    PomeriNazad();
    Kreni();
    Session::current().PrivremenoMrtav = false;
    mrtav = false;
    // The last enemy may have died while the hero was down. `mrtav` must be cleared first, or
    // PobedioSi() would return at once.
    if (gameObject().children().empty()) PobedioSi();
}

void EnemiesSkripta::ProverioSve(const std::string& answer) {
    if (answer == "ImaReklame") {
        // The offer replaces the failed screen, so one screen at a time takes the touches.
        if (FailedEkran) FailedEkran->setActive(false);
        if (ContinueEkran) ContinueEkran->setActive(true);
    } else if (FailedEkran) {
        FailedEkran->setActive(true);
    }
}

}  // namespace zb
