/*
 * Builds the battle scene once, as one tree of objects, and then wires its controllers together.
 * Helpers create the enemies, bosses, HUD and answer panel and hand back raw pointers to objects
 * that the world holds. buildBattleScene places the battlefield under one camera object, so a
 * single animator can shake it, and keeps the HUD, panel and dialogs outside it. Enemies, bosses,
 * the wave controller, the equation generator and the vignette are all created in advance and
 * switched off. Only after every part exists does the last stretch copy the pointers into the
 * wave, gameplay, equation and pause components, which meet through these shared objects.
 */
#include "scenes/BattleScene.hpp"

#include <string>
#include <vector>

#include "battle/EnemiesSkripta.hpp"
#include "battle/GamePlayKontroler.hpp"
#include "battle/NeprijateljDinosaurus.hpp"
#include "battle/NeprijateljPecinac.hpp"
#include "battle/PauzaEkranSkripta.hpp"
#include "audio/CitacPitanja.hpp"
#include "engine/PreferenceStore.hpp"
#include "engine/Resources.hpp"
#include "equations/EquationObjects.hpp"
#include "equations/GeneratorJednacine.hpp"
#include "foundation/ButtonLook.hpp"
#include "foundation/Fonts.hpp"
#include "foundation/KeyboardTaps.hpp"
#include "foundation/Names.hpp"
#include "foundation/PrefKeys.hpp"
#include "equations/EquationObjects.hpp"
#include "equations/GeneratorJednacine.hpp"
#include "foundation/PrefRanges.hpp"
#include "localization/EngleskiInterfejs.hpp"
#include "localization/XMLDrugaScena.hpp"
#include "presentation/LayerHeroes.hpp"
#include "presentation/LayerPozadina.hpp"
#include "presentation/ScreenBleed.hpp"
#include "presentation/ScreenEdge.hpp"
#include "presentation/TekstoviLayerGameplay.hpp"
#include "scenes/BattleFigures.hpp"
#include "scenes/BattleScreens.hpp"
#include "scenes/BattleTexts.hpp"
#include "scenes/Build.hpp"
#include "scenes/Oblaci.hpp"

