/*
 * Puts the battle's translated texts in place once its screens exist. It first writes the "OK"
 * word straight into the scene's own labels, then collects the slots and the extra dialog lines
 * into one group of label sets and wires them to the XMLDrugaScena component. The continue offer
 * is handled last, with a set and a component of its own. Screens are looked up by name, so
 * renaming one in its builder cuts it off from its text here.
 */
#include "scenes/BattleTexts.hpp"

#include <memory>

#include "engine/Label.hpp"
#include "engine/Log.hpp"
#include "foundation/Session.hpp"
#include "localization/EngleskiInterfejs.hpp"
#include "localization/JezikTabela.hpp"
#include "localization/Vezivanje.hpp"
#include "localization/XMLContinue.hpp"
#include "localization/XMLDrugaScena.hpp"
#include "scenes/LanguageLabels.hpp"

namespace zb::scenes {

namespace {

using language::Extra;
using language::wire;


// Dialog lines of the file that no slot shows.
const Extra kExtras[] = {
    {{"PauzaEkran", {"QuitDialog", "Pitanje"}}, 33},
    {{"PauzaEkran", {"RestartDialog", "Pitanje"}}, 34},
    {{"SezdesetiEkran", {"Poruka2"}}, 41},
    {{"PosleReklamaEkran", {"Poruka"}}, 42},
    {{"NoOffersEkran", {"Poruka"}}, 43},
    {{"NoInternetEkran", {"Poruka"}}, 46},
};

}  // namespace

void buildBattleTexts(World& world, GameObject& nivoBroj) {
    // The dialogs' "OK" is not filled by the binder: its scene text is the language's own.
    {
        const std::string& jezik = Session::current().jezik;
        // English comes from the built-in table; another language is loaded through the world's
        // resources and log. `ok` is a string of its own, so the loop below does not lean on the
        // loaded table.
        const std::string ok = JezikTabela::engleski(jezik)
                                   ? engleski(XMLDrugaScena::kOk)
                                   : vezivanje::ucitajInterfejs(world.resources(), world.log(),
                                                                jezik)[XMLDrugaScena::kOk];
        // Rows at another position than kZadrzi give null and are passed over, as is a row whose
        // object is missing or has no label.
        for (const Extra& row : XMLDrugaScena::kRedovi)
            if (GameObject* b = row.position == XMLDrugaScena::kZadrzi ? language::find(world, row.place)
                                                                        : nullptr;
                b && b->label())
                b->label()->text = ok;
    }
    language::LabelSets sets;
    language::addSlots(world, sets, XMLDrugaScena::kRedovi, "battle");
    language::addExtras(world, sets, kExtras, "battle");
    if (Label* caption = nivoBroj.label()) caption->fit = {2.4f, 0.7f};
    // The boss's name and description keep between the ribbon and the button in every language.
    if (GameObject* opis = language::root(world, "OpisEkran"))
        for (const char* name : {"Ime1", "Ime1iza", "Ime2", "Ime2iza", "OpisLikaTekst",
                                 "OpisLikaTekstiza", "OpisLikaTekst2", "OpisLikaTekst2iza"})
            if (GameObject* o = opis->child(name); o && o->label())
                o->label()->fit = {8.0f, name[0] == 'I' ? 1.1f : 3.2f};

    GameObject& o = world.create("XMLDrugaScena");
    auto& druga = o.add<XMLDrugaScena>();
    wire(druga, sets);
    druga.NivoBroj = &nivoBroj;
    // By now both the slots and the extras have been added, so the component receives complete
    // lists.
    druga.Kopije = sets.kopije;
    druga.Kopije2 = sets.kopije2;
    druga.KopijePozicija = sets.kopijePozicija;

    // The continue offer binds its title when it is first shown.
    if (GameObject* ponuda = language::root(world, "ContinueEkran")) {
        // A separate set, so the offer's title does not mix with the sets wired to XMLDrugaScena.
        language::LabelSets naslov;
        naslov.prefix = "ContinueTekst";
        // Without a "Naslov" child the component is still added, with no slot in its set.
        if (GameObject* owner = ponuda->child("Naslov"))
            language::addSlot(world, naslov, *owner, XMLContinue::kPozicija);
        wire(ponuda->add<XMLContinue>(), naslov);
    }
}

}  // namespace zb::scenes
