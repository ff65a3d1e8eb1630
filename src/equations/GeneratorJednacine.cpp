// The question-selection half of GeneratorJednacine: the player's choices at battle start, the
// variant and operation of every question, and the one generator that produces it.
#include "equations/GeneratorJednacine.hpp"

#include <string>

#include "engine/GameObject.hpp"
#include "engine/LegacyAnimation.hpp"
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
#include "foundation/PrefKeys.hpp"
#include "foundation/PrefRanges.hpp"
#include "foundation/Session.hpp"
#include "foundation/Tier.hpp"

namespace zb {

namespace {
using G = GeneratorJednacine;
constexpr const char* kSabiranje0 = "Sabiranje0";
constexpr const char* kOduzimanje0 = "Oduzimanje0";
constexpr const char* kMnozenje0 = "Mnozenje0";
constexpr const char* kDeljenje0 = "Deljenje0";
constexpr int kDecimalOption = 4;

// Runs the generator the scene wired into `field`; false when it did not.
template <auto field, auto generate>
bool run(G& g) {
    auto* generator = g.*field;
    if (!generator) return false;
    (generator->*generate)();
    return true;
}

bool decimalSubtraction(G& g) {
    if (!g.DecOduzimanje) return false;
    g.DecOduzimanje->OduzimanjeNivo1();
    g.DecOduzimanje->PosaljiRezultat();
    return true;
}

// Every generator by operation and variant: the field that holds it, for the log, and how it
// is run.
struct GeneratorRow {
    int operation;
    G::Varijanta variant;
    const char* field;
    bool (*generate)(G&);
};

using V = G::Varijanta;
constexpr GeneratorRow kGenerators[] = {
    {G::kSabiranje, V::Obicno, "ObSabiranje",
     run<&G::ObSabiranje, &ObicnoSabiranje::GenerishiSabiranje>},
    {G::kSabiranje, V::Decimalno, "DecSabiranje",
     run<&G::DecSabiranje, &DecimalniSabiranje::GenerishiDecimalniSabiranje>},
    {G::kSabiranje, V::Umetnuto, "NepSabiranje",
     run<&G::NepSabiranje, &NepoznatoSabiranje::GenerishiSabiranje>},
    {G::kSabiranje, V::Inverzno, "InvSabiranje",
     run<&G::InvSabiranje, &InverznoSabiranje::GenerishiSabiranje>},
    {G::kSabiranje, V::Uporedjivanje, "UpoSabiranje",
     run<&G::UpoSabiranje, &UporedjivanjeSabiranje::GenerishiSabiranje>},
    {G::kSabiranje, V::TriDela, "Nep3Sabiranje",
     run<&G::Nep3Sabiranje, &SabiranjeTriInverzno::GenerishiSabiranje>},
    {G::kSabiranje, V::Kombinacija, "KombinacijaSabOdu",
     run<&G::KombinacijaSabOdu, &ObicnoSabOdu::GenerishiSabiranje>},
    {G::kOduzimanje, V::Obicno, "ObOduzimanje",
     run<&G::ObOduzimanje, &ObicnoOduzimanje::GenerishiOduzimanje>},
    {G::kOduzimanje, V::Decimalno, "DecOduzimanje", decimalSubtraction},
    {G::kOduzimanje, V::Umetnuto, "NepOduzimanje",
     run<&G::NepOduzimanje, &NepoznatoOduzimanje::GenerishiOduzimanje>},
    {G::kOduzimanje, V::Inverzno, "InvOduzimanje",
     run<&G::InvOduzimanje, &InverznoOduzimanje::GenerishiOduzimanje>},
    {G::kOduzimanje, V::Uporedjivanje, "UpoOduzimanje",
     run<&G::UpoOduzimanje, &UporedjivanjeOduzimanje::GenerishiOduzimanje>},
    {G::kMnozenje, V::Obicno, "ObMnozenje",
     run<&G::ObMnozenje, &ObicnoMnozenje::GenerishiMnozenje>},
    {G::kMnozenje, V::Umetnuto, "NepMnozenje",
     run<&G::NepMnozenje, &NepoznatoMnozenje::GenerishiMnozenje>},
    {G::kMnozenje, V::Inverzno, "InvMnozenje",
     run<&G::InvMnozenje, &InverznoMnozenje::GenerishiMnozenje>},
    {G::kMnozenje, V::Uporedjivanje, "UpoMnozenje",
     run<&G::UpoMnozenje, &UporedjivanjeMnozenje::GenerishiMnozenje>},
    {G::kDeljenje, V::Obicno, "ObDeljenje",
     run<&G::ObDeljenje, &ObicnoDeljenje::GenerishiDeljenje>},
    {G::kDeljenje, V::Umetnuto, "NepDeljenje",
     run<&G::NepDeljenje, &NepoznatoDeljenje::GenerishiDeljenje>},
    {G::kDeljenje, V::Inverzno, "InvDeljenje",
     run<&G::InvDeljenje, &InverznoDeljenje::GenerishiDeljenje>},
    {G::kDeljenje, V::Uporedjivanje, "UpoDeljenje",
     run<&G::UpoDeljenje, &UporedjivanjeDeljenje::GenerishiDeljenje>},
};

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
        Session::current().Pauza = true;
        startSequence(Pobeda());
    });
    on("NastaviIzPauze", [this] { NastaviIzPauze(); });
    on("Oziveo", [this] { Oziveo(); });
    defineSequence(kPodigniMatematiku,
                   [this](const Value& v) { return PodigniMatematiku(v.asBool()); });
    defineSequence(kSabiranje0, [this](const Value&) { return PostaviPitanje(kSabiranje); });
    defineSequence(kOduzimanje0, [this](const Value&) { return PostaviPitanje(kOduzimanje); });
    defineSequence(kMnozenje0, [this](const Value&) { return PostaviPitanje(kMnozenje); });
    defineSequence(kDeljenje0, [this](const Value&) { return PostaviPitanje(kDeljenje); });
}

