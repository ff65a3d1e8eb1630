#pragma once

// Positions of the report's texts in the interface files, all counted from one base.
namespace zb::izvestaj {

inline constexpr int kReportTexts = 101;

inline constexpr int Napredak = kReportTexts + 0;  // "Progress over time"
inline constexpr int Izvoz = kReportTexts + 1;     // "Export"
inline constexpr int Obrisi = kReportTexts + 2;    // "Clear history"
inline constexpr int ObrisiPitanje = kReportTexts + 3;
inline constexpr int ObrisiOpet = kReportTexts + 4;  // the second asking
inline constexpr int Nedelje = kReportTexts + 5;     // "Weeks"
inline constexpr int Dani = kReportTexts + 6;        // "Days"
// One line per operation: {1} its name, {2} this week's share, {3} the week before's.
inline constexpr int Gore = kReportTexts + 7;
inline constexpr int Dole = kReportTexts + 8;
inline constexpr int Isto = kReportTexts + 9;
inline constexpr int Prvi = kReportTexts + 10;
inline constexpr int OdProsle = kReportTexts + 11;   // not practised since last week
inline constexpr int Nedeljama = kReportTexts + 12;  // {2}: weeks without practice
inline constexpr int Nikad = kReportTexts + 13;
inline constexpr int Procenat = kReportTexts + 14;    // "{1} %"
inline constexpr int Nivoi = kReportTexts + 15;       // "Highest level won: {1}"
inline constexpr int Necitljivo = kReportTexts + 16;  // some days could not be read
inline constexpr int Sacuvano = kReportTexts + 17;    // {1}: the file's path
inline constexpr int NemaFascikle = kReportTexts + 18;
inline constexpr int SamoCitanje = kReportTexts + 19;
inline constexpr int PunDisk = kReportTexts + 20;
inline constexpr int NijeSacuvano = kReportTexts + 21;
inline constexpr int Preuzeto = kReportTexts + 22;  // the browser's download
inline constexpr int NemaOdgovora = kReportTexts + 23;
inline constexpr int OvaNedelja = kReportTexts + 24;  // the time axis
inline constexpr int PreNedelja = kReportTexts + 25;
inline constexpr int Danas = kReportTexts + 26;
inline constexpr int PreDana = kReportTexts + 27;
inline constexpr int NeMozeObrisati = kReportTexts + 28;
inline constexpr int kBroj = 29;  // positions from kReportTexts

// Words the report shares with the other screens.
inline constexpr int Tacno = 45;
inline constexpr int Netacno = 49;
inline constexpr int Da = 58;
inline constexpr int Ne = 59;
inline constexpr int Nazad = 67;

}  // namespace zb::izvestaj
