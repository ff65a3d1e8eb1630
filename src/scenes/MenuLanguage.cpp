/*
 * Connects the labels of the finished menu screens to the language binder and gives many of them a
 * box to keep to in any language. buildMenuLanguage first collects labels into one LabelSets from
 * the slots, from kCopies and from kExtras, then walks the screens by object name and sets label
 * boxes from the positions of neighbouring objects, and last adds the XMLParser and hands it the
 * sets. The screens must exist before it runs, as everything is looked up by path. A renamed
 * object is therefore no compile error, but a path that no longer leads to its label.
 */
#include "scenes/MenuLanguage.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/Label.hpp"
#include "engine/Log.hpp"
#include "engine/Sprite.hpp"
#include "engine/TouchTarget.hpp"
#include "localization/CitanjeTekstovi.hpp"
#include "localization/XMLParser.hpp"
#include "menus/IzvestajTekstovi.hpp"
#include "menus/NapomenaCuvanje.hpp"
#include "menus/SettingsMeni.hpp"
#include "scenes/LanguageLabels.hpp"
#include "localization/GreskeTekstovi.hpp"
#include "scenes/MenuTexts.hpp"
#include "foundation/ChildTexts.hpp"

namespace zb::scenes {

namespace {

using language::below;
using language::Extra;

// Texts of the file that no slot shows.
const Extra kExtras[] = {
    {{"MatematikaEkran", {"NaslovTekst"}}, texts::MatematikaNaslov},
    {{"MatematikaEkran", {"RedSab", "SabiranjeOpseg0", "OpcijaTekst"}}, texts::OpcijeSabiranja[0]},
    {{"MatematikaEkran", {"RedSab", "SabiranjeOpseg1", "OpcijaTekst"}}, texts::OpcijeSabiranja[1]},
    {{"MatematikaEkran", {"RedSab", "SabiranjeOpseg2", "OpcijaTekst"}}, texts::OpcijeSabiranja[2]},
    {{"MatematikaEkran", {"RedSab", "SabiranjeOpseg3", "OpcijaTekst"}}, texts::OpcijeSabiranja[3]},
    {{"MatematikaEkran", {"RedOdu", "OduzimanjeOpseg0", "OpcijaTekst"}},
     texts::OpcijeOduzimanja[0]},
    {{"MatematikaEkran", {"RedOdu", "OduzimanjeOpseg1", "OpcijaTekst"}},
     texts::OpcijeOduzimanja[1]},
    {{"MatematikaEkran", {"RedOdu", "OduzimanjeOpseg2", "OpcijaTekst"}},
     texts::OpcijeOduzimanja[2]},
    {{"MatematikaEkran", {"RedOdu", "OduzimanjeOpseg3", "OpcijaTekst"}},
     texts::OpcijeOduzimanja[3]},
    {{"MatematikaEkran", {"RedMno", "MnozenjeOpseg0", "OpcijaTekst"}}, texts::OpcijeMnozenja[0]},
    {{"MatematikaEkran", {"RedMno", "MnozenjeOpseg1", "OpcijaTekst"}}, texts::OpcijeMnozenja[1]},
    {{"MatematikaEkran", {"RedMno", "MnozenjeOpseg2", "OpcijaTekst"}}, texts::OpcijeMnozenja[2]},
    {{"MatematikaEkran", {"RedDelj", "DeljenjeOpseg0", "OpcijaTekst"}}, texts::OpcijeDeljenja[0]},
    {{"MatematikaEkran", {"RedDelj", "DeljenjeOpseg1", "OpcijaTekst"}}, texts::OpcijeDeljenja[1]},
    {{"MatematikaEkran", {"RedDelj", "DeljenjeOpseg2", "OpcijaTekst"}}, texts::OpcijeDeljenja[2]},
    {{"MatematikaEkran", {"RedSab", "HolderSliderSab", "StazaUkljuceno", "UkljucenoTekst"}},
     texts::Ukljuceno},
    {{"MatematikaEkran", {"RedSab", "HolderSliderSab", "StazaIskljuceno", "IskljucenoTekst"}},
     texts::Iskljuceno},
    {{"MatematikaEkran", {"RedOdu", "HolderSliderOdu", "StazaUkljuceno", "UkljucenoTekst"}},
     texts::Ukljuceno},
    {{"MatematikaEkran", {"RedOdu", "HolderSliderOdu", "StazaIskljuceno", "IskljucenoTekst"}},
     texts::Iskljuceno},
    {{"MatematikaEkran", {"RedMno", "HolderSliderMno", "StazaUkljuceno", "UkljucenoTekst"}},
     texts::Ukljuceno},
    {{"MatematikaEkran", {"RedMno", "HolderSliderMno", "StazaIskljuceno", "IskljucenoTekst"}},
     texts::Iskljuceno},
    {{"MatematikaEkran", {"RedDelj", "HolderSliderDelj", "StazaUkljuceno", "UkljucenoTekst"}},
     texts::Ukljuceno},
    {{"MatematikaEkran", {"RedDelj", "HolderSliderDelj", "StazaIskljuceno", "IskljucenoTekst"}},
     texts::Iskljuceno},
    {{"MapaEkran", {"NaslovTekst"}}, texts::MapaNaslov},
    {{"QuitEkran", {"QuitKartica", "QuitTekst"}}, texts::KrajPitanje},
    {{"NapomenaCuvanje", {"NapomenaTekst"}}, NapomenaCuvanje::kPozicija},
    {{"MatematikaEkran", {"PorukaPoslednja", "PorukaTekst"}}, texts::JednaOstaje},
    {{"MapaEkran", {"TezinaMapa", "TezinaMapa1", "TezinaMapaTekst"}}, texts::TezinaLako},
    {{"MapaEkran", {"TezinaMapa", "TezinaMapa2", "TezinaMapaTekst"}}, texts::TezinaNormalno},
    {{"MapaEkran", {"TezinaMapa", "TezinaMapa3", "TezinaMapaTekst"}}, texts::TezinaTesko},
    {{"SettingsEkran", {"NapomenaOtvorena", "NapomenaTekst"}}, SettingsMeni::kOtvorenaPozicija},
    {{"SettingsEkran", {"NapomenaNeotvorena", "NapomenaTekst"}}, SettingsMeni::kNeotvorenaPozicija},
    {{"MatematikaEkran", {"RedGreske", "PrekidacGreske", "GreskeTekst"}}, texts::PonoviGreske},
    {{"MatematikaEkran",
      {"RedGreske", "PrekidacGreske", "KlizacGreske", "StazaUkljuceno", "UkljucenoTekst"}},
     texts::Ukljuceno},
    {{"MatematikaEkran",
      {"RedGreske", "PrekidacGreske", "KlizacGreske", "StazaIskljuceno", "IskljucenoTekst"}},
     texts::Iskljuceno},
    {{"EducatorsEkran", {"GreskeDeo", "GreskeNaslov", "GreskeNaslovTekst"}}, texts::GreskeNaVezbi},
    {{"EducatorsEkran", {"IzvestajDugme"}}, izvestaj::Napredak},
    {{"IzvestajEkran", {"Polozeno", "Naslov"}}, izvestaj::Napredak},
    {{"IzvestajEkran", {"Polozeno", "BackDugme", "Natpis"}}, izvestaj::Nazad},
    {{"IzvestajEkran", {"Polozeno", "IzvozDugme", "Natpis"}}, izvestaj::Izvoz},
    {{"IzvestajEkran", {"Polozeno", "ObrisiDugme", "Natpis"}}, izvestaj::Obrisi},
    {{"IzvestajEkran", {"Polozeno", "Legenda", "TacnoTekst"}}, izvestaj::Tacno},
    {{"IzvestajEkran", {"Polozeno", "Legenda", "NetacnoTekst"}}, izvestaj::Netacno},
    {{"IzvestajEkran", {"Uspravno", "Naslov"}}, izvestaj::Napredak},
    {{"IzvestajEkran", {"Uspravno", "BackDugme", "Natpis"}}, izvestaj::Nazad},
    {{"IzvestajEkran", {"Uspravno", "IzvozDugme", "Natpis"}}, izvestaj::Izvoz},
    {{"IzvestajEkran", {"Uspravno", "ObrisiDugme", "Natpis"}}, izvestaj::Obrisi},
    {{"IzvestajEkran", {"Uspravno", "Legenda", "TacnoTekst"}}, izvestaj::Tacno},
    {{"IzvestajEkran", {"Uspravno", "Legenda", "NetacnoTekst"}}, izvestaj::Netacno},
    {{"IzvestajEkran", {"ObrisiDialog", "Naslov"}}, izvestaj::Obrisi},
    {{"IzvestajEkran", {"ObrisiDialog", "DaObrisiDugme"}}, izvestaj::Da},
    {{"IzvestajEkran", {"ObrisiDialog", "NeObrisiDugme"}}, izvestaj::Ne},
    {{"KoIgraEkran", {"NaslovTekst"}}, childtexts::kKoIgra},
    {{"EducatorsEkran", {"DecaDugme", "Natpis"}}, childtexts::kDeca},
    {{"SettingsEkran", {"NapomenaBezGlasa", "NapomenaTekst"}}, citanje::kBezGlasa},
    {{"SettingsEkran", {"CitajDugme", "Natpis"}}, citanje::kCitaj},
};
// Places that show a slot's text a second time; their English layers keep the scene's text.
const Extra kCopies[] = {
    {{"EducatorsEkran", {"DesnaPolovina", "Naslovi", "TacnoTekst"}}, 45, language::kSceneText},
    {{"EducatorsEkran", {"DesnaPolovina", "Naslovi", "NetacnoTekst"}}, 49, language::kSceneText},
    {{"EducatorsEkran", {"DesnaPolovina", "Kategorija9", "Opis9"}}, 72, language::kSceneText},
    {{"HeroesEkran", {"OpisPanel", "BackDialogDugme"}}, 67, language::kSceneText},
    {{"EducatorsEkran", {"ResetDialog", "Naslov"}}, 13, language::kSceneText},
};


}  // namespace

// Most passes below replace a label's fit outright. The one for the tier buttons only lowers its
// height to 0.72 at most and leaves the width as it was. Their lookups are checked for null, so a
// screen or row that is not found is skipped and the others are still fitted.
void buildMenuLanguage(World& world, GameObject& binder) {
    language::LabelSets sets;
    // All three calls add to the same sets, which wire and the copy lists read at the end, so a
    // new source of labels belongs here, before the binder is filled.
    language::addSlots(world, sets, XMLParser::kRedovi, "menu");
    // In kCopies the number is the slot whose text is repeated: 45 and 49, for example, for the
    // two count heads of the right half. The third field, absent from kExtras, marks that the
    // English layer keeps the scene's text.
    language::addExtras(world, sets, kCopies, "menu");
    // Each kExtras entry pairs a path with a text position. The path names the screen first and
    // then each child on the way down, such as MatematikaEkran, RedSab, SabiranjeOpseg0,
    // OpcijaTekst, and has to repeat the names given by the scene builders. One text may serve
    // several labels: texts::Ukljuceno is listed once per switch.
    language::addExtras(world, sets, kExtras, "menu");

    // The educators' column heads stand side by side: each keeps to its column.
    for (const char* half : {"LevaPolovina", "DesnaPolovina"}) {
        // May be null; it is not tested by itself, but both lookups under it are.
        GameObject* heads = below(language::root(world, "EducatorsEkran"), {half, "Naslovi"});
        GameObject* right = below(heads, {"TacnoTekst"});
        GameObject* wrong = below(heads, {"NetacnoTekst"});
        // heads is dereferenced only beyond this point, where two of its children have been found.
        if (!right || !wrong) continue;
        // The distance between the two count heads, less 5 percent so that neighbours do not
        // touch. Heads 2.0 apart give a column of 1.9; abs makes it independent of which one
        // stands left.
        float column = std::abs(wrong->localPosition.x - right->localPosition.x) * 0.95f;
        // Only centred labels less than one column to the left of the TacnoTekst head, or anywhere
        // to its right, get the box. With that head at 1.0 and a column of 1.9, a label at -1.5
        // lies beyond -0.9 and keeps its own box.
        for (GameObject* o : heads->children())
            if (o->label() && o->label()->align == Label::Align::Centre &&
                o->localPosition.x > right->localPosition.x - column)
                o->label()->fit = {column, 0.6f};
    }

    // The decimal rows' word keeps left of the counts.
    if (GameObject* educators = language::root(world, "EducatorsEkran"))
        for (const char* half : {"LevaPolovina", "DesnaPolovina"})
            for (int k : {4, 9}) {
                // Both halves are tried with both numbers, and a pair that does not exist gives a
                // null row. The string built for the name lives until the end of this declaration,
                // long enough for the lookup, so its c_str() must not be moved to a variable of
                // its own.
                GameObject* row =
                    below(educators, {half, ("Kategorija" + std::to_string(k)).c_str()});
                // A null row passes its null on to both pointers, so the single test below covers
                // all three lookups.
                GameObject* counts = row ? row->child("TacniTekst" + std::to_string(k)) : nullptr;
                GameObject* sign = row ? row->child("Znak" + std::to_string(k)) : nullptr;
                if (!counts || !sign) continue;
                // The word is recognised by place, not by name: a label that lies more than 0.1
                // right of the sign and left of the counts. Its width runs from its own x to 0.3
                // before the counts, so a word at 1.5 with counts at 4.0 gets 2.2.
                for (GameObject* o : row->children())
                    if (Label* l = o->label(); l && o != counts &&
                                               o->localPosition.x > sign->localPosition.x + 0.1f &&
                                               o->localPosition.x < counts->localPosition.x)
                        l->fit = {counts->localPosition.x - 0.3f - o->localPosition.x, 0.5f};
            }
    // An option's caption may take the face's width, on the one line below its mark; an
    // operation's name keeps between its badge and the first option.
    if (GameObject* math = language::root(world, "MatematikaEkran"))
        for (GameObject* row : math->children()) {
            // Missing for the screen's other children, such as the title and the bottom buttons;
            // these fall out at the test after the inner loop.
            const GameObject* badge = row->child("Znak");
            // Left edge of the leftmost option. The huge start value doubles as the sign that none
            // was found, which the test against 1e8 below detects.
            float first = 1e9f;
            for (GameObject* option : row->children()) {
                // The round mark tells an option from the row's other children: card, badge, name,
                // switch and shade have no child called Krug.
                const GameObject* mark = option->child("Krug");
                if (!mark || !mark->sprite() || !option->touchTarget()) continue;
                // The touch target stands for the face here. If it is as wide as the face, the
                // first of five options gives -2.095 - 1.105 = -3.2.
                first =
                    std::min(first, option->localPosition.x - option->touchTarget()->size.x / 2);
                // The highest y the caption may reach, 0.03 under the mark. With the mark at 0.31
                // and 0.3 high this is 0.31 - 0.15 - 0.03 = 0.13.
                float top = mark->localPosition.y - mark->sprite()->size.y / 2 - 0.03f;
                // The caption is centred on its y, so the box is twice the distance up to top: for
                // y -0.13 that is 2 * 0.26 = 0.52. Labels without a maxWidth are left alone, since
                // the width is taken from it.
                for (GameObject* o : option->children())
                    if (Label* l = o->label(); l && l->maxWidth > 0)
                        l->fit = {l->maxWidth, 2 * (top - o->localPosition.y)};
            }
            // Without a badge or an option there is no room to measure, so the name's box is left
            // alone.
            if (!badge || !badge->sprite() || first > 1e8f) continue;
            // Where the name may begin: the badge's right edge plus 0.15, or -7.85 + 0.55 + 0.15 =
            // -7.15.
            float left = badge->localPosition.x + badge->sprite()->size.x / 2 + 0.15f;
            // The name is the label higher than 0.3 whose own name does not start with Znak; rfind
            // with position 0 is a test for a prefix.
            for (GameObject* o : row->children())
                if (Label* l = o->label();
                    l && o->name().rfind("Znak", 0) != 0 && o->localPosition.y > 0.3f) {
                    // The name is centred on its x, so the nearer side decides and is doubled. At
                    // x -5.05 the badge leaves 2.1 and an option edge at -3.2 leaves 1.7, so the
                    // box is 3.4 wide.
                    float half =
                        std::min(o->localPosition.x - left, first - 0.15f - o->localPosition.x);
                    l->fit = {2 * half, 0.55f};
                }
        }
    // A switch's word keeps to the half of the track that its knob leaves free.
    if (GameObject* math = language::root(world, "MatematikaEkran"))
        for (GameObject* row : math->children())
            for (GameObject* holder : row->children())
                if (holder->name().rfind("HolderSlider", 0) == 0)
                    for (GameObject* half : holder->children())
                        for (GameObject* o : half->children())
                            if (Label* l = o->label()) l->fit = {1.0f, 0.6f};

    // A tier button's word keeps to its upper part, over the level reached.
    for (const char* dugme : {"1EasyDugme", "2NormalDugme", "3HardDugme"})
        if (GameObject* b = below(language::root(world, "SettingsEkran"), {dugme}))
            for (GameObject* c : b->children())
                if (Label* l = c->label(); l && c->name() != "DostignutoTekst")
                    l->fit.y = std::min(l->fit.y, 0.72f);
    // The tier's word on the map keeps to the pill beside its stars, on one line.
    for (const char* naziv : {"TezinaMapa1", "TezinaMapa2", "TezinaMapa3"})
        if (GameObject* o = below(language::root(world, "MapaEkran"), {"TezinaMapa", naziv}))
            for (GameObject* c : o->children())
                if (Label* l = c->label(); l && l->maxWidth > 0) {
                    // The width must be taken before maxWidth is cleared on the next line; the
                    // other way round the box would be 0 wide.
                    l->fit = {l->maxWidth, 0.8f};
                    // The box alone limits the word from here on. A label cleared this way also
                    // fails the test above, so it would not be fitted a second time.
                    l->maxWidth = 0;
                }
    // The privacy notes keep to the room between the two bottom buttons, in two lines at most.
    for (const char* note : {"NapomenaOtvorena", "NapomenaNeotvorena"})
        if (GameObject* holder = below(language::root(world, "SettingsEkran"), {note}))
            for (GameObject* o : holder->children())
                if (Label* l = o->label()) l->fit = {6.6f, 0.95f};

    // Added last, when the sets are complete and the boxes are in place.
    auto& parser = binder.add<XMLParser>();
    language::wire(parser, sets);
    // These three lists are assigned by hand beside the call to wire. sets is local to this
    // function, so whatever the binder needs has to be handed over before it returns.
    parser.Kopije = sets.kopije;
    parser.Kopije2 = sets.kopije2;
    parser.KopijePozicija = sets.kopijePozicija;
}

}  // namespace zb::scenes