namespace zb::scenes {

namespace {

using style::ButtonFace;
// Height of the ground in world units. Enemies stand on it, the heroes' and the bullet's heights
// are measured from it, and the background is shifted to keep its painted ground here, so all of
// them move together when it changes.
constexpr float kGround = style::kWalkLine;
constexpr int kEnemiesPerStore = 48;  // every store can fill the largest wave (45) alone
// figures::bossArt takes 1 to 12, so this quotient has to stay at 12 or below unless more boss
// pictures are added.
constexpr int kBosses = keys::kLevels / 5;  // one on every fifth level

// Screen pixels at 1920x1080 (y down) to world units.
constexpr Vec3 px(float x, float y) {
    // The screen's middle, (960, 540), becomes the origin. The y term is subtracted the other way
    // round because pixels grow downwards and world units grow upwards: y = 756 lies 216 px below
    // the middle and so comes out negative.
    return {(x - 960.0f) / build::kPixelsPerUnit, (540.0f - y) / build::kPixelsPerUnit, 0};
}

// One enemy as the scene sets it up; what is not given starts as the behaviour gives it.
struct EnemyDef {
    // Name of the enemy's root object. Stores number theirs, such as "Pracovek1_2" for the third
    // slot of store 1, so no two enemies share a name.
    std::string name;
    bool pecinac = false;  // a caveman; its name carries "Pracovek"
    int Health = 1;
    // Cavemen switch this off. Bosses leave both this and pecinac at their defaults, so they are
    // built as dinosaurs with the roar, steps and breath sounds.
    bool Dino = true;  // runs the roar cycle
    float DuzinaKoraka = 1.7f;
    // Resource path of the standing pose, without the "-step" ending.
    std::string art;
    bool stepFrame = true;  // has a "-step" twin for the walk
};

// The enemy object carries the behaviour and stands with its origin on the ground; its first
// child is the visual with the controller.
GameObject& buildEnemy(World& world, GameObject& store, const EnemyDef& def) {
    // The root stays at ground level and the picture is a child, so the root's position is where
    // the feet are, whatever the height of the art.
    GameObject& enemy = world.create(def.name, &store);
    enemy.localPosition = {0, kGround, 0};
    GameObject& izgled =
        figures::enemy(world, {.name = "Izgled", .parent = &enemy, .layer = style::layer::Figures},
                       def.art, def.stepFrame);
    // Both branches set this pointer, so the shared fields further down can be filled once through
    // the base class.
    Neprijatelj* behaviour = nullptr;
    if (def.pecinac) {
        behaviour = &enemy.add<NeprijateljPecinac>();
    } else {
        auto& dino = enemy.add<NeprijateljDinosaurus>();
        // Makes a child object holding one sound source and returns the source. The pointer
        // outlives the lambda because the child belongs to the enemy in the world.
        auto zvuk = [&](const char* name, const char* clip) {
            AudioSource& a = world.create(name, &enemy).addAudio();
            a.clip = world.resources().acquire(clip);
            return &a;
        };
        dino.ZvukRikanje = zvuk("ZvukRikanje", "sounds/enemies/roar");
        dino.ZvukHodanje = zvuk("ZvukHodanje", "sounds/enemies/steps");
        dino.ZvukHodanje->loop = true;  // paced steps for as long as it walks
        dino.ZvukDisanje = zvuk("ZvukDisanje", "sounds/enemies/breath");
        behaviour = &dino;
    }
    // The burst sits on the body's front half, where the bullet arrives.
    Vec2 body = izgled.sprite()->size;
    GameObject& efekat =
        figures::hitBurst(world, {.name = "Efekat",
                                  .parent = &enemy,
                                  .position = {-body.x * 0.15f, izgled.localPosition.y, 0},
                                  .layer = style::layer::Figures});
    // A quarter of the body's height, capped at 0.6. A body 2.2 high gets a burst of 0.55, and
    // from 2.4 upwards the burst stops growing, so it doesn't swamp a boss.
    const float burst = std::min(0.6f, body.y / 4.0f);
    efekat.localScale = {burst, burst, 1};
    efekat.setActive(false);
    // The burst is handed over hidden, and the behaviour holds the pointer to it.
    behaviour->Efekat = &efekat;
    behaviour->Health = def.Health;
    behaviour->Dino = def.Dino;
    behaviour->DuzinaKoraka = def.DuzinaKoraka;
    // Every enemy starts switched off; the wave controller receives the stores and the boss list
    // to draw from.
    enemy.setActive(false);
    return enemy;
}

// A store of inactive enemies: dinosaurs that take one or two hits, and cavemen, in every
// kind and colour of the art.
GameObject& buildStore(World& world, GameObject& parent, int number) {
    // The number, 1 to 3 here, is also added into the step, kind and colour choices below, so the
    // three stores start at different points of the same cycles instead of being copies.
    GameObject& store = world.create("HolderEnemies" + std::to_string(number), &parent);
    struct Kind {
        const char* art;
        const char* colours[4];
    };
    // The plain picture is the kind's first colour, so it comes twice in every cycle.
    static const Kind dinos[] = {{"dino-raptor", {"", "", "-orange", "-blue"}},
                                 {"dino-triceratops", {"", "", "-yellow", "-green"}},
                                 {"dino-stegosaurus", {"", "", "-teal", "-pink"}},
                                 {"dino-longneck", {"", "", "-green", "-yellow"}}};
    // The selection below uses the literal sizes 2 kinds and 4 colours. Adding a row or a colour
    // needs the matching modulus changed, or the new entry is never picked.
    static const Kind cavemen[] = {{"caveman-club", {"", "", "-blue", "-green"}},
                                   {"caveman-stone", {"", "", "-purple", "-red"}}};
    // Dinosaurs and cavemen are counted apart, because using i for both would make the art cycles
    // skip entries wherever the other sort takes a slot.
    int dinoCount = 0, cavemanCount = 0;
    // Every third slot is a caveman, so 48 slots give 32 dinosaurs and 16 cavemen. The choice
    // depends on i and number alone, so a store comes out the same each time it is built.
    for (int i = 0; i < kEnemiesPerStore; ++i) {
        EnemyDef def;
        // Runs through five step lengths from 1.4 to 2.2. Slot 0 of store 1 gets 1.4 + 0.2 * 1 =
        // 1.6.
        def.DuzinaKoraka = 1.4f + 0.2f * static_cast<float>((i + number) % 5);
        if (i % 3 == 2) {
            def.pecinac = true;
            def.Dino = false;
            def.name = "Pracovek" + std::to_string(number) + "_" + std::to_string(i);
            // The kind alternates with each caveman while the colour moves on after every two, so
            // eight cavemen cover all pairs. In store 1 the first is a plain "caveman-stone" and
            // the third is "caveman-stone-purple".
            const Kind& k = cavemen[(cavemanCount + number) % 2];
            def.art = std::string("art/enemies/") + k.art +
                      k.colours[(cavemanCount / 2 + number) % 4];
            ++cavemanCount;
        } else {
            def.name = "Dinosaurus" + std::to_string(number) + "_" + std::to_string(i);
            // The tougher ones are the armoured kinds.
            int kind = (dinoCount + number) % 4;
            // Slots 1, 6, 16, 21, 31, 36 and 46 get here; 11, 26 and 41 also match but are already
            // cavemen. That makes seven dinosaurs with two hits in each store.
            if (i % 5 == 1) {
                def.Health = 2;
                // Gives 1 or 2, the triceratops and stegosaurus rows of the table, so reordering
                // dinos would change which kinds are tough. In store 1, slot 6 has dinoCount 4 and
                // gets row 1, the triceratops.
                kind = 1 + (dinoCount % 2);
            }
            const Kind& k = dinos[kind];
            // The colour moves on after every four dinosaurs, once the kinds have had a turn. The
            // tough ones change only their kind and keep the colour due at their count, so slot 6
            // of store 1 is "dino-triceratops-yellow".
            def.art = std::string("art/enemies/") + k.art + k.colours[(dinoCount / 4 + number) % 4];
            ++dinoCount;
        }
        buildEnemy(world, store, def);
    }
    return store;
}

// Bosses hang directly from the given parent rather than from a store. The list is in boss order:
// index 0 is boss 1.
std::vector<GameObject*> buildBosses(World& world, GameObject& parent) {
    std::vector<GameObject*> bosses;
    for (int k = 0; k < kBosses; ++k) {
        EnemyDef def;
        def.name = "GlavniNeprijatelj" + std::to_string(k + 1);
        // Integer division adds a point at each even-numbered boss: boss 1 has 2, bosses 2 and 3
        // have 3, bosses 4 and 5 have 4, and boss 12 has 8.
        def.Health = 2 + (k + 1) / 2;  // tougher with every boss
        def.DuzinaKoraka = 2.2f;
        def.art = figures::bossArt(k + 1);  // drawn larger than the others already
        // Bosses use a single picture, so no "-step" twin is asked for.
        def.stepFrame = false;
        GameObject& boss = buildEnemy(world, parent, def);
        // A battle shows one boss at most: each is rasterised when it first comes on.
        if (GameObject* izgled = boss.child("Izgled"); izgled && izgled->sprite()) izgled->sprite()->whenShown = true;
        bosses.push_back(&boss);
    }
    return bosses;
}

// The static is filled on the first call, and later calls return the same controller.
std::shared_ptr<const AnimatorController> shakeController() {
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        Clip miruje;
        miruje.name = "Miruje";
        miruje.loop = true;
        Clip tresi;
        tresi.name = "Tresi";
        tresi.duration = 0.6f;
        // Swings left and right with shrinking strength and ends at 0, as the vertical track does,
        // so the battlefield comes back exactly to its place. The background's spare width has to
        // cover the largest offset, 0.25.
        tresi.track(
            Clip::Channel::OffsetX,
            {{0, 0}, {0.08f, 0.25f}, {0.16f, -0.25f}, {0.26f, 0.18f}, {0.36f, -0.12f}, {0.6f, 0}});
        tresi.track(Clip::Channel::OffsetY, {{0, 0}, {0.1f, -0.12f}, {0.22f, 0.1f}, {0.6f, 0}});
        c->states = {{"Miruje", miruje}, {"Tresi", tresi}};
        c->triggers = {"Shake"};
        c->transitions = {{"", "Tresi", "Shake", true}, {"Tresi", "Miruje", "", true}};
        return c;
    }();
    return controller;
}

// Made once like the shake controller, so rebuilding the scene reuses it.
std::shared_ptr<const AnimatorController> panelController() {
    static const auto controller = build::risingPanel("Gore", -6.0f, 0.25f, 0.25f);
    return controller;
}

// The right answer: the button swaps to its green face and glows while it pops.
Clip tacanOdgovor() {
    // Glow, scale and frame all return to their starting values by 0.7 s, leaving the button ready
    // for the next question. Frame 1 is the green face, so the button's sprite needs its two
    // frames in the order buildPanel gives them.
    Clip clip;
    clip.name = "TacanOdgovor";
    clip.duration = 0.7f;
    clip.glowColor = {120, 255, 150, 255};
    // Unplayed clips are still sampled at their start, so the green face begins just after it.
    clip.track(Clip::Channel::Frame, {{0, 0},
                                      {0.02f, 1, Clip::Ease::Step},
                                      {0.6f, 1},
                                      {0.7f, 0, Clip::Ease::Step}});
    clip.track(Clip::Channel::Glow, {{0, 0}, {0.12f, 0.35f}, {0.55f, 0.3f}, {0.7f, 0}});
    clip.track(Clip::Channel::Scale, {{0, 1}, {0.15f, 1.08f}, {0.7f, 1}});
    return clip;
}

// A cream face with an Ink rim for HUD text over the background.
GameObject& pill(World& world, build::ShapeDef def) {
    // The definition is a copy, and its colour, layer, corners and outline are overwritten here.
    // Callers choose only the rest, such as name, parent, position and size.
    def.color = style::withAlpha(style::Cream, 235);
    def.layer = style::layer::Hud;
    // Half the height turns the short sides into half circles: a pill 0.82 high gets a radius of
    // 0.41.
    def.cornerRadius = def.size.y / 2;
    def.outlineColor = style::Ink;
    def.outlineWidth = 0.055f;
    return build::shape(world, def);
}

// Pointers to the HUD objects the controllers need later; the world owns them. They have no
// default value, so buildHud has to set every one before it returns.
struct Hud {
    GameObject* ekran;
    GameObject* nivoBroj;
    GameObject* bar;
    GameObject* progress;
    GameObject* counter;
    std::vector<GameObject*> zvezde;
};

// `boy` picks the marker on the progress bar and nothing else here.
Hud buildHud(World& world, bool boy) {
    Hud h;
    GameObject& ekran = world.create("GamePlayEkran");
    h.ekran = &ekran;
    ekran.add<ScreenEdge>().vertical = 1;  // stars, level, bar and pause along the top

    // Stars top left, 84 px in 88 px steps.
    for (int i = 0; i < 3; ++i) {
        // Centres at x = 70, 158 and 246 px. The grey slot and the coloured star share the spot,
        // and the coloured one lies a layer higher, so switching it on covers the slot.
        Vec3 at = px(28 + 42 + 88 * static_cast<float>(i), 20 + 41);
        figures::star(world,
                      {.name = "ZvezdaHudMesto",
                       .parent = &ekran,
                       .position = at,
                       .layer = style::layer::Hud},
                      84 / build::kPixelsPerUnit, true);
        GameObject& z = figures::star(world,
                                      {.name = "ZvezdaHud" + std::to_string(i + 1),
                                       .parent = &ekran,
                                       .position = at,
                                       .layer = style::layer::Hud + 1},
                                      84 / build::kPixelsPerUnit, false);
        z.setActive(false);
        // Kept from left to right, matching the names ZvezdaHud1 to ZvezdaHud3.
        h.zvezde.push_back(&z);
    }

    // The pill is a child of the level label, so hiding this object hides both.
    GameObject& nivo = world.create("NivoBroj", &ekran);
    nivo.localPosition = px(300 + 140, 64);
    pill(world,
         {.name = "NivoPozadina", .parent = &nivo, .position = {0, 0, 0}, .size = {2.6f, 0.82f}});
    Label& caption = nivo.addLabel();
    caption.text = engleski(XMLDrugaScena::kNivo);
    caption.size = 0.5f;
    caption.font = fonts::Bold;
    caption.color = style::Ink;
    caption.layer = style::layer::Hud;
    caption.order = 2;
    // Reads the label's order, so the order has to be set before this line; the component and the
    // label then agree on it.
    nivo.add<TekstoviLayerGameplay>().brojka = caption.order;
    nivo.setActive(false);
    h.nivoBroj = &nivo;

    // The progress bar, 700x47 at (610, 44); the marker rides on it.
    GameObject& bar = build::picture(world, {.name = "Bar",
                                             .parent = &ekran,
                                             .position = px(960, 67.5f),
                                             .path = "art/ui/progress-bar",
                                             .layer = style::layer::Hud});
    // Positions are centres, which is why 700x47 at (610, 44) is placed at 610 + 350 = 960 and 44
    // + 23.5 = 67.5. The size is set here so that it doesn't depend on the picture file.
    bar.sprite()->size = {700 / build::kPixelsPerUnit, 47 / build::kPixelsPerUnit};
    figures::star(world,
                  {.name = "BarCilj",
                   .parent = &bar,
                   .position = {3.3f, 0.02f, 0},
                   .layer = style::layer::Hud},
                  0.72f, false)
        .sprite()
        ->order = 1;
    const char* marker = boy ? "art/ui/progress-marker-boy" : "art/ui/progress-marker-girl";
    // A child of the bar at its left part, with the goal star at the right end. Its x is therefore
    // measured from the bar's middle, and hiding the bar hides the marker too.
    GameObject& progress = build::picture(world, {.name = "Progress",
                                                  .parent = &bar,
                                                  .position = {-2.34f, 0.12f, 0},
                                                  .path = marker,
                                                  .layer = style::layer::Hud,
                                                  .order = 3,
                                                  .scale = 0.85f});
    h.bar = &bar;
    h.progress = &progress;

    // The clock of the timed levels sits where the bar would be.
    GameObject& counter = world.create("Counter", &ekran);
    counter.localPosition = px(960, 64);
    pill(world, {.name = "CounterPozadina",
                 .parent = &counter,
                 .position = {0.35f, 0, 0},
                 .size = {3.3f, 0.86f}});
    build::picture(world, {.name = "Sat",
                           .parent = &counter,
                           .position = {-1.45f, 0.02f, 0},
                           .path = "art/ui/clock",
                           .layer = style::layer::Hud,
                           .order = 3,
                           .scale = 0.5f});
    // buildBattleScene looks this label up by its name, so the two strings have to change
    // together.
    build::label(world, {.name = "CounterText",
                         .parent = &counter,
                         .position = {0.55f, 0, 0},
                         .text = "00:00:00",
                         .layer = style::layer::Hud,
                         .order = 2,
                         .font = fonts::Bold});
    // The scene starts with the bar shown and the clock hidden, as both occupy the same place.
    counter.setActive(false);
    h.counter = &counter;

    // The pause button, 128x136 at (1772, 20).
    GameObject& pauza = build::picture(world, {.name = "PauzaDugme",
                                               .parent = &ekran,
                                               .position = px(1772 + 64, 20 + 68),
                                               .path = "art/ui/pause",
                                               .layer = style::layer::Hud});
    ButtonLook::makeButton(pauza, 1.3f, 1.3f);
    return h;
}

// The answer panel's visual: the wooden panel with its equation strip and three big answer
// buttons. Raised, its top is at y = 760 px.
struct Panel {
    // Unset until buildPanel fills it. The three lists run in parallel: index i is the same answer
    // button, its text and that text's shadow, from left to right.
    Animator* animator;
    GameObject* zvucnik;
    Label* jednacina;
    Label* jed2;
    std::vector<GameObject*> dugmeta;
    std::vector<Label*> rez;
    std::vector<Label*> rezSenka;
};

// Everything is laid out at its raised place on the screen; the animator on the panel's root moves
// the whole group, so no child needs its own motion.
Panel buildPanel(World& world, GameObject& generator) {
    Panel p;
    GameObject& panel = world.create("MatPanel", &generator);
    p.animator = &panel.addAnimator(panelController());
    panel.add<ScreenEdge>().vertical = -1;  // rises from the bottom edge
    build::picture(world, {.name = "PanelPozadina",
                           .parent = &panel,
                           .position = px(960, 760 + 160),
                           .path = "art/ui/panel",
                           .layer = style::layer::Panel});

    // The equation and its shadow come from the same settings, so their size, font and width limit
    // can't drift apart. Only place, colour and order differ.
    auto equation = [&](const char* name, Vec3 at, Color color, int order) {
        return build::label(world, {.name = name,
                                    .parent = &panel,
                                    .position = at,
                                    .size = 1.0f,
                                    .color = color,
                                    .layer = style::layer::Panel,
                                    .order = order,
                                    .font = fonts::Bold,
                                    .maxWidth = 9.2f})
            .label();
    };
    Vec3 strip = px(960, 760 + 18 + 59);
    // A faint copy slightly right and down, one order below the real text. It is a separate label,
    // so it has to be given the same text as the equation.
    p.jed2 = equation("jed2", {strip.x + 0.04f, strip.y - 0.05f, 0},
                      style::withAlpha(style::Ink, 40), 1);
    p.jednacina = equation("Jednacina", strip, style::Ink, 2);

    // The speaker that says the question again, left of the strip: shown while reading aloud
    // is on.
    GameObject& zvucnik = build::picture(world, {.name = names::ZvucnikDugme,
                                                 .parent = &panel,
                                                 .position = px(360, 760 + 18 + 59),
                                                 .path = "art/ui/speaker",
                                                 .layer = style::layer::Panel,
                                                 .order = 1});
    ButtonLook::makeButton(zvucnik, 1.3f, 1.3f);
    zvucnik.setActive(false);
    p.zvucnik = &zvucnik;

    for (int i = 0; i < 3; ++i) {
        // 400x160 faces at panel x = 280, 760, 1240, y = 148; the files add a glow margin.
        Vec3 at = px(280 + 200 + 480 * static_cast<float>(i), 760 + 148 + 80);
        // Centres at x = 480, 960 and 1440 px, which leaves 80 px between the 400 px faces. The
        // names come from the same array the keyboard bindings use, which ties keys 1 to 3 to the
        // buttons from left to right.
        GameObject& b = build::picture(world, {.name = names::AnswerButtons[i],
                                               .parent = &panel,
                                               .position = at,
                                               .path = "art/ui/answer-button",
                                               .layer = style::layer::Panel,
                                               .order = 1});
        // Frame 0 is the normal face and frame 1 the green one, as the right-answer clip expects.
        b.sprite()->frames = {world.resources().acquire("art/ui/answer-button"),
                              world.resources().acquire("art/ui/answer-button-right")};
        ButtonLook::makeButton(b, 400 / build::kPixelsPerUnit, 160 / build::kPixelsPerUnit);
        b.animation()->add(tacanOdgovor());
        // A soft red rim marks the button a wrong answer was pressed on, behind its face.
        build::shape(world, {.name = "Pogresno",
                             .parent = &b,
                             .position = {0, -0.03f, 0},
                             .size = {400 / build::kPixelsPerUnit + 0.3f,
                                      160 / build::kPixelsPerUnit + 0.3f},
                             .color = {232, 86, 74, 255},
                             .layer = style::layer::Panel,
                             .order = 0,
                             .cornerRadius = 0.42f})
            .setActive(false);
        // Within a button the orders are: red rim 0, face 1, shadow 2, text 3. The rim is larger
        // than the face by 0.3 in both directions, so only its edge shows.
        Label& l = b.addLabel();
        l.font = fonts::Bold;
        l.size = 1.0f;
        l.color = style::Ink;
        l.maxWidth = 3.5f;
        l.layer = style::layer::Panel;
        l.order = 3;
        // 11 * (i + 1) gives the names rez11, rez22 and rez33, the same as the generator's fields
        // that receive these shadows.
        GameObject& senka = build::label(world, {.name = "rez" + std::to_string(11 * (i + 1)),
                                                 .parent = &b,
                                                 .position = {0.04f, -0.05f, 0},
                                                 .size = 1.0f,
                                                 .color = style::withAlpha(style::Ink, 40),
                                                 .layer = style::layer::Panel,
                                                 .order = 2,
                                                 .font = fonts::Bold,
                                                 .maxWidth = 3.5f});
        p.dugmeta.push_back(&b);
        p.rez.push_back(b.label());
        p.rezSenka.push_back(senka.label());
    }
    return p;
}

}  // namespace

