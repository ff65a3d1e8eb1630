// The question-selection half of GeneratorJednacine: the player's choices at battle start, the
// variant and operation of every question, and the one generator that produces it.
#include "equations/GeneratorJednacine.hpp"

#include <string>
#include <type_traits>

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
#include "equations/SharedDraws.hpp"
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
// The stored option that stands for decimals, for addition and subtraction only. When the
// operation is practised, loaded() turns it into a flag and sets the option to 0, so the decimal
// generators are given the tier instead.
constexpr int kDecimalOption = 4;

// The options a generator is given, read when it runs.
int additionOption() {
    return Session::current().TezinaSabiranje;
}
int subtractionOption() {
    return Session::current().TezinaOduzimanje;
}
int multiplicationOption() {
    return Session::current().TezinaMnozenje;
}
int divisionOption() {
    return Session::current().TezinaDeljenje;
}
int tierOption() {
    return Session::current().Tezina;
}

// Puts the generator on its own object under `holder` and wires it into `field`.
template <auto field>
void create(World& world, GameObject& holder, G& g, const char* name) {
    using T = std::remove_pointer_t<std::remove_reference_t<decltype(g.*field)>>;
    g.*field = &world.create(name, &holder).template add<T>();
}

// Runs the generator wired into `field` with its options; false when it is not wired.
template <auto field, auto generate, auto... options>
bool run(G& g) {
    auto* generator = g.*field;
    if (!generator) return false;
    (generator->*generate)(options()...);
    return true;
}

// Every generator once: the question it answers, the object it lives on (named after its
// class), how it is created and wired, and how it is run.
struct GeneratorRow {
    int operation;
    G::Varijanta variant;
    const char* name;
    void (*create)(World&, GameObject& holder, G&, const char* name);
    bool (*generate)(G&);
};

// Binds one field and one generator method into two plain function pointers at compile time. The
// option functions are passed on in the order they are listed: ObicnoSabOdu gets the addition
// option first and the subtraction option second.
template <auto field, auto generate, auto... options>
constexpr GeneratorRow row(int operation, G::Varijanta variant, const char* name) {
    return {operation, variant, name, create<field>, run<field, generate, options...>};
}

using V = G::Varijanta;
// clang-format off
constexpr GeneratorRow kGenerators[] = {
    row<&G::ObSabiranje, &ObicnoSabiranje::GenerishiSabiranje, additionOption>(
        G::kSabiranje, V::Obicno, "ObicnoSabiranje"),
    row<&G::DecSabiranje, &DecimalniSabiranje::GenerishiDecimalniSabiranje, tierOption>(
        G::kSabiranje, V::Decimalno, "DecimalniSabiranje"),
    row<&G::NepSabiranje, &NepoznatoSabiranje::GenerishiSabiranje, additionOption>(
        G::kSabiranje, V::Umetnuto, "NepoznatoSabiranje"),
    row<&G::InvSabiranje, &InverznoSabiranje::GenerishiSabiranje, additionOption>(
        G::kSabiranje, V::Inverzno, "InverznoSabiranje"),
    row<&G::UpoSabiranje, &UporedjivanjeSabiranje::GenerishiSabiranje, additionOption>(
        G::kSabiranje, V::Uporedjivanje, "UporedjivanjeSabiranje"),
    row<&G::Nep3Sabiranje, &SabiranjeTriInverzno::GenerishiSabiranje, additionOption>(
        G::kSabiranje, V::TriDela, "SabiranjeTriInverzno"),
    row<&G::KombinacijaSabOdu, &ObicnoSabOdu::GenerishiSabiranje, additionOption,
        subtractionOption>(
        G::kSabiranje, V::Kombinacija, "ObicnoSabOdu"),
    row<&G::ObOduzimanje, &ObicnoOduzimanje::GenerishiOduzimanje, subtractionOption>(
        G::kOduzimanje, V::Obicno, "ObicnoOduzimanje"),
    row<&G::NepOduzimanje, &NepoznatoOduzimanje::GenerishiOduzimanje, subtractionOption>(
        G::kOduzimanje, V::Umetnuto, "NepoznatoOduzimanje"),
    row<&G::InvOduzimanje, &InverznoOduzimanje::GenerishiOduzimanje, subtractionOption>(
        G::kOduzimanje, V::Inverzno, "InverznoOduzimanje"),
    row<&G::UpoOduzimanje, &UporedjivanjeOduzimanje::GenerishiOduzimanje, subtractionOption>(
        G::kOduzimanje, V::Uporedjivanje, "UporedjivanjeOduzimanje"),
    row<&G::DecOduzimanje, &DecimalniOduzimanje::GenerishiOduzimanje, tierOption>(
        G::kOduzimanje, V::Decimalno, "DecimalniOduzimanje"),
    row<&G::ObMnozenje, &ObicnoMnozenje::GenerishiMnozenje, multiplicationOption>(
        G::kMnozenje, V::Obicno, "ObicnoMnozenje"),
    row<&G::NepMnozenje, &NepoznatoMnozenje::GenerishiMnozenje, multiplicationOption>(
        G::kMnozenje, V::Umetnuto, "NepoznatoMnozenje"),
    row<&G::InvMnozenje, &InverznoMnozenje::GenerishiMnozenje, multiplicationOption>(
        G::kMnozenje, V::Inverzno, "InverznoMnozenje"),
    row<&G::UpoMnozenje, &UporedjivanjeMnozenje::GenerishiMnozenje, multiplicationOption>(
        G::kMnozenje, V::Uporedjivanje, "UporedjivanjeMnozenje"),
    row<&G::ObDeljenje, &ObicnoDeljenje::GenerishiDeljenje, divisionOption>(
        G::kDeljenje, V::Obicno, "ObicnoDeljenje"),
    row<&G::InvDeljenje, &InverznoDeljenje::GenerishiDeljenje, divisionOption>(
        G::kDeljenje, V::Inverzno, "InverznoDeljenje"),
    row<&G::NepDeljenje, &NepoznatoDeljenje::GenerishiDeljenje, divisionOption>(
        G::kDeljenje, V::Umetnuto, "NepoznatoDeljenje"),
    row<&G::UpoDeljenje, &UporedjivanjeDeljenje::GenerishiDeljenje, divisionOption>(
        G::kDeljenje, V::Uporedjivanje, "UporedjivanjeDeljenje"),
};
// clang-format on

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

