#pragma once

// The interface positions of reading the questions aloud, from one base: the setting's
// button and the note shown where no voice speaks the language.
namespace zb::citanje {
inline constexpr int kTekstovi = 161;
inline constexpr int kCitaj = kTekstovi;          // "Read the questions aloud"
inline constexpr int kBezGlasa = kTekstovi + 1;  // no voice for this language here
inline constexpr int kBroj = 2;
}  // namespace zb::citanje
