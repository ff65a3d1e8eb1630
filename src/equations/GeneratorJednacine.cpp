#include "equations/GeneratorJednacine.hpp"

#include <algorithm>
#include <string>

#include "battle/EnemiesSkripta.hpp"
#include "engine/GameObject.hpp"
#include "engine/Label.hpp"
#include "engine/Log.hpp"
#include "engine/PreferenceStore.hpp"
#include "engine/Random.hpp"
#include "engine/World.hpp"
#include "equations/DecimalniOduzimanje.hpp"
#include "equations/DecimalniSabiranje.hpp"
#include "equations/EquationResult.hpp"
#include "equations/InverznoDeljenje.hpp"
#include "equations/InverznoMnozenje.hpp"
#include "equations/InverznoOduzimanje.hpp"
#include "equations/InverznoSabiranje.hpp"
#include "equations/NepoznatoDeljenje.hpp"
#include "equations/NepoznatoMnozenje.hpp"
#include "equations/NepoznatoOduzimanje.hpp"
#include "equations/NepoznatoSabiranje.hpp"
#include "equations/ObicnoDeljenje.hpp"
#include "equations/ObicnoMnozenje.hpp"
#include "equations/ObicnoOduzimanje.hpp"
#include "equations/ObicnoSabOdu.hpp"
#include "equations/ObicnoSabiranje.hpp"
#include "equations/SabiranjeTriInverzno.hpp"
#include "equations/UporedjivanjeDeljenje.hpp"
#include "equations/UporedjivanjeMnozenje.hpp"
#include "equations/UporedjivanjeOduzimanje.hpp"
#include "equations/UporedjivanjeSabiranje.hpp"
#include "foundation/Names.hpp"
#include "foundation/PrefKeys.hpp"
#include "progress/LevelCleared.hpp"

