#pragma once
#include <string_view>

#include "foundation/PrefKeys.hpp"

// Which stored values describe the device rather than the child playing. Every key not named
// here belongs to the current child (so a key added later is the child's unless listed).
namespace zb::keys {

// The list of children and who plays now; kept with the device.
inline constexpr const char* Deca = "Deca";
inline constexpr const char* TrenutnoDete = "TrenutnoDete";

// The one table of device keys.
inline constexpr const char* kDeviceKeys[] = {
    ChildBool,    PitaoZaAgeGate,  // the age gate's answer
    jezik,        IDJezik,         // interface and voice language
    Muzika,       Zvuci,        Vibracija,
    pokretanje,                    // the launch marker
    Sesija,       StaroVreme,   VremeKadUsao,  // the host bridge's launch count and times
    Deca,         TrenutnoDete,
};

// True for a key of the device's store, false for one of the child's.
inline bool isDeviceKey(std::string_view key) {
    for (const char* device : kDeviceKeys)
        if (key == device) return true;
    return false;
}

}  // namespace zb::keys
