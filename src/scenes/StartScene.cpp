/*
 * Builds the start scene as a tree of world objects: a background, a hidden loader screen with a
 * progress bar and hopping dinosaurs, and an age gate with three date fields and a digit pad.
 * Small helpers make the pieces and hand back the pointers that the components NeutralAgeScreen,
 * AgeGateTipke and FakeLoader are wired with. The order counts: the gate takes the finished
 * loader, and the texts step comes last because it looks objects up by name.
 */
#include "scenes/StartScene.hpp"

#include <memory>
#include <string>

#include "engine/Animator.hpp"
#include "engine/LegacyAnimation.hpp"
#include "foundation/ButtonLook.hpp"
#include "foundation/Names.hpp"
#include "host/VideoReklame.hpp"
#include "localization/EngleskiInterfejs.hpp"
#include "menus/AgeGateTipke.hpp"
#include "menus/FakeLoader.hpp"
#include "menus/NeutralAgeScreen.hpp"
#include "menus/UcitajPrvuScenu.hpp"
#include "scenes/Look.hpp"
#include "scenes/PersistentObjects.hpp"
#include "scenes/ScreenTexts.hpp"
#include "scenes/StartTexts.hpp"

namespace zb::scenes {

namespace {

using style::ButtonFace;
using style::Ink;
using Ease = Clip::Ease;
constexpr int kScreen = style::layer::Screen;
constexpr Color kPaper{255, 253, 245, 255};
constexpr Color kFieldEdge{217, 199, 164, 255};

// The caption of a date field: inside the empty field, or above it once the field is in use.
std::shared_ptr<AnimatorController> captionController(float rise) {
    // Each clip starts where another ends, so a switch shows no jump: Gore rises from 0 to `rise`
    // while shrinking to 0.72, and Spusta runs the same values backwards.
    auto pose = [&](const char* name, float y0, float y1, float s0, float s1) {
        Clip c;
        c.name = name;
        c.duration = 0.18f;
        c.track(Clip::Channel::OffsetY, {{0, y0}, {0.18f, y1}});
        c.track(Clip::Channel::Scale, {{0, s0}, {0.18f, s1}});
        return c;
    };
    Clip dole = pose("Dole", 0, 0, 1, 1);
    Clip gore = pose("Gore", 0, rise, 1, 0.72f);
    Clip spusta = pose("Spusta", rise, 0, 0.72f, 1);
    // Done: the caption stays up and nods once.
    Clip gotovo;
    gotovo.name = "Gotovo";
    gotovo.duration = 0.3f;
    // Two equal keys hold the caption at `rise` while the scale goes from 0.72 to 0.84 and back,
    // so this clip fits on to the end of Gore.
    gotovo.track(Clip::Channel::OffsetY, {{0, rise}, {0.3f, rise}});
    gotovo.track(Clip::Channel::Scale, {{0, 0.72f}, {0.12f, 0.84f}, {0.3f, 0.72f}});
    auto c = std::make_shared<AnimatorController>();
    // dateField plays "Dole" by this name, and the transitions tie GoUp to Gore, GoDown to Spusta
    // and Finish to Gotovo. No transition leads to Dole; Spusta's last key has the same values.
    c->states = {{"Dole", dole}, {"Gore", gore}, {"Spusta", spusta}, {"Gotovo", gotovo}};
    c->triggers = {"GoUp", "GoDown", "Finish"};
    c->transitions = {
        {"", "Gore", "GoUp", true}, {"", "Spusta", "GoDown", true}, {"", "Gotovo", "Finish", true}};
    return c;
}

// Plain pointers to what dateField built; nothing here owns them. `animator` sits on the caption
// child, so it moves the caption and leaves the field still.
struct Field {
    GameObject* object;
    TextField* field;
    Animator* animator;
};

// A date field: its name, caption, place, width and digits.
struct FieldDef {
    const char* name;
    const char* caption;
    Vec3 at;
    float width;
    size_t digits;
};

Field dateField(World& world, GameObject& parent, const FieldDef& def) {
    const char* name = def.name;
    const char* caption = def.caption;
    Vec3 at = def.at;
    float width = def.width;
    size_t digits = def.digits;
    const float height = 1.5f;
    GameObject& o = build::shape(world, {.name = name,
                                         .parent = &parent,
                                         .position = at,
                                         .size = {width, height},
                                         .color = kPaper,
                                         .layer = kScreen,
                                         .order = 3,
                                         .cornerRadius = 0.36f,
                                         .outlineColor = kFieldEdge,
                                         .outlineWidth = 0.06f});
    // buildStartTexts reads this size back to limit the caption's width: 2.4 here leaves 2.1
    // there.
    o.addTouchTarget({width, height});
    TextField& field = o.addTextField();
    field.digitsOnly = true;
    field.maxLength = digits;
    std::string base = name;  // "MonthField": "MonthTekst"
    // Exactly five characters are cut, so names must end in "Field": "DayField" has eight, keeps
    // three and gives "DayTekst".
    build::label(world, {.name = base.substr(0, base.size() - 5) + "Tekst",
                         .parent = &o,
                         .position = {0, -0.04f, 0},
                         .text = "",
                         .size = 0.9f,
                         .layer = style::layer::Screen,
                         .order = 5,
                         .font = look::kBold});
    GameObject& label = build::label(world, {.name = "Natpis",
                                             .parent = &o,
                                             .position = {0, 0, 0},
                                             .text = caption,
                                             .size = 0.56f,
                                             .color = {120, 104, 140, 255},
                                             .layer = style::layer::Screen,
                                             .order = 6});
    // The rise counts from the field's centre: 1.5 / 2 + 0.32 = 1.07 puts the raised caption 0.32
    // above the top edge.
    Animator& animator = label.addAnimator(captionController(height / 2 + 0.32f));
    animator.play("Dole");
    return {&o, &field, &animator};
}

// A key of the pad: its name, place, digit and icon.
struct KeyDef {
    std::string name;
    Vec3 at;
    std::string digit;
    const char* icon;
};

// A non-null icon puts that picture on the key and leaves `digit` unused; a null icon shows the
// digit as text.
GameObject& padKey(World& world, GameObject& parent, const KeyDef& def) {
    const std::string& name = def.name;
    Vec3 at = def.at;
    const std::string& digit = def.digit;
    const char* icon = def.icon;
    const float d = 1.3f;
    GameObject& key = build::picture(world, {.name = name,
                                             .parent = &parent,
                                             .position = at,
                                             .path = "art/ui/button-round",
                                             .layer = kScreen});
    // Slightly larger than the 1.3 square given to makeButton: about 1.37 wide and 1.45 high.
    key.sprite()->size = {d * 148.0f / 140.0f, d * 156.0f / 140.0f};
    key.sprite()->order = 3;
    ButtonLook::makeButton(key, d, d);
    if (icon) {
        std::string path = std::string("art/ui/") + icon;
        // Dividing by the picture's width makes the icon 0.8 units wide whatever the size of its
        // art.
        build::picture(world, {.name = "Ikona",
                               .parent = &key,
                               .position = {0, 0.04f, 0},
                               .path = path,
                               .layer = kScreen,
                               .order = 5,
                               .scale = 0.8f / build::pictureSize(world, path).x});
    } else {
        build::label(world, {.name = "Broj",
                             .parent = &key,
                             .position = {0, 0.02f, 0},
                             .text = digit,
                             .size = 0.72f,
                             .layer = style::layer::Screen,
                             .order = 5,
                             .font = look::kBold});
    }
    return key;
}

// Builds the card and the pad first and adds the components last, when the objects they point to
// exist. The loader is only stored as a pointer, so it has to be built before and stay alive as
// long as the gate uses it.
GameObject& buildAgeGate(World& world, GameObject& loader) {
    GameObject& screen = world.create("NeutralAgeScreen");
    screen.localPosition = {0, 0, -2};
    GameObject& board = look::card(world, {.name = "AgeKartica",
                                           .parent = &screen,
                                           .position = {-2.75f, -0.1f, 0},
                                           .size = {11.6f, 8.2f},
                                           .title = engleski(texts::ZdravoOdrasli)});
    build::label(world, {.name = "AgeTekst",
                         .parent = &board,
                         .position = {0, 2.2f, 0},
                         .text = engleski(texts::ZaRoditelja),
                         .size = 0.5f,
                         .layer = style::layer::Screen,
                         .order = 2,
                         .maxWidth = 9.6f});

    // Any temporary string behind c_str() lives until the full expression ends, so the caption
    // pointers hold for the dateField call but must not be kept after it.
    Field month =
        dateField(world, board, {"MonthField", engleski(texts::Mesec).c_str(), {-3.45f, 0.05f, 0}, 2.4f, 2});
    Field day =
        dateField(world, board, {"DayField", engleski(texts::Dan).c_str(), {-0.55f, 0.05f, 0}, 2.4f, 2});
    Field year =
        dateField(world, board, {"YearField", engleski(texts::Godina).c_str(), {2.95f, 0.05f, 0}, 3.3f, 4});
    // Each slash stands in the middle of a gap. Month ends at -3.45 + 1.2 = -2.25 and day starts
    // at -0.55 - 1.2 = -1.75, which gives -2.0; day ends at 0.65 and year starts at 1.3, which
    // gives 0.975. Moving or widening a field means working these out again.
    for (auto [x, s] : {std::pair{-2.0f, "/"}, std::pair{0.975f, "/"}})
        build::label(world, {.name = "Crta",
                             .parent = &board,
                             .position = {x, 0.0f, 0},
                             .text = s,
                             .size = 0.8f,
                             .layer = style::layer::Screen,
                             .order = 2,
                             .font = look::kBold});

    GameObject& note = build::shape(world, {.name = "InvalidDate",
                                            .parent = &board,
                                            .position = {0, -1.4f, 0},
                                            .size = {8.6f, 0.82f},
                                            .color = {255, 232, 226, 255},
                                            .layer = kScreen,
                                            .order = 3,
                                            .outlineColor = {242, 84, 91, 255},
                                            .outlineWidth = 0.05f});
    build::label(world, {.name = "InvalidTekst",
                         .parent = &note,
                         .position = {0, -0.02f, 0},
                         .text = engleski(texts::ProveriDatum),
                         .size = 0.46f,
                         .color = style::BerryRed,
                         .layer = kScreen,
                         .order = 4,
                         .font = look::kBold});
    // Hidden at the start; the gate gets the pointer below. The text is a child of the box, so one
    // switch covers both.
    note.setActive(false);

    look::iconButton(world, {.name = "AgeConfirmDugme",
                             .parent = &board,
                             .position = {0, -2.6f, 0},
                             .size = {4.6f, 1.45f},
                             .text = engleski(texts::Nastavak),
                             .face = ButtonFace::Green,
                             .icon = "art/ui/play"});

    // The digit pad, for screens without a keyboard.
    GameObject& pad = build::shape(world, {.name = "Tipkovnica",
                                           .parent = &screen,
                                           .position = {6.35f, -0.1f, 0},
                                           .size = {4.6f, 6.4f},
                                           .color = {255, 246, 224, 255},
                                           .layer = kScreen,
                                           .cornerRadius = 0.5f,
                                           .outlineColor = {168, 106, 60, 255},
                                           .outlineWidth = 0.1f});
    // Columns 0 to 2 give x = -1.45, 0 and 1.45, rows 0 to 3 give y = 2.25, 0.75, -0.75 and -2.25,
    // so the grid is centred on the pad. Keys of 1.3 leave gaps of 0.15 across and 0.2 down.
    auto at = [](int column, int row) {
        return Vec3{-1.45f + 1.45f * column, 2.25f - 1.5f * row, 0};
    };
    // Counting from n - 1 puts 1, 2, 3 in the top row: 6 gives column 5 % 3 = 2 and row 5 / 3 = 1,
    // under the 3.
    for (int n = 1; n <= 9; ++n)
        padKey(world, pad,
               {"Tipka" + std::to_string(n) + "Dugme", at((n - 1) % 3, (n - 1) / 3),
                std::to_string(n), nullptr});
    padKey(world, pad, {"Tipka0Dugme", at(1, 3), "0", nullptr});
    padKey(world, pad, {"BrisiDugme", at(2, 3), "", "erase"});

    auto& gate = screen.add<NeutralAgeScreen>();
    gate.monthField = month.field;
    gate.dayField = day.field;
    gate.yearField = year.field;
    gate.monthAnimator = month.animator;
    gate.dayAnimator = day.animator;
    gate.yearAnimator = year.animator;
    gate.invalidDate = &note;
    gate.loader = &loader;
    auto& tipke = screen.add<AgeGateTipke>();
    tipke.Ekran = &gate;
    tipke.Prvo = month.object;
    // Same order as on the card from left to right, beginning with the object in Prvo.
    tipke.Polja = {month.object, day.object, year.object};
    return screen;
}

// A little dinosaur that hops on the spot while the game gets ready.
Clip hop(float delay) {
    Clip c;
    c.name = "Skace";
    c.duration = 0.8f;
    c.loop = true;
    // It rests for `delay`, peaks 0.2 s later and lands 0.4 s after that start: with 0.24, still
    // until 0.24, top at 0.44, down at 0.64, rest until 0.8. A delay above 0.4 would put the
    // landing key past the last one. Equal first and last values let the loop repeat without a
    // jump.
    c.track(Clip::Channel::OffsetY,
            {{0, 0}, {delay, 0}, {delay + 0.2f, 0.45f}, {delay + 0.4f, 0}, {0.8f, 0}});
    c.track(Clip::Channel::Rotation,
            {{0, 0}, {delay, 0}, {delay + 0.2f, -6}, {delay + 0.4f, 0}, {0.8f, 0}});
    return c;
}

GameObject& buildLoader(World& world) {
    GameObject& screen = world.create("LoaderEkran");
    screen.localPosition = {0, 0, -2};
    look::title(world, &screen, {0, 2.9f, 0});

    // The marker rides along the bar: 101 steps over 4.69 units.
    const float travel = FakeLoader::kSteps * FakeLoader::kStepX;
    GameObject& bar = build::picture(world, {.name = "LoaderTraka",
                                             .parent = &screen,
                                             .position = {0, -0.55f, 0},
                                             .path = "art/ui/progress-bar",
                                             .layer = kScreen});
    // 1.3 wider than the marker's path, 0.65 past each end, in the proportion 900 to 60: a travel
    // of 4.69 gives 5.99 by about 0.4.
    bar.sprite()->size = {travel + 1.3f, (travel + 1.3f) * 60.0f / 900.0f};
    GameObject& track = world.create("HeliStaza", &screen);
    // The parent sits at the left end of the path, so the marker's own x starts at 0 and reaches
    // the right end at `travel`.
    track.localPosition = {-travel / 2, -0.55f + 0.05f, -0.1f};
    GameObject& heli = build::picture(world, {.name = "Heli",
                                              .parent = &track,
                                              .position = {0, 0.28f, 0},
                                              .path = "art/ui/progress-marker-boy",
                                              .layer = kScreen,
                                              .order = 3});

    // One parent for the dinosaurs and the waiting line, so the single chickensObjects pointer
    // covers them together.
    GameObject& pilici = world.create("Pilici", &screen);
    const char* kinds[] = {"art/enemies/dino-raptor-orange", "art/enemies/dino-stegosaurus-teal",
                           "art/enemies/dino-triceratops-yellow"};
    for (int i = 0; i < 3; ++i) {
        GameObject& d =
            build::picture(world, {.name = "Pile" + std::to_string(i),
                                   .parent = &pilici,
                                   .position = {-2.2f + 2.2f * static_cast<float>(i), 0.95f, 0},
                                   .path = kinds[i],
                                   .layer = kScreen,
                                   .scale = 0.42f});
        d.sprite()->flipX = true;  // they face right, the way the marker goes
        LegacyAnimation& a = d.addAnimation();
        // Delays of 0, 0.12 and 0.24 s make them hop one after another from left to right; the
        // name played next is the one set in hop.
        a.add(hop(0.12f * static_cast<float>(i)));
        a.play("Skace");
    }
    build::label(world, {.name = "LoaderTekst",
                         .parent = &pilici,
                         .position = {0, -1.6f, 0},
                         .text = engleski(texts::Spremanje),
                         .size = 0.56f,
                         .layer = style::layer::Screen,
                         .order = 2,
                         .font = look::kBold,
                         .outlineColor = style::White,
                         .outlineWidth = 0.05f});

    GameObject& dalje = look::iconButton(world, {.name = "ContinueDugme",
                                                 .parent = &screen,
                                                 .position = {0, -1.95f, 0},
                                                 .size = {5.6f, 1.8f},
                                                 .text = engleski(texts::Igrajmo),
                                                 .face = ButtonFace::Green,
                                                 .icon = "art/ui/play"});
    dalje.setActive(false);

    auto& loader = screen.add<FakeLoader>();
    loader.buttonObject = &dalje;
    loader.chickensObjects = &pilici;
    loader.heli = &heli;
    // Finds only what exists by now, so persistent objects have to be made before the loader.
    // Without a match communication keeps its default; with several, the first is taken.
    auto bridges = world.findAll(names::VideoReklame, true);
    if (!bridges.empty()) loader.communication = bridges.front()->get<VideoReklame>();
    // Switched off so the age gate is the screen that shows first; the gate holds this object as
    // its `loader`.
    screen.setActive(false);
    return screen;
}

}  // namespace

void buildStartScene(World& world) {
    buildPersistentObjects(world);
    world.create("UcitajPrvuScenu").add<UcitajPrvuScenu>();
    look::meadow(world, "Pozadina");
    look::figures(world, nullptr, {-7.2f, -4.7f, 6.6f});  // the girl clear of the boy's water gun
    GameObject& loader = buildLoader(world);
    buildAgeGate(world, loader);
    // Needs the named objects of the gate and the loader in place; it finds them through the world
    // instead of taking references.
    buildStartTexts(world);
}

}  // namespace zb::scenes