// Prepares the battle in a fixed order: session flags, then tier and level, practised operations,
// options, kept mistakes. The first question is asked at the very end, because choosing it reads
// what was set before.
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
    // What counts is that the key exists, not the value stored under it.
    if (store.has(keys::Oduzimanje)) Oduzimanje = true;
    if (store.has(keys::Mnozenje)) Mnozenje = true;
    if (store.has(keys::Deljenje)) Deljenje = true;

    session.TezinaSabiranje = prefs::readInt(store, keys::SabiranjeOpcija, log());
    // Both conditions are needed: option 4 with addition practised becomes Decimalni with option
    // 0, while option 4 without addition stays as it is. Subtraction below has its own flag, so
    // one of the two can be decimal while the other is not.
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

    // Unless the setting is the text On, greske_ is not filled here, and the later steps that test
    // greske_ before handling kept mistakes are skipped. The day is read once here, not again for
    // each question.
    if (store.kind(keys::PonoviGreske) == PreferenceStore::Kind::String &&
        store.getString(keys::PonoviGreske) == keys::On) {
        greske_ = Greske::procitaj(store, log());
        danas_ = Greske::dan(world().wallClock());
    }

    PodesiJednacinu();
}

// Packs the practised operations into the front of DostupneOperacije and counts them. With
// addition and multiplication practised, places 0 and 1 hold Sabiranje0 and Mnozenje0 and
// brojoperacija is 2, so a draw below that count lands on a filled place.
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
        // The name and the count have to be set together, since the draw uses the count and the
        // start uses the name. The flag Sabiranje stays false, so MozePonoviti still turns kept
        // additions away.
        DostupneOperacije[0] = kSabiranje0;
        brojoperacija = 1;
    }
    GenerishiJednacinu();
}

