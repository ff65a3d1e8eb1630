#pragma once
#include <string>

// The interface texts of the children's screens, by position in the interface files.
namespace zb::childtexts {

inline constexpr int kProfileTexts = 130;            // the first of them
inline constexpr int kKoIgra = kProfileTexts + 0;    // "Who is playing?"
inline constexpr int kPlayer = kProfileTexts + 1;    // "Player #": a child nobody named yet
inline constexpr int kPocetak = kProfileTexts + 2;   // a damaged store started afresh
inline constexpr int kDeca = kProfileTexts + 3;      // "Children": the list's button and title
inline constexpr int kProvera = kProfileTexts + 4;   // how to pass the grown-up check
inline constexpr int kCifre = kProfileTexts + 5;     // "zero" to "nine": kCifre + digit
inline constexpr int kDrzi = kProfileTexts + 15;     // "Hold"
inline constexpr int kDodaj = kProfileTexts + 16;    // "Add"
inline constexpr int kPreimenuj = kProfileTexts + 17;  // "Rename"
inline constexpr int kSlika = kProfileTexts + 18;    // "Picture"
inline constexpr int kUkloni = kProfileTexts + 19;   // "Remove"
inline constexpr int kUkloniPitanje = kProfileTexts + 20;  // asks before removing
inline constexpr int kVrati = kProfileTexts + 21;    // "Bring back"
inline constexpr int kUnesiIme = kProfileTexts + 22;  // "Type the child's name"
inline constexpr int kSacuvaj = kProfileTexts + 23;  // "Save"
inline constexpr int kPrazno = kProfileTexts + 24;   // an empty name
inline constexpr int kDugo = kProfileTexts + 25;     // a name over 20 characters
inline constexpr int kIsto = kProfileTexts + 26;     // another child's name
inline constexpr int kLoseIme = kProfileTexts + 27;  // any other name that cannot be used
inline constexpr int kPuno = kProfileTexts + 28;     // 40 children already
inline constexpr int kNeCuva = kProfileTexts + 29;   // the change cannot be saved now
inline constexpr int kPonovo = kProfileTexts + 30;   // "Try again": a wrong number
inline constexpr int kCount = 31;                    // positions added

// "Player #" with the child's number in place of "#".
inline std::string unnamed(const std::string& pattern, int id) {
    std::string out = pattern;
    size_t at = out.find('#');
    if (at == std::string::npos) return out + " " + std::to_string(id);
    return out.replace(at, 1, std::to_string(id));
}

}  // namespace zb::childtexts
