#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "equations/ZapisIzvlacenja.hpp"
#include "foundation/Greske.hpp"
#include "foundation/TouchScreen.hpp"
#include "foundation/WaveCalls.hpp"

namespace zb {

class Animator;
class GameObject;
struct Label;
struct TouchTarget;
class World;

class ObicnoSabiranje;
class DecimalniSabiranje;
class NepoznatoSabiranje;
class InverznoSabiranje;
class UporedjivanjeSabiranje;
class SabiranjeTriInverzno;
class ObicnoSabOdu;
class ObicnoOduzimanje;
class NepoznatoOduzimanje;
class InverznoOduzimanje;
class UporedjivanjeOduzimanje;
class DecimalniOduzimanje;
class ObicnoMnozenje;
class NepoznatoMnozenje;
class InverznoMnozenje;
class UporedjivanjeMnozenje;
class ObicnoDeljenje;
class InverznoDeljenje;
class NepoznatoDeljenje;
class UporedjivanjeDeljenje;

// The battle's equation controller on "GeneratorJednacine". One half reads the player's
// choices at battle start, picks the variant and operation of every question and runs one
// generator; the answer panel half shows the result, takes the tap, counts the answer and
// the misses, keeps the stars and the battle's pause, and asks for the next question.
// Scene references are wired by the battle scene and start null or empty.
class GeneratorJednacine : public TouchScreen {
public:
    // The operations, as in `pomOperation`, and the variants of a question.
    static constexpr int kSabiranje = 0, kOduzimanje = 1, kMnozenje = 2, kDeljenje = 3;
    enum class Varijanta { Obicno, Decimalno, Umetnuto, Inverzno, Uporedjivanje, TriDela, Kombinacija };

    int TrenutniNivo = 0;
    Label* rez11 = nullptr;
    Label* rez22 = nullptr;
    Label* rez33 = nullptr;
    Label* jed2 = nullptr;
    std::vector<GameObject*> DugmetaOdgovori;  // left, middle, right
    bool Presao = false;
    int pomOperation = 0;  // 0 addition, 1 subtraction, 2 multiplication, 3 division
    std::vector<GameObject*> ZvezdiceHud;
    int BrojPromashaja = 0;
    bool PromashioTrenutni = false;
    WaveCalls* Neprijatelji = nullptr;  // the wave controller
    GameObject* PauzaEkran = nullptr;
    GameObject* LikAnim = nullptr;  // the boy and the girl; their controllers take "GirlShoot"
    GameObject* Lik2Anim = nullptr;
    std::vector<TouchTarget*> Dugmici;
    Animator* MatAnimator = nullptr;

    ObicnoSabiranje* ObSabiranje = nullptr;
    DecimalniSabiranje* DecSabiranje = nullptr;
    NepoznatoSabiranje* NepSabiranje = nullptr;
    InverznoSabiranje* InvSabiranje = nullptr;
    UporedjivanjeSabiranje* UpoSabiranje = nullptr;
    SabiranjeTriInverzno* Nep3Sabiranje = nullptr;
    ObicnoSabOdu* KombinacijaSabOdu = nullptr;
    ObicnoOduzimanje* ObOduzimanje = nullptr;
    NepoznatoOduzimanje* NepOduzimanje = nullptr;
    InverznoOduzimanje* InvOduzimanje = nullptr;
    UporedjivanjeOduzimanje* UpoOduzimanje = nullptr;
    // Qualified: the flag of the same name below would hide the class.
    ::zb::DecimalniOduzimanje* DecOduzimanje = nullptr;
    ObicnoMnozenje* ObMnozenje = nullptr;
    NepoznatoMnozenje* NepMnozenje = nullptr;
    InverznoMnozenje* InvMnozenje = nullptr;
    UporedjivanjeMnozenje* UpoMnozenje = nullptr;
    ObicnoDeljenje* ObDeljenje = nullptr;
    InverznoDeljenje* InvDeljenje = nullptr;
    NepoznatoDeljenje* NepDeljenje = nullptr;
    UporedjivanjeDeljenje* UpoDeljenje = nullptr;

    Label* Jednacina = nullptr;
    Label* Rez1 = nullptr;
    Label* Rez2 = nullptr;
    Label* Rez3 = nullptr;

