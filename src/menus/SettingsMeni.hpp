#pragma once

namespace zb {

// The settings screen. Its switches are process-wide: every sound-playing behaviour reads them.
class SettingsMeni {
public:
    static inline bool Muzika = true;     // music on
    static inline bool Zvuci = true;      // sound effects and voices on
    static inline bool Vibracija = true;  // vibration on
};

}  // namespace zb