void GeneratorJednacine::GenerishiJednacinu() {
    if (greske_) {
        // Without the switch none of this runs: the questions and their draws stay as they were.
        pitanje_ = brojPitanja_++;
        naSkrinuVazi_ = false;
        ponovljeno_ = false;
        const Greske::Stavka* kept = greske_->sledece(
            pitanje_, danas_, [this](const Greske::Stavka& s) { return MozePonoviti(s); });
        if (kept) {
            // A copy is needed, since PonoviGresku may drop the item from the list this pointer
            // came from while it still holds a reference to it.
            Greske::Stavka s = *kept;
            greske_->upisi(prefs());
            if (PonoviGresku(s)) return;
        }
    }
    Inverzno = false;
    Uporedjivanje = false;
    Umetni = false;

    const int L = TrenutniNivo;
    // Up to level 5 no variant is drawn. Above it, x runs from 0 to 99, and values from 40 up
    // leave all three flags false. An x of 30 gives Umetni at level 10, Inverzno at level 18 and,
    // at level 25, Inverzno in tier 0 but Uporedjivanje above it.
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

// Settles the variant in order of priority. The three flags were drawn before the operation was
// known, so a decimal addition or subtraction overrules them here, while multiplication and
// division keep them. Every pair this can return has a row in kGenerators.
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
    // Here the coin comes last, so it is flipped only when all the other conditions hold. With
    // subtraction practised, from level 15 and in tier 1 or higher, about half of the plain
    // additions then become Kombinacija.
    if (operation == kSabiranje && Oduzimanje && TrenutniNivo >= 15 &&
        Session::current().Tezina >= 1 && VratiRandom())
        return Varijanta::Kombinacija;
    return Varijanta::Obicno;
}

// Runs the one row that matches both operation and variant. When the field is not wired or no row
// fits, it logs an error and no result is sent, which a trial in PonovljeniRezultat sees as an
// empty list.
void GeneratorJednacine::Generisi(int operation, Varijanta variant) {
    for (const GeneratorRow& row : kGenerators) {
        if (row.operation != operation || row.variant != variant) continue;
        if (!row.generate(*this))
            log().error(std::string("generator ") + row.name + " is not wired");
        return;
    }
    log().error("no generator for operation " + std::to_string(operation));
}

void GeneratorJednacine::createGenerators(World& world, GameObject& holder) {
    for (const GeneratorRow& row : kGenerators) row.create(world, holder, *this, row.name);
}

Sequence GeneratorJednacine::PostaviPitanje(int operation) {
    pomOperation = operation;
    Varijanta variant = IzaberiVarijantu(operation);
    // The generator's draws are kept with the question, should it be answered wrongly; the
    // recording ends when its result arrives, before the panel draws the buttons' order.
    if (greske_) {
        // Recording starts after IzaberiVarijantu has flipped its coins, so the record holds the
        // generator's draws alone. A replay passes the variant to Generisi directly and does not
        // repeat those coins.
        varijanta_ = variant;
        zapis_.snimaj(random());
    }
    Generisi(operation, variant);
    // Ends the recording also when no result came, so later draws are not added to it.
    zapis_.stani();
    co_await nextFrame();
}

// Filters the kept mistakes for sledece: an item passes only if the present settings still fit the
// question it holds. It draws no random numbers, so testing many items does not disturb the
// questions that follow.
bool GeneratorJednacine::MozePonoviti(const Greske::Stavka& s) const {
    const bool practised[4] = {Sabiranje, Oduzimanje, Mnozenje, Deljenje};
    if (s.operacija < 0 || s.operacija > 3 || !practised[s.operacija]) return false;
    if (SlotOperacije(s.operacija) != s.slot) return false;
    const auto variant = static_cast<Varijanta>(s.varijanta);
    // The variant was stored as a plain number, so it may name a pair without a row, such as
    // multiplication with Decimalno; Generisi would find nothing to run for it.
    bool known = false;
    for (const GeneratorRow& row : kGenerators)
        known = known || (row.operation == s.operacija && row.variant == variant);
    if (!known) return false;
    const Session& session = Session::current();
    // Decimal generators draw by tier, so a mistake from tier 2 is not asked in tier 0, where the
    // same draws would make other numbers.
    if (variant == Varijanta::Decimalno && s.tezina != equations::decimalTier(session.Tezina))
        return false;
    // Kombinacija also takes the subtraction option, so subtraction must still be practised and
    // its option must equal the one kept in drugi.
    if (variant == Varijanta::Kombinacija && (!Oduzimanje || s.drugi != session.TezinaOduzimanje))
        return false;
    return true;
}

