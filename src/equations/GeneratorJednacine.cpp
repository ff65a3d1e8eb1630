#include "equations/GeneratorJednacine.hpp"

#include <string>

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/PreferenceStore.hpp"
#include "engine/Random.hpp"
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

namespace zb {

namespace {
constexpr const char* kSabiranje0 = "Sabiranje0";
constexpr const char* kOduzimanje0 = "Oduzimanje0";
constexpr const char* kMnozenje0 = "Mnozenje0";
constexpr const char* kDeljenje0 = "Deljenje0";
constexpr const char* kTacanOdgovor = "TacanOdgovor";
constexpr int kDecimalOption = 4;
}  // namespace

GeneratorJednacine::GeneratorJednacine() {
    // Hand-over point: the answer panel half shows the result from here (PrikaziRezultat).
    on(equations::PrimiRezultat, [this](const Value& v) { PoslednjiRezultat = v.asStrings(); });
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

}  // namespace zb
