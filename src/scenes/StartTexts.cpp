/*
 * Collects the start scene's labels by their table rows, limits the size of some, and hands them
 * to an XMLPrvaScena binder together with the date fields and the slashes between them. It works
 * on objects that buildAgeGate and buildLoader have already named and placed. Labels are gathered
 * first, then fitted, then wired.
 */
#include "scenes/StartTexts.hpp"

#include <iterator>
#include <string>

#include "engine/Label.hpp"
#include "engine/TouchTarget.hpp"
#include "localization/XMLPrvaScena.hpp"
#include "scenes/LanguageLabels.hpp"

namespace zb::scenes {

void buildStartTexts(World& world) {
    GameObject* gate = language::root(world, "NeutralAgeScreen");
    GameObject* card = language::below(gate, {"AgeKartica"});
    language::LabelSets sets;
    language::addSlots(world, sets, XMLPrvaScena::kRedovi, "start");

    // A field's caption, the note and the loader's line keep inside their boxes.
    auto fit = [&](const char* owner, Vec2 box) {
        size_t slot = 0;
        // The row whose path passes through `owner`, below the card or the loader.
        auto through = [owner](const vezivanje::Red& row) {
            return row.place.path.size() > 1 && std::string(row.place.path.begin()[1]) == owner;
        };
        while (slot < std::size(XMLPrvaScena::kRedovi) && !through(XMLPrvaScena::kRedovi[slot]))
            ++slot;
        // With no matching row `slot` stops at the table's end, and nothing is fitted.
        if (slot >= sets.tekstovi.size()) return;
        for (auto* list : {&sets.engleski, &sets.engleski2, &sets.tekstovi, &sets.tekstovi2})
            if (Label* l = (*list)[slot]->label()) l->fit = box;
    };
    for (const char* field : {"MonthField", "DayField", "YearField"}) {
        const GameObject* f = language::below(card, {field});
        // The box is narrower than the field by 0.3: month's 2.4 gives 2.1.
        if (f && f->touchTarget()) fit(field, {f->touchTarget()->size.x - 0.3f, 0.7f});
    }
    fit("InvalidDate", {8.2f, 0.7f});
    fit("LoaderTekst", {9.0f, 0.8f});

    GameObject& o = world.create("XMLPrvaScena");
    auto& binder = o.add<XMLPrvaScena>();
    language::wire(binder, sets);
    // Missing fields are skipped, and the rest keep the order month, day, year.
    for (const char* field : {"MonthField", "DayField", "YearField"})
        if (GameObject* f = language::below(card, {field})) binder.Polja.push_back(f);
    if (card)
        for (GameObject* c : card->children())
            if (c->name() == "Crta") binder.Crte.push_back(c);
}

}  // namespace zb::scenes
