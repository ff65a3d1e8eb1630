/*
 * Shows one map button's state and plays its refusal shake, both on messages sent by the map. The
 * constructor ties each message to its method; the description arrives as one number, is split
 * into digits, and these choose which child objects are switched on.
 */
#include "progress/PodesiLevel.hpp"

#include <charconv>
#include <string>

#include "engine/GameObject.hpp"
#include "engine/LegacyAnimation.hpp"
#include "foundation/Levels.hpp"

namespace zb {

namespace {
void pokazi(GameObject* o, bool active) {
    if (o) o->setActive(active);
}
}  // namespace

PodesiLevel::PodesiLevel() {
    on("PodesiSve", [this](const Value& v) { PodesiSve(v.asString()); });
    on(kProtresi, [this] { Protresi(); });
}

int PodesiLevel::VrstaNivoa(int nivo) {
    if (levels::isBoss(nivo)) return Boss;
    if (levels::isTimed(nivo)) return NaVreme;
    return Obican;
}

void PodesiLevel::PodesiSve(const std::string& opis) {
    int a = 0;
    auto [end, ec] = std::from_chars(opis.data(), opis.data() + opis.size(), a);
    // Text that is not a number to its end leaves the button as it was.
    if (ec != std::errc{} || end != opis.data() + opis.size()) return;
    // Digits are taken from the right, so leading zeros lost in parsing do no harm: "022" becomes
    // 22, which is state 2, kind 2 and no stars.
    PodesiNivo(a % 10, (a / 10) % 10, (a / 100) % 10);
}

void PodesiLevel::PodesiNivo(int stanje, int vrsta, int zvezdice) {
    switch (stanje) {
        case Sledeci:
            pokazi(Postolja[3], true);
            pokazi(Efekat, true);
            pokazi(Postolja[0], false);
            pokazi(Postolja[1], false);
            pokazi(Postolja[2], false);
            break;
        case Predjen:
            pokazi(Postolja[2], true);
            pokazi(Efekat, false);
            pokazi(Postolja[0], false);
            pokazi(Postolja[1], false);
            pokazi(Postolja[3], false);
            break;
        case Zakljucan:
            pokazi(Postolja[0], vrsta != Boss);
            pokazi(Postolja[1], vrsta == Boss);
            pokazi(Postolja[2], false);
            pokazi(Postolja[3], false);
            pokazi(Efekat, false);
            break;
        // An unknown state keeps the pedestals as they are; picture and stars are still set.
        default:
            break;
    }
    // A kind digit the button has no picture for shows none.
    if (vrsta >= 0 && vrsta < 3) pokazi(Slicice[static_cast<size_t>(vrsta)], true);
    for (int i = 0; i < 3; ++i) pokazi(Zvezde[static_cast<size_t>(i)], i < zvezdice);
}

void PodesiLevel::Protresi() {
    for (GameObject* o : {&gameObject(), Katanci[0], Katanci[1]}) {
        LegacyAnimation* a = o ? o->animation() : nullptr;
        LegacyAnimation::ClipState* clip = a ? a->state(kProtresi) : nullptr;
        if (!clip) continue;
        // Rewound so that a tap during the shake starts it over.
        clip->normalizedTime = 0.0f;
        clip->speed = 1.0f;
        a->play(kProtresi);
    }
}

}  // namespace zb
