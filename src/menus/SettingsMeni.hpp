#pragma once
#include <array>
#include <string>

#include "foundation/TouchScreen.hpp"
#include "localization/JezikTabela.hpp"

namespace zb {

struct Label;

// The settings screen: music and sounds, the difficulty tier, the interface language and the
// privacy page. Its switches (`Muzika`, `Zvuci`, `Vibracija`) live in the Session, where every
// sound-playing behaviour reads them.
class SettingsMeni : public TouchScreen {
public:
    // Set with the scene.
    std::array<GameObject*, 3> TezinaDugmici{};   // the marks of Easy, Normal, Hard
    std::array<Label*, 3> DostignutiNivoi{};      // on each tier's button: its level reached of 60
    std::array<GameObject*, 2> DisableIkonice{};  // music off, sounds off
    GameObject* KontrolaMenija = nullptr;         // the object carrying `KontrolaSve`
    std::array<GameObject*, JezikTabela::kBroj> IkoniceJezici{};  // one flag per language
    Label* ImeJezika = nullptr;  // the language's own name, and its shadow
    Label* ImeJezika2 = nullptr;
    GameObject* JezikSkripta = nullptr;  // the menu's language binder, told to rebind
    // Short notes after the privacy button: the page opened in the browser, or no browser
    // could be started.
    GameObject* NapomenaOtvorena = nullptr;
    GameObject* NapomenaNeotvorena = nullptr;
    // Reading the questions aloud: the off mark on its button, and the note shown while it is
    // on and nothing here can speak the current language.
    GameObject* CitajIskljuceno = nullptr;
    GameObject* NapomenaBezGlasa = nullptr;

    int BrojJezik = 0;  // index of the current language in the table

    // The folder of the privacy page below the resources, and the same path on a web host;
    // the page itself in that folder.
    static constexpr const char* kPutanjaPrivatnosti = "/privacy-policy-made-kids-apps/";
    static constexpr const char* kStranaPrivatnosti = "index.html";
    // The notes' places in the interface files, and how long one stays.
    static constexpr int kOtvorenaPozicija = 89;
    static constexpr int kNeotvorenaPozicija = 90;
    static constexpr double kNapomenaSekundi = 4.0;

    void enabled() override;
    void disabled() override;
    void frame() override;

    void SacuvajPodesavanja();
    void PromeniJezik();
    void PromeniTezinu(int tezina);
    void PromeniMuziku();
    void PromeniZvuke();
    void OtvoriPrivatnost();
    // Turns reading the questions aloud on or off, stored at once ("Citaj").
    void PromeniCitanje();

    // The privacy page's address: the configured one, else the page file shipped in
    // `resourceRoot`.
    static std::string adresaPrivatnosti(const std::string& resourceRoot,
                                         const std::string& setting);

protected:
    void buttonReleased(const std::string& name) override;

private:
    void prikaziNapomenu(GameObject* napomena);
    bool cekaBrowser_ = false;      // the privacy page is being opened
    double napomenaDo_ = 0;         // a note shows until then

    void prikaziCitanje();
    void prikaziJezik(int shown);
    void oznaciTezinu(int tezina);
    void prikaziDostignute();
    void nazad();
};

}  // namespace zb
