#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "foundation/HistorySummary.hpp"
#include "foundation/TouchScreen.hpp"

namespace zb {

struct Label;

// The grown-ups' report: the current child's right and wrong answers per week (or day) for
// each operation as bars, the options practised as shades, a line of plain words per
// operation, the highest level won per tier; the export to a CSV file and the clearing of the
// history behind the grown-up check and two questions.
class IzvestajMeni : public TouchScreen {
  public:
    static constexpr int kGrupe = HistorySummary::kGroups;
    static constexpr int kStubova = HistorySummary::kDays;
    static constexpr int kNijanse = HistorySummary::kShades;

    // One bar: its right answers per option upwards, its wrong ones downwards.
    struct Stubac {
        std::array<GameObject*, kNijanse> tacni{}, netacni{};
    };

    // One layout of the board: wide for a landscape screen, tall for a portrait phone. Each
    // has its own bars and labels; only one is on show.
    struct Izgled {
        GameObject* Koren = nullptr;  // the layout's board
        std::array<std::array<Stubac, kStubova>, kGrupe> Stubici{};
        std::array<Label*, kGrupe> Redovi{};  // the plain words of each operation
        Label* OsaStaro = nullptr;            // the time axis: its oldest end
        Label* OsaNovo = nullptr;             // and its newest
        Label* NivoiTekst = nullptr;
        Label* PraznoTekst = nullptr;    // over the chart while it has nothing to show
        Label* PorukaTekst = nullptr;    // unreadable days, where the export went
        Label* RasponTekst = nullptr;    // the span button's word: the span it switches to
        Label* DecimalniZnak = nullptr;  // the decimals' row: a number the language's way
        // Lines that start at the left of their box, `Sirina` wide; right to left they end at
        // its right.
        struct Poravnanje {
            GameObject* objekat;
            float levo, sirina;
        };
        std::vector<Poravnanje> Poravnati;
        float LevoGrafika = -7.3f;  // the chart's left end, its width and half height
        float SirinaGrafika = 6.4f;
        float VisinaPola = 0.42f;
    };

    // Set with the scene.
    GameObject* KontrolaMenija = nullptr;  // the object carrying `KontrolaSve`
    GameObject* Dialog = nullptr;          // the clearing's question
    Label* DialogPitanje = nullptr;
    std::array<Izgled, 2> Izgledi{};  // wide, tall
    float VisinaUspravnog = 28.5f;    // the view height from which the tall layout shows

    void enabled() override;
    void frame() override;

    void Prikazi();
    void Izvezi();
    // Moves the history aside and shows the empty chart.
    void ObrisiIstoriju();

    HistorySummary::Span raspon() const { return raspon_; }
    // The layout on show.
    const Izgled& izgled() const { return Izgledi[uspravno_ ? 1 : 0]; }

  protected:
    void buttonReleased(const std::string& name) override;

  private:
    // Clearing the history first passes the grown-up check of the list of children.
    void pitajOdrasle();
    // The name of the child the report is about.
    std::string imeDeteta() const;
    std::string tekst(int pozicija) const;
    void postavi(Label* l, const std::string& text);
    void prikaziStubice(const Izgled& iz, const HistorySummary& s);
    void prikaziIzgled(const Izgled& iz, const HistorySummary& s);
    bool uspravanPogled() const;
    std::string red(const HistorySummary& s, int grupa) const;
    void pitaj(int korak);

    HistorySummary::Span raspon_ = HistorySummary::Span::Weeks;
    std::vector<std::string> tekstovi_;
    std::vector<std::pair<Label*, std::string>> fontovi_;  // each dynamic label's own font
    int korak_ = 0;                                        // 0 closed, 1 asked, 2 asked again
    bool uspravno_ = false;
    std::string poruka_;
};

}  // namespace zb