// The variant flags and the on-screen copy are left alone until the remake has succeeded, so after
// a false return the caller can go on to draw an ordinary question.
bool GeneratorJednacine::PonoviGresku(const Greske::Stavka& s) {
    std::vector<std::string> rezultat = PonovljeniRezultat(s);
    if (rezultat.empty()) {
        // Its generator no longer makes it (another version of the game): it is let go.
        log().warning("kept mistakes: \"" + s.jednacina + "\" cannot be made again and is let go");
        greske_->pusti(s);
        greske_->upisi(prefs());
        return false;
    }
    const auto variant = static_cast<Varijanta>(s.varijanta);
    pomOperation = s.operacija;
    Inverzno = variant == Varijanta::Inverzno;
    Uporedjivanje = variant == Varijanta::Uporedjivanje;
    Umetni = variant == Varijanta::Umetnuto || variant == Varijanta::TriDela;
    varijanta_ = variant;
    naSkrinu_ = s;
    naSkrinuVazi_ = true;
    ponovljeno_ = true;
    log().info("asked again: " + s.jednacina);
    // Called directly and not by message, after the fields above are set, so that they already
    // describe this question.
    PrimiRezultat(rezultat);
    return true;
}

// The kept question made again by its generator: the draws that decide what is asked are
// held, the others (the wrong answers' coins and offsets) drawn afresh. Which is which is
// found by trying each draw afresh; whatever comes out is checked to be the same question, so
// it is always one the generator makes. Empty when even the kept draws no longer make it.
std::vector<std::string> GeneratorJednacine::PonovljeniRezultat(const Greske::Stavka& s) {
    constexpr int kProbe = 3;
    // For n draws the generator runs at most 1 + 3n + 40 + 1 times: 54 runs for a question of four
    // draws.
    constexpr int kPokusaja = 40;
    const auto variant = static_cast<Varijanta>(s.varijanta);
    // One trial run. The result is read right after Generisi returns, which works because the
    // generator sends it within that call. The list is cleared first, so a run without a result
    // cannot pass for the one before.
    auto probaj = [&](const std::vector<bool>& drzi) {
        probaRezultat_.clear();
        proba_ = true;
        zapis_.vodi(random(), s.izvlacenja, drzi);
        Generisi(s.operacija, variant);
        zapis_.stani();
        proba_ = false;
        return probaRezultat_;
    };
    auto isto = [&](const std::vector<std::string>& r) {
        return r.size() == 4 && r[0] == s.tacan && r[3] == s.jednacina;
    };
    const std::vector<bool> sve(s.izvlacenja.size(), true);
    if (!isto(probaj(sve))) return {};
    std::vector<bool> drzi = sve;
    // Each draw is freed in turn and held again as soon as one of three tries changes the
    // question. Draws found free stay free while the later ones are tested. For the easy decimal
    // subtraction, the minuend and subtrahend normally end up held and the two coins of the wrong
    // answers free.
    for (size_t j = 0; j < drzi.size(); ++j) {
        drzi[j] = false;
        for (int t = 0; t < kProbe && !drzi[j]; ++t)
            if (!isto(probaj(drzi))) drzi[j] = true;
    }
    // A draw that mattered can pass three tries by luck, so each result is compared once more
    // before it is used.
    for (int t = 0; t < kPokusaja; ++t)
        if (std::vector<std::string> r = probaj(drzi); isto(r)) return r;
    return probaj(sve);
}

// Builds the copy of a newly generated question that can be kept if it is answered wrongly. The
// flag goes down first and up last, so an early return leaves no half-filled copy marked valid.
void GeneratorJednacine::ZapamtiPitanje(const std::vector<std::string>& rezultat) {
    naSkrinuVazi_ = false;
    const int slot = PozicijaStatistike();
    if (rezultat.size() != 4 || slot < 0 || zapis_.zapis().size() > Greske::kNajviseIzvlacenja ||
        rezultat[0].empty() || rezultat[3].empty() ||
        rezultat[0].size() > Greske::kNajduziTekst || rezultat[3].size() > Greske::kNajduziTekst)
        return;
    const Session& session = Session::current();
    Greske::Stavka s;
    s.operacija = pomOperation;
    s.varijanta = static_cast<int>(varijanta_);
    s.slot = slot;
    s.tezina = equations::decimalTier(session.Tezina);
    // Only Kombinacija depends on a second option; -1 stands for none.
    s.drugi = varijanta_ == Varijanta::Kombinacija ? session.TezinaOduzimanje : -1;
    if (s.drugi > 3) return;  // an option no menu stores: it would not read back
    s.tacan = rezultat[0];
    s.jednacina = rezultat[3];
    s.izvlacenja = zapis_.zapis();
    naSkrinu_ = std::move(s);
    naSkrinuVazi_ = true;
}

}  // namespace zb
