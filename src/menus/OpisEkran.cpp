#include "menus/OpisEkran.hpp"

#include <pugixml.hpp>

#include "engine/ArabicShaping.hpp"
#include "engine/GameObject.hpp"
#include "engine/Label.hpp"
#include "engine/Log.hpp"
#include "engine/PreferenceStore.hpp"
#include "engine/Resources.hpp"
#include "engine/World.hpp"
#include "foundation/Names.hpp"
#include "foundation/PrefKeys.hpp"
#include "localization/XMLParser.hpp"

namespace zb {

namespace {

void tekstCvora(const pugi::xml_node& node, std::string& out) {
    for (const pugi::xml_node& c : node.children()) {
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata)
            out += c.value();
        else
            tekstCvora(c, out);
    }
}

void postavi(Label* label, const std::string& text) {
    if (label) label->text = text;
}

}  // namespace

std::vector<std::string> OpisEkran::ucitajTekstove(const std::string& xml) {
    std::vector<std::string> texts;
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.data(), xml.size())) return texts;
    for (const pugi::xml_node& child : doc.first_child().children()) {
        std::string text;
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            text = child.value();
        else
            tekstCvora(child, text);
        texts.push_back(text);
    }
    return texts;
}

void OpisEkran::loaded() {
    int k = prefs().getInt(keys::TrenutniNivo) / 5;
    auto xml = world().resources().loadText("Lokalizacija/OpisLikova/" + XMLParser::jezik + "Info");
    aset = xml ? ucitajTekstove(*xml) : std::vector<std::string>{};
    size_t opis = static_cast<size_t>(k + 1), ime = static_cast<size_t>(k + 15);
    if (k < 1 || ime >= aset.size()) {
        log().warning("no boss description for level " +
                      std::to_string(prefs().getInt(keys::TrenutniNivo)));
        return;
    }
    std::string tekst = aset[opis];
    std::string naziv = aset[ime];
    if (XMLParser::jezik == "Arapski") {
        tekst = shapeArabic(tekst);
        naziv = shapeArabic(naziv);
    }
    for (Label* l : {OpisLikaTekst, OpisLikaTekstiza, OpisLikaTekst2, OpisLikaTekst2iza})
        postavi(l, tekst);
    for (Label* l : {Ime1, Ime1iza, Ime2, Ime2iza}) postavi(l, naziv);
    if (k <= static_cast<int>(Dinos.size()) && Dinos[static_cast<size_t>(k - 1)])
        Dinos[static_cast<size_t>(k - 1)]->setActive(true);
}

void OpisEkran::frame() {
    if (world().input().takeBackReleased()) {
        buttonReleased("ChooseDugme");
        return;
    }
    runTouchLoop();
}

void OpisEkran::buttonReleased(const std::string& name) {
    if (name == "ChooseDugme") {
        send(names::GameplayKontroler, "UkljuciMatematiku", 5);
        gameObject().setActive(false);
    }
}

}  // namespace zb