void GeneratorJednacine::loaded() {
    for (GameObject* dugme : DugmetaOdgovori) {
        LegacyAnimation* clips = dugme ? dugme->animation() : nullptr;
        if (auto* clip = clips ? clips->state(kTacanOdgovor) : nullptr) clip->layer = 2;
    }
    Session& session = Session::current();
    session.Pauza = false;
    session.PrivremenoMrtav = false;
    DostupneOperacije = {};

    PreferenceStore& store = prefs();
    session.Tezina = tier::index(tier::read(store, log()));
    TrenutniNivo = prefs::readInt(store, keys::TrenutniNivo, log());
    // A flag is only ever switched on here.
    if (store.has(keys::Sabiranje)) Sabiranje = true;
    if (store.has(keys::Oduzimanje)) Oduzimanje = true;
    if (store.has(keys::Mnozenje)) Mnozenje = true;
    if (store.has(keys::Deljenje)) Deljenje = true;

    session.TezinaSabiranje = prefs::readInt(store, keys::SabiranjeOpcija, log());
    if (session.TezinaSabiranje == kDecimalOption && Sabiranje) {
        Decimalni = true;
        session.TezinaSabiranje = 0;
    }
    session.TezinaOduzimanje = prefs::readInt(store, keys::OduzimanjeOpcija, log());
    if (session.TezinaOduzimanje == kDecimalOption && Oduzimanje) {
        DecimalniOduzimanje = true;
        session.TezinaOduzimanje = 0;
    }
    session.TezinaMnozenje = prefs::readInt(store, keys::MnozenjeOpcija, log());
    session.TezinaDeljenje = prefs::readInt(store, keys::DeljenjeOpcija, log());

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
        } else if (Session::current().Tezina == 0 || L <= 20) {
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

GeneratorJednacine::Varijanta GeneratorJednacine::IzaberiVarijantu(int operation) {
    const bool decimalno =
        (operation == kSabiranje && Decimalni) || (operation == kOduzimanje && DecimalniOduzimanje);
    if (Uporedjivanje && !decimalno) return Varijanta::Uporedjivanje;
    if (Inverzno && !decimalno) return Varijanta::Inverzno;
    if (decimalno) return Varijanta::Decimalno;
    if (Umetni) {
        // The coin is flipped at every level, also where three terms cannot come.
        if (operation == kSabiranje && !VratiRandom() && TrenutniNivo >= 31)
            return Varijanta::TriDela;
        return Varijanta::Umetnuto;
    }
    if (operation == kSabiranje && Oduzimanje && TrenutniNivo >= 15 &&
        Session::current().Tezina >= 1 && VratiRandom())
        return Varijanta::Kombinacija;
    return Varijanta::Obicno;
}

void GeneratorJednacine::Generisi(int operation, Varijanta variant) {
    for (const GeneratorRow& row : kGenerators) {
        if (row.operation != operation || row.variant != variant) continue;
        if (!row.generate(*this))
            log().error(std::string("generator ") + row.field + " is not wired");
        return;
    }
    log().error("no generator for operation " + std::to_string(operation));
}

Sequence GeneratorJednacine::PostaviPitanje(int operation) {
    pomOperation = operation;
    Generisi(operation, IzaberiVarijantu(operation));
    co_await nextFrame();
}

}  // namespace zb
