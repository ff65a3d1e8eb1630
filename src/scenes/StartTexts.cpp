#include "scenes/StartTexts.hpp"

#include "engine/Label.hpp"
#include "engine/TouchTarget.hpp"
#include "localization/XMLPrvaScena.hpp"
#include "menus/AgeGateTipke.hpp"
#include "scenes/LanguageLabels.hpp"

namespace zb::scenes {

namespace {

using language::Place;

// Where each of the binder's slots is shown, in slot order.
const Place kSlots[XMLPrvaScena::kSlotovi] = {
    {"NeutralAgeScreen", {"AgeKartica", "Naslov"}},
    {"NeutralAgeScreen", {"AgeKartica", "AgeTekst"}},
    {"NeutralAgeScreen", {"AgeKartica", "MonthField", "Natpis"}},
    {"NeutralAgeScreen", {"AgeKartica", "DayField", "Natpis"}},
    {"NeutralAgeScreen", {"AgeKartica", "YearField", "Natpis"}},
    {"NeutralAgeScreen", {"AgeKartica", "InvalidDate", "InvalidTekst"}},
    {"NeutralAgeScreen", {"AgeKartica", "AgeConfirmDugme", "Natpis"}},
    {"LoaderEkran", {"Pilici", "LoaderTekst"}},
    {"LoaderEkran", {"ContinueDugme", "Natpis"}},
};

}  // namespace

void buildStartTexts(World& world) {
    GameObject* gate = language::root(world, "NeutralAgeScreen");
    GameObject* card = language::below(gate, {"AgeKartica"});
    language::LabelSets sets;
    language::addSlots(world, sets, kSlots, "start",
                       [](int s) { return XMLPrvaScena::kMapa[static_cast<size_t>(s)]; });

    // A field's caption, the note and the loader's line keep inside their boxes.
    auto fit = [&](size_t slot, Vec2 box) {
        if (slot >= sets.tekstovi.size()) return;
        for (auto* list : {&sets.engleski, &sets.engleski2, &sets.tekstovi, &sets.tekstovi2})
            if (Label* l = (*list)[slot]->label()) l->fit = box;
    };
    for (size_t slot = 2; slot <= 4; ++slot) {
        const GameObject* f = language::below(card, {kSlots[slot].path.begin()[1]});
        if (f && f->touchTarget()) fit(slot, {f->touchTarget()->size.x - 0.3f, 0.7f});
    }
    fit(5, {8.2f, 0.7f});
    fit(7, {9.0f, 0.8f});

    GameObject& o = world.create("XMLPrvaScena");
    auto& binder = o.add<XMLPrvaScena>();
    language::wire(binder, sets);
    for (const char* field : {"MonthField", "DayField", "YearField"})
        if (GameObject* f = language::below(card, {field})) binder.Polja.push_back(f);
    if (card)
        for (GameObject* c : card->children())
            if (c->name() == "Crta") binder.Crte.push_back(c);
    if (gate) binder.Tipke = gate->get<AgeGateTipke>();
}

}  // namespace zb::scenes