    bool Sabiranje = false;
    bool Oduzimanje = false;
    bool Mnozenje = false;
    bool Deljenje = false;
    bool Decimalni = false;            // addition with decimal numbers
    bool DecimalniOduzimanje = false;  // subtraction with decimal numbers
    bool Inverzno = false;       // variant of the question on show: inverse
    bool Uporedjivanje = false;  // ... comparison
    bool Umetni = false;         // ... missing term

    bool Pogodio = true;
    std::array<std::string, 4> DostupneOperacije;  // sequence names of the enabled operations
    int brojoperacija = 0;
    int TacanPozicija = 0;
    // The slot of the right answer on show (0 left, 1 middle, 2 right), for tests and the
    // driver's answering bot.
    int rightSlot() const { return TacanPozicija; }
    bool NaVreme = false;

    // The last EquationResult received with "PrimiRezultat".
    std::vector<std::string> PoslednjiRezultat;

    GeneratorJednacine();

    // Creates every generator on its own object under `holder` and wires it to its field.
    void createGenerators(World& world, GameObject& holder);

    // Battle start-up: once, when the object first becomes active in the battle scene.
    void loaded() override;

    void PodesiJednacinu();
    // Produces exactly one EquationResult before it returns.
    void GenerishiJednacinu();
    bool VratiRandom();

    // The answer panel.
    void PrikaziRezultat(const std::string& tacan, const std::string& pom2, const std::string& pom3,
                         const std::string& jed);
    // Counts an answer in the educators' statistics under the slot of the equation on show.
    void Statistika(bool tacan);
    int PozicijaStatistike() const;  // -1: no slot
    int SlotOperacije(int operation) const;  // the same for another operation under the options in force

    // Asking mistakes again ("PonoviGreske"): the kept list while it is on, else null; whether
    // the question on show is a kept one asked again.
    const Greske* greske() const { return greske_ ? &*greske_ : nullptr; }
    bool ponovljeno() const { return ponovljeno_; }
    void frame() override;
    void applicationPaused(bool paused) override;
    // An answer with slot 0 to 2, as a tap on that button gives it.
    void Odgovori(int slot);

protected:
    void buttonReleased(const std::string& name) override;

private:
    void PrimiRezultat(const std::vector<std::string>& rezultat);
    void PogodioJednacinu();
    void PromashioJednacinu();
    void PromashioJe();
    void PokaziTacan();
    // Shows the red rim on the button of a wrong answer (-1: on none).
    void OznaciPogresan(int slot);
    void PauzirajBitku();
    void PodesiGore(bool gore);
    void UkljuciDugmice(bool ukljuci);
    void PokaziZvezdu(int k, bool pokazi);
    void DodeliZvezde(int k);
    void UkljuciNavreme();
    void JedanOstao();
    void SviPobijeni();
    void NastaviIzPauze();
    void Oziveo();
    Sequence PodigniMatematiku(bool pogodio);

    double pocetakOdgovora_ = 0;  // when the buttons of this equation came up (engine time)
    Sequence SpustiMatematiku();
    Sequence Pucanj();
    Sequence Pobeda();

    // One question of an operation: picks the variant, runs its generator.
    Sequence PostaviPitanje(int operation);
    Varijanta IzaberiVarijantu(int operation);
    void Generisi(int operation, Varijanta variant);

    // Mistakes asked again.
    bool MozePonoviti(const Greske::Stavka& s) const;
    bool PonoviGresku(const Greske::Stavka& s);
    std::vector<std::string> PonovljeniRezultat(const Greske::Stavka& s);
    void ZapamtiPitanje(const std::vector<std::string>& rezultat);

    std::optional<Greske> greske_;
    int danas_ = 0;
    int brojPitanja_ = 0;  // questions asked in this battle
    int pitanje_ = 0;      // the number of the one on show
    Varijanta varijanta_ = Varijanta::Obicno;  // its variant
    ZapisIzvlacenja zapis_;
    bool proba_ = false;  // a kept question is being made again: results are only caught
    std::vector<std::string> probaRezultat_;
    Greske::Stavka naSkrinu_;  // the question on show, as it would be kept
    bool naSkrinuVazi_ = false;
    bool ponovljeno_ = false;

    static constexpr const char* kTacanOdgovor = "TacanOdgovor";
    static constexpr const char* kPodigniMatematiku = "PodigniMatematiku";
};

}  // namespace zb