// References to components taken early on are still used at the end, after many more objects have
// been created, so the world has to keep objects and components at fixed addresses.
void buildBattleScene(World& world) {
    GameObject& oblaci = buildOblaci(world);

    // The battlefield: everything the camera shake moves.
    GameObject& kamera = world.create("KameraShake");
    // Battlefield objects are children of this one, so the shake's offset reaches them together,
    // while the HUD and panel, created outside it, stay still and readable.
    kamera.localPosition = {0, 0, 10};
    Animator& shake = kamera.addAnimator(shakeController());
    // The sprite and the wave controller share this material, so a change made through the
    // controller's PozadinaMat shows on the background.
    auto pozadina = std::make_shared<Material>();
    GameObject& slika = world.create("Pozadina", &kamera);
    Sprite& s = slika.addSprite();
    s.material = pozadina;
    // A little larger than the screen so the shake shows no edge, and lifted so the walk
    // line stays at y = 756 px where the feet are.
    constexpr float kMargin = 1.035f;
    // On a 16:9 screen the extra 3.5% leaves about 0.31 units spare on either side, more than the
    // shake's 0.25. A stronger shake needs a larger margin.
    s.size = {16.0f / 9.0f * 10.0f * kMargin, 10.0f * kMargin};
    // Enlarging about the centre moves the painted ground to kGround * 1.035; adding -kGround *
    // 0.035 brings it back to kGround.
    slika.localPosition = {0, -kGround * (kMargin - 1.0f), 0};
    s.layer = style::layer::Background;
    slika.add<LayerPozadina>();
    slika.add<ScreenBleed>().anchor = {0, kGround};

    // Both heroes are built whatever the player chose, and both stand on the same spot.
    GameObject& decko = figures::hero(
        world, {.name = "Decko", .parent = &kamera, .layer = style::layer::Figures}, true);
    GameObject& devojka = figures::hero(
        world, {.name = "Devojka", .parent = &kamera, .layer = style::layer::Figures}, false);
    for (GameObject* junak : {&decko, &devojka}) junak->add<LayerHeroes>();
    // Gives both the boy's height above the ground, since a hero's root is at the picture's centre
    // and not at the feet.
    for (GameObject* junak : {&decko, &devojka})
        junak->localPosition = {px(280, 0).x, kGround + figures::feetToCentre(world, "art/heroes/boy"), 0};
    // The girl's picture has its own height, so her y is corrected here. This has to stay after
    // the loop, which would overwrite it.
    devojka.localPosition.y = kGround + figures::feetToCentre(world, "art/heroes/girl");
    // The shot leaves the blaster's muzzle.
    GameObject& metak = build::picture(world, {.name = "Metak",
                                               .parent = &kamera,
                                               .position = {-5.45f, kGround + 1.05f, 0},
                                               .path = "art/fx/bullet",
                                               .layer = style::layer::Bullet,
                                               .scale = 0.55f});
    // One bullet object serves the battle; it waits hidden at the muzzle.
    metak.setActive(false);

    GameObject& talas = world.create("EnemiesKontroler", &kamera);
    auto& enemies = talas.add<EnemiesSkripta>();
    // Three stores of 48 make 144 enemies, all created up front so that none has to be built
    // during a wave.
    enemies.HolderEnemies1 = &buildStore(world, kamera, 1);
    enemies.HolderEnemies2 = &buildStore(world, kamera, 2);
    enemies.HolderEnemies3 = &buildStore(world, kamera, 3);
    enemies.GlavniNeprijatelji = buildBosses(world, kamera);
    // The controller is switched off here because most of its fields are filled only near the end
    // of this function.
    talas.setActive(false);

    // A stored player value of 1 means the boy; any other value gives the girl's marker.
    Hud hud = buildHud(world, prefs::readInt(world.prefs(), keys::Igrac, world.log()) == 1);
    BattleScreens screens = buildBattleScreens(world, oblaci);
    buildBattleTexts(world, *hud.nivoBroj);

    GameObject& generator = world.create("GeneratorJednacine");
    auto& jednacine = generator.add<GeneratorJednacine>();
    buildEquationObjects(world, generator);
    Panel panel = buildPanel(world, generator);
    // Switched off with the answer panel beneath it, since the panel is the generator's child. The
    // generator's references are set later.
    generator.setActive(false);

    // The vignette darkens the battle behind every dialog and keeps taps off what is under it;
    // big enough for the tallest screen (a phone held upright shows 29 units of height).
    constexpr Vec2 kVeil{60, 60};
    GameObject& vinjeta = build::shape(world, {.name = "Zatamni",
                                               .parent = nullptr,
                                               .position = {0, 0, -2},
                                               .size = kVeil,
                                               .color = style::withAlpha(style::Ink, 90),
                                               .kind = Sprite::Shape::Rectangle,
                                               .layer = style::layer::Vignette});
    // The touch area is as large as the veil, so no gap at the edges lets a tap through.
    vinjeta.addTouchTarget(kVeil);
    GameObject& rub = build::picture(world, {.name = "Rub",
                                             .parent = &vinjeta,
                                             .path = "art/fx/vignette",
                                             .layer = style::layer::Vignette,
                                             .order = 1});
    rub.sprite()->size = {19.6f, 11.0f};
    rub.add<ScreenBleed>().stretch = true;
    vinjeta.setActive(false);

    // On a keyboard: 1 to 3 (or the number pad's) answer left to right, P or Pause pauses,
    // and again resumes (the pause button is under the veil then, the resume button on top).
    world.create("Tastatura").add<KeyboardTaps>().Bindings = {
        {{"1", "Keypad 1"}, names::AnswerButtons[0]},
        {{"2", "Keypad 2"}, names::AnswerButtons[1]},
        {{"3", "Keypad 3"}, names::AnswerButtons[2]},
        {{"P", "Pause"}, "PauzaDugme"},
        {{"P", "Pause"}, "ResumeDugme"},
        {{"R"}, names::ZvucnikDugme}};

    GameObject& citac = world.create(names::CitacPitanja);
    auto& citanje = citac.add<CitacPitanja>();
    // The same buttons, in the same order, go to the equation generator below.
    citanje.DugmetaOdgovori = panel.dugmeta;
    citanje.Zvucnik = panel.zvucnik;
    // Found by name, so whatever creates "Fokus" has to run before this line.
    citanje.Fokus = world.find("Fokus");

    GameObject& muzika = world.create("PozadinskaGlavnaScena");
    AudioSource& izvor = muzika.addAudio();
    izvor.clip = world.resources().acquire("sounds/music/battle");
    izvor.music = true;
    izvor.loop = true;
    izvor.playOnEnable = true;

    // From here on nothing new is laid out except the gameplay controller; the parts built above
    // are handed to the components that drive them.
    enemies.Decko = &decko;
    enemies.Devojka = &devojka;
    enemies.PozadinaMat = pozadina;
    enemies.KameraShake = &shake;
    enemies.Metak = &metak;
    enemies.SpecialInfo = screens.opis;
    enemies.NivoBroj = hud.nivoBroj;
    enemies.TekstNivo = hud.nivoBroj->label();
    // The continue and failed screens go to the gameplay controller as well, so both controllers
    // act on the same two objects.
    enemies.ContinueEkran = screens.continueEkran;
    enemies.FailedEkran = screens.failed;
    enemies.Progress = hud.progress;
    enemies.Bar = hud.bar;
    enemies.Counter = hud.counter;
    // Both lookups are used without a check: the clock has to keep a child with exactly this name,
    // and that child a label.
    enemies.CounterText = hud.counter->child("CounterText")->label();

    GameObject& kontroler = world.create("GameplayKontroler");
    auto& gameplay = kontroler.add<GamePlayKontroler>();
    gameplay.GamePlayEkran = hud.ekran;
    // The gameplay controller gets the objects that were switched off above, not their components,
    // so it can turn each whole group on.
    gameplay.Matematika = &generator;
    gameplay.Neprijatelji = &talas;
    gameplay.PobedioEkran = screens.cleared;
    gameplay.IzgubioEkran = screens.failed;
    gameplay.Zatamni = vinjeta.ref();
    gameplay.ContinueEkran = screens.continueEkran;

    jednacine.Jednacina = panel.jednacina;
    jednacine.jed2 = panel.jed2;
    // Rez1 to Rez3, their shadows, DugmetaOdgovori and Dugmici all follow the panel's
    // left-to-right order. Reordering one alone would pair an answer's text with the wrong button.
    jednacine.Rez1 = panel.rez[0];
    jednacine.Rez2 = panel.rez[1];
    jednacine.Rez3 = panel.rez[2];
    jednacine.rez11 = panel.rezSenka[0];
    jednacine.rez22 = panel.rezSenka[1];
    jednacine.rez33 = panel.rezSenka[2];
    jednacine.DugmetaOdgovori = panel.dugmeta;
    // The touch areas come from makeButton's work on the panel, so the panel has to be complete
    // before this loop.
    for (GameObject* b : panel.dugmeta) jednacine.Dugmici.push_back(b->touchTarget());
    jednacine.MatAnimator = panel.animator;
    jednacine.ZvezdiceHud = hud.zvezde;
    jednacine.Neprijatelji = &enemies;
    jednacine.PauzaEkran = screens.pauza;
    // Used without a check, so the pause screen has to carry this component by the time
    // buildBattleScreens returns.
    auto* pauza = screens.pauza->get<PauzaEkranSkripta>();
    pauza->MirujuUPauzi = {decko.animator(), devojka.animator()};
    pauza->SatIgre = hud.counter;
    // Copied from the wave controller's field, so it has to come after that field is set.
    pauza->SatIgreTekst = enemies.CounterText;
    // Despite the field names, these two take the heroes' objects and not their animators.
    jednacine.LikAnim = &decko;
    jednacine.Lik2Anim = &devojka;
}

}  // namespace zb::scenes