namespace zb {

namespace {
constexpr const char* kSabiranje0 = "Sabiranje0";
constexpr const char* kOduzimanje0 = "Oduzimanje0";
constexpr const char* kMnozenje0 = "Mnozenje0";
constexpr const char* kDeljenje0 = "Deljenje0";
constexpr const char* kTacanOdgovor = "TacanOdgovor";
constexpr const char* kPodigniMatematiku = "PodigniMatematiku";
constexpr int kDecimalOption = 4;
}  // namespace

GeneratorJednacine::GeneratorJednacine() {
    on(equations::PrimiRezultat, [this](const Value& v) { PrimiRezultat(v.asStrings()); });
    on("UkljuciNavreme", [this] { UkljuciNavreme(); });
    on("NoviNeprijatelj", [this] { PromashioTrenutni = false; });
    on("DvaOstala", [this] { DodeliZvezde(1); });
    on("JedanOstao", [this] { JedanOstao(); });
    on("SviPobijeni", [this] { SviPobijeni(); });
    on("PresaoJe", [this] { Presao = true; });
    on("PocelaKraljica", [] {});
    on("SpustiDole", [this] { PodesiGore(false); });
    on("PobedioSi", [this] {
        Pauza = true;
        startSequence(Pobeda());
    });
    on("NastaviIzPauze", [this] { NastaviIzPauze(); });
    on("Oziveo", [this] { Oziveo(); });
    defineSequence(kPodigniMatematiku,
                   [this](const Value& v) { return PodigniMatematiku(v.asBool()); });
    defineSequence(kSabiranje0, [this](const Value&) { return Sabiranje0(); });
    defineSequence(kOduzimanje0, [this](const Value&) { return Oduzimanje0(); });
    defineSequence(kMnozenje0, [this](const Value&) { return Mnozenje0(); });
    defineSequence(kDeljenje0, [this](const Value&) { return Deljenje0(); });
}

void GeneratorJednacine::loaded() {
    for (GameObject* dugme : DugmetaOdgovori) {
        LegacyAnimation* clips = dugme ? dugme->animation() : nullptr;
        if (auto* clip = clips ? clips->state(kTacanOdgovor) : nullptr) clip->layer = 2;
    }
    Pauza = false;
    PrivremenoMrtav = false;
    DostupneOperacije = {};

    PreferenceStore& store = prefs();
    Tezina = store.getInt(keys::Tezina) - 1;
    TrenutniNivo = store.getInt(keys::TrenutniNivo);
    // A flag is only ever switched on here.
    if (store.has(keys::Sabiranje)) Sabiranje = true;
    if (store.has(keys::Oduzimanje)) Oduzimanje = true;
    if (store.has(keys::Mnozenje)) Mnozenje = true;
    if (store.has(keys::Deljenje)) Deljenje = true;

    TezinaSabiranje = store.getInt(keys::SabiranjeOpcija);
    if (TezinaSabiranje == kDecimalOption && Sabiranje) {
        Decimalni = true;
        TezinaSabiranje = 0;
    }
    TezinaOduzimanje = store.getInt(keys::OduzimanjeOpcija);
    if (TezinaOduzimanje == kDecimalOption && Oduzimanje) {
        DecimalniOduzimanje = true;
        TezinaOduzimanje = 0;
    }
    TezinaMnozenje = store.getInt(keys::MnozenjeOpcija);
    TezinaDeljenje = store.getInt(keys::DeljenjeOpcija);

    PodesiJednacinu();
}

void GeneratorJednacine::PodesiJednacinu() {
    const std::pair<bool, const char*> operations[] = {{Sabiranje, kSabiranje0},
                                                       {Oduzimanje, kOduzimanje0},
                                                       {Mnozenje, kMnozenje0},
                                                       {Deljenje, kDeljenje0}};
    for (const auto& [practised, sequence] : operations) {
        if (!practised || brojoperacija >= static_cast<int>(DostupneOperacije.size())) continue;
        DostupneOperacije[static_cast<size_t>(brojoperacija++)] = sequence;
    }
    if (brojoperacija == 0) {
        // The menus never allow this, but a battle without questions could not go on.
        log().warning("no operation is enabled; the battle asks addition");
        DostupneOperacije[0] = kSabiranje0;
        brojoperacija = 1;
    }
    GenerishiJednacinu();
}

void GeneratorJednacine::GenerishiJednacinu() {
    Inverzno = false;
    Uporedjivanje = false;
    Umetni = false;

    const int L = TrenutniNivo;
    if (L > 5) {
        const int x = random().range(0, 100);
        if (L <= 14) {
            Umetni = x < 40;
        } else if (Tezina == 0 || L <= 20) {
            Umetni = x < 20;
            Inverzno = x >= 20 && x < 40;
        } else {
            Umetni = x < 10;
            Inverzno = x >= 10 && x < 25;
            Uporedjivanje = x >= 25 && x < 40;
        }
    }

    const int k = random().range(0, brojoperacija);
    if (k < 0 || k >= brojoperacija) {
        log().error("no operation to ask: the battle start-up has not run");
        return;
    }
    startSequence(DostupneOperacije[static_cast<size_t>(k)]);
}

bool GeneratorJednacine::VratiRandom() {
    return equations::coinFlip(random());
}

bool GeneratorJednacine::wired(const void* generator, const char* field) {
    if (!generator) log().error(std::string("generator ") + field + " is not wired");
    return generator != nullptr;
}

Sequence GeneratorJednacine::Sabiranje0() {
    pomOperation = 0;
    const int L = TrenutniNivo;
    if (Uporedjivanje && !Decimalni) {
        if (wired(UpoSabiranje, "UpoSabiranje")) UpoSabiranje->GenerishiSabiranje();
    } else if (Inverzno && !Decimalni) {
        if (wired(InvSabiranje, "InvSabiranje")) InvSabiranje->GenerishiSabiranje();
    } else if (Decimalni) {
        if (wired(DecSabiranje, "DecSabiranje")) DecSabiranje->GenerishiDecimalniSabiranje();
    } else if (Umetni) {
        // The coin is flipped at every level, also where three terms cannot come.
        if (!VratiRandom() && L >= 31) {
            if (wired(Nep3Sabiranje, "Nep3Sabiranje")) Nep3Sabiranje->GenerishiSabiranje();
        } else if (wired(NepSabiranje, "NepSabiranje")) {
            NepSabiranje->GenerishiSabiranje();
        }
    } else if (Oduzimanje && L >= 15 && Tezina >= 1 && VratiRandom()) {
        if (wired(KombinacijaSabOdu, "KombinacijaSabOdu")) KombinacijaSabOdu->GenerishiSabiranje();
    } else if (wired(ObSabiranje, "ObSabiranje")) {
        ObSabiranje->GenerishiSabiranje();
    }
    co_await nextFrame();
}

Sequence GeneratorJednacine::Oduzimanje0() {
    pomOperation = 1;
    if (Uporedjivanje && !DecimalniOduzimanje) {
        if (wired(UpoOduzimanje, "UpoOduzimanje")) UpoOduzimanje->GenerishiOduzimanje();
    } else if (Inverzno && !DecimalniOduzimanje) {
        if (wired(InvOduzimanje, "InvOduzimanje")) InvOduzimanje->GenerishiOduzimanje();
    } else if (DecimalniOduzimanje) {
        if (wired(DecOduzimanje, "DecOduzimanje")) {
            DecOduzimanje->OduzimanjeNivo1();
            DecOduzimanje->PosaljiRezultat();
        }
    } else if (Umetni) {
        if (wired(NepOduzimanje, "NepOduzimanje")) NepOduzimanje->GenerishiOduzimanje();
    } else if (wired(ObOduzimanje, "ObOduzimanje")) {
        ObOduzimanje->GenerishiOduzimanje();
    }
    co_await nextFrame();
}

Sequence GeneratorJednacine::Mnozenje0() {
    pomOperation = 2;
    if (Uporedjivanje) {
        if (wired(UpoMnozenje, "UpoMnozenje")) UpoMnozenje->GenerishiMnozenje();
    } else if (Inverzno) {
        if (wired(InvMnozenje, "InvMnozenje")) InvMnozenje->GenerishiMnozenje();
    } else if (Umetni) {
        if (wired(NepMnozenje, "NepMnozenje")) NepMnozenje->GenerishiMnozenje();
    } else if (wired(ObMnozenje, "ObMnozenje")) {
        ObMnozenje->GenerishiMnozenje();
    }
    co_await nextFrame();
}

Sequence GeneratorJednacine::Deljenje0() {
    pomOperation = 3;
    if (Uporedjivanje) {
        if (wired(UpoDeljenje, "UpoDeljenje")) UpoDeljenje->GenerishiDeljenje();
    } else if (Inverzno) {
        if (wired(InvDeljenje, "InvDeljenje")) InvDeljenje->GenerishiDeljenje();
    } else if (Umetni) {
        if (wired(NepDeljenje, "NepDeljenje")) NepDeljenje->GenerishiDeljenje();
    } else if (wired(ObDeljenje, "ObDeljenje")) {
        ObDeljenje->GenerishiDeljenje();
    }
    co_await nextFrame();
}

// --- the answer panel ---------------------------------------------------------------------------

namespace {
constexpr const char* kGore = "Gore";  // the panel's controller shows it while true
constexpr int kZvukPromasaj = 4;
constexpr int kZvukPucanj = 12;
const char* const kDugmeta[3] = {"DugmeLevo", "DugmeSredina", "DugmeDesno"};
}  // namespace

void GeneratorJednacine::PrimiRezultat(const std::vector<std::string>& rezultat) {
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
    if (Jednacina) Jednacina->text = jed;
    if (jed2) jed2->text = jed;
    TacanPozicija = std::clamp(random().range(0, 3), 0, 2);
    log().info("pozicija je " + std::to_string(TacanPozicija));
    Label* odgovori[3] = {Rez1, Rez2, Rez3};
    const bool redom = random().range(0, 100) < 50;
    const std::string* pogresni[2] = {redom ? &pom2 : &pom3, redom ? &pom3 : &pom2};
    for (int slot = 0, k = 0; slot < 3; ++slot) {
        const std::string& text = slot == TacanPozicija ? tacan : *pogresni[k++];
        if (odgovori[slot]) odgovori[slot]->text = text;
    }
    Label* kopije[3] = {rez11, rez22, rez33};
    for (int slot = 0; slot < 3; ++slot)
        if (kopije[slot] && odgovori[slot]) kopije[slot]->text = odgovori[slot]->text;
    if (!Presao) startSequence(kPodigniMatematiku, Pogodio);
}

Sequence GeneratorJednacine::PodigniMatematiku(bool pogodio) {
    co_await wait(pogodio ? 0.1 : 0.3);
    UkljuciDugmice(true);
    if (!Presao && !PrivremenoMrtav) PodesiGore(true);
}

void GeneratorJednacine::frame() {
    if (Pauza || PrivremenoMrtav) return;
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
        if (name == kDugmeta[slot]) return Odgovori(slot);
    if (name == "PauzaDugme") {
        PauzirajBitku();
        PodesiGore(false);
    }
}

void GeneratorJednacine::applicationPaused(bool paused) {
    if (!paused) return;  // coming back leaves the pause screen up until the player resumes
    if ((PauzaEkran && PauzaEkran->activeInHierarchy()) || PrivremenoMrtav || Pauza || Presao)
        return;
    PauzirajBitku();
    PodesiGore(false);
}

void GeneratorJednacine::PauzirajBitku() {
    if (Neprijatelji) {
        Neprijatelji->Stani();
        Neprijatelji->VremePocetakPauze = time();
    }
    Pauza = true;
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
    Pogodio = slot == TacanPozicija;
    if (Pogodio)
        PogodioJednacinu();
    else
        PromashioJednacinu();
    startSequence(SpustiMatematiku());
}

void GeneratorJednacine::PokaziTacan() {
    size_t slot = static_cast<size_t>(TacanPozicija);
    GameObject* dugme = slot < DugmetaOdgovori.size() ? DugmetaOdgovori[slot] : nullptr;
    LegacyAnimation* clips = dugme ? dugme->animation() : nullptr;
    if (auto* clip = clips ? clips->state(kTacanOdgovor) : nullptr) {
        clip->speed = 1.0f;
        clip->normalizedTime = 0.0f;
        clips->play(kTacanOdgovor);
    }
}

void GeneratorJednacine::PogodioJednacinu() {
    PokaziTacan();
    startSequence(Pucanj());
    Statistika(true);
    GameObject* junak = LikAnim && LikAnim->activeInHierarchy() ? LikAnim : Lik2Anim;
    if (junak && junak->animator()) junak->animator()->setTrigger("GirlShoot");
    if (Neprijatelji) Neprijatelji->Pogodio();
}

Sequence GeneratorJednacine::Pucanj() {
    co_await wait(0.4);
    send(names::HolderZvuci, sounds::PustiZvukDugme, kZvukPucanj);
    co_await wait(0.15);
    send(names::HolderZvuci, sounds::PustiZvukDugme, kZvukPucanj);
}

void GeneratorJednacine::PromashioJednacinu() {
    PokaziTacan();
    send(names::HolderZvuci, sounds::PustiZvukDugme, kZvukPromasaj);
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
    const int bezTrece = Tezina == 0 ? 2 : 1;
    const int bezDruge = Tezina == 0 ? 4 : 3;
    if (BrojPromashaja == bezTrece) {
        LevelCleared::brojZvezdica = 2;
        PokaziZvezdu(3, false);
    } else if (BrojPromashaja == bezDruge) {
        LevelCleared::brojZvezdica = 1;
        PokaziZvezdu(2, false);
    }
}

Sequence GeneratorJednacine::SpustiMatematiku() {
    co_await wait(0.4);
    PodesiGore(false);
    co_await wait(Pogodio ? 0.3 : 0.5);
    GenerishiJednacinu();
}

int GeneratorJednacine::PozicijaStatistike() const {
    switch (pomOperation) {
        case 0:
            if (Decimalni) return 4;
            return TezinaSabiranje >= 0 && TezinaSabiranje <= 3 ? TezinaSabiranje : -1;
        case 1:
            if (DecimalniOduzimanje) return 9;
            return TezinaOduzimanje >= 0 && TezinaOduzimanje <= 3 ? 5 + TezinaOduzimanje : -1;
        case 2:
            return TezinaMnozenje >= 0 && TezinaMnozenje <= 2 ? 10 + TezinaMnozenje : -1;
        case 3:
            return TezinaDeljenje >= 0 && TezinaDeljenje <= 2 ? 13 + TezinaDeljenje : -1;
        default:
            return -1;
    }
}

void GeneratorJednacine::Statistika(bool tacan) {
    int n = PozicijaStatistike();
    if (n < 0) return;
    std::string key = tacan ? keys::Tacni(n) : keys::Netacni(n);
    prefs().setInt(key, prefs().getInt(key) + 1);
}

void GeneratorJednacine::PokaziZvezdu(int k, bool pokazi) {
    size_t i = static_cast<size_t>(k - 1);
    if (i < ZvezdiceHud.size() && ZvezdiceHud[i]) ZvezdiceHud[i]->setActive(pokazi);
}

void GeneratorJednacine::DodeliZvezde(int k) {
    PokaziZvezdu(k, true);
    LevelCleared::brojZvezdica = k;
}

void GeneratorJednacine::UkljuciNavreme() {
    NaVreme = true;
    LevelCleared::brojZvezdica = 3;
    for (int k = 1; k <= 3; ++k) PokaziZvezdu(k, true);
}

void GeneratorJednacine::JedanOstao() {
    bool malo = Tezina == 0 ? BrojPromashaja <= 1 : BrojPromashaja == 0;
    if (!malo) return;
    DodeliZvezde(2);
    prikazaoDrugu = true;
}

void GeneratorJednacine::SviPobijeni() {
    // Easy forgives one miss more than Normal and Hard.
    int promasaji = Tezina == 0 ? BrojPromashaja - 1 : BrojPromashaja;
    if (promasaji <= 0)
        DodeliZvezde(3);
    else if (promasaji == 1)
        DodeliZvezde(2);
}

Sequence GeneratorJednacine::Pobeda() {
    PodesiGore(false);
    co_await wait(1.0);
    gameObject().setActive(false);
}

void GeneratorJednacine::NastaviIzPauze() {
    if (Neprijatelji) {
        Neprijatelji->Kreni();
        Neprijatelji->VremeUPauzi += time() - Neprijatelji->VremePocetakPauze;
    }
    GenerishiJednacinu();  // the equation from before the pause is dropped
}

void GeneratorJednacine::Oziveo() {
    if (Neprijatelji) Neprijatelji->Ozivi();
    GenerishiJednacinu();
}

}  // namespace zb
