#include "scenes/BattleScene.hpp"

#include <string>
#include <vector>

#include "battle/EnemiesSkripta.hpp"
#include "battle/GamePlayKontroler.hpp"
#include "battle/NeprijateljDinosaurus.hpp"
#include "battle/NeprijateljPecinac.hpp"
#include "engine/Resources.hpp"
#include "equations/EquationObjects.hpp"
#include "equations/GeneratorJednacine.hpp"
#include "menus/PlaceholderMeni.hpp"
#include "menus/UcitajSta.hpp"
#include "scenes/BattleFigures.hpp"
#include "scenes/BattleScreens.hpp"
#include "scenes/Build.hpp"
#include "scenes/Oblaci.hpp"

namespace zb::scenes {

namespace {

using build::Palette;
constexpr const char* kBold = "fonts/ZbirkoSans-Bold.ttf";
constexpr float kGround = -0.3f;      // where feet stand
constexpr int kEnemiesPerStore = 48;  // every store can fill the largest wave (45) alone
constexpr int kBosses = 12;

// One enemy as the scene sets it up; what is not given starts as the behaviour gives it.
struct EnemyDef {
    std::string name;
    bool pecinac = false;  // a caveman; its name carries "Pracovek"
    int Health = 1;
    bool Dino = true;  // runs the roar cycle
    float DuzinaKoraka = 1.7f;
    float scale = 1.0f;
    figures::DinoLook dino;
    figures::CavemanLook caveman;
};

// The enemy object carries the behaviour; its first child is the visual with the controller.
GameObject& buildEnemy(World& world, GameObject& store, const EnemyDef& def) {
    GameObject& enemy = world.create(def.name, &store);
    enemy.localPosition = {0, kGround + 0.9f * def.scale,
                           0};  // the figures' feet are 0.9 below their centre
    enemy.localScale = {def.scale, def.scale, 1};
    Neprijatelj* behaviour = nullptr;
    if (def.pecinac) {
        figures::caveman(world, "Izgled", &enemy, def.caveman, layers::Figures,
                         figures::enemyController());
        behaviour = &enemy.add<NeprijateljPecinac>();
    } else {
        figures::dinosaur(world, "Izgled", &enemy, def.dino, layers::Figures,
                          figures::enemyController());
        auto& dino = enemy.add<NeprijateljDinosaurus>();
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
    GameObject& efekat = figures::hitBurst(world, "Efekat", &enemy, layers::Figures);
    efekat.setActive(false);
    behaviour->Efekat = &efekat;
    behaviour->Health = def.Health;
    behaviour->Dino = def.Dino;
    behaviour->DuzinaKoraka = def.DuzinaKoraka;
    enemy.setActive(false);
    return enemy;
}

// A store of inactive enemies: dinosaurs that take one or two hits, and cavemen.
GameObject& buildStore(World& world, GameObject& parent, int number) {
    GameObject& store = world.create("HolderEnemies" + std::to_string(number), &parent);
    const Color bodies[] = {
        {120, 200, 90, 255}, {90, 185, 200, 255}, {240, 190, 70, 255}, {150, 200, 120, 255}};
    const Color tunics[] = {{190, 120, 60, 255}, {160, 150, 80, 255}, {200, 100, 80, 255}};
    for (int i = 0; i < kEnemiesPerStore; ++i) {
        EnemyDef def;
        def.DuzinaKoraka = 1.4f + 0.2f * static_cast<float>((i + number) % 5);
        if (i % 3 == 2) {
            def.pecinac = true;
            def.Dino = false;
            def.name = "Pracovek" + std::to_string(number) + "_" + std::to_string(i);
            def.caveman.tunic = tunics[(i / 3 + number) % 3];
        } else {
            def.name = "Dinosaurus" + std::to_string(number) + "_" + std::to_string(i);
            def.dino.body = bodies[(i + number) % 4];
            if (i % 5 == 1) {
                // Tougher ones wear a red crest.
                def.Health = 2;
                def.dino.body = {235, 130, 80, 255};
                def.dino.spikes = {200, 50, 60, 255};
                def.dino.spikeCount = 5;
            }
        }
        buildEnemy(world, store, def);
    }
    return store;
}

std::vector<GameObject*> buildBosses(World& world, GameObject& parent) {
    std::vector<GameObject*> bosses;
    for (int k = 0; k < kBosses; ++k) {
        EnemyDef def;
        def.name = "GlavniNeprijatelj" + std::to_string(k + 1);
        def.Health = 2 + (k + 1) / 2;  // tougher with every boss
        def.scale = 1.6f;
        def.DuzinaKoraka = 2.2f;
        def.dino = figures::bossLook(k + 1);
        bosses.push_back(&buildEnemy(world, parent, def));
    }
    return bosses;
}

std::shared_ptr<const AnimatorController> shakeController() {
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        Clip miruje;
        miruje.name = "Miruje";
        miruje.loop = true;
        Clip tresi;
        tresi.name = "Tresi";
        tresi.duration = 0.6f;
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

std::shared_ptr<const AnimatorController> panelController() {
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        auto state = [](const char* name, float duration, std::vector<Clip::Key> keys, bool loop) {
            Clip clip;
            clip.name = name;
            clip.duration = duration;
            clip.loop = loop;
            clip.track(Clip::Channel::OffsetY, std::move(keys));
            return AnimatorController::State{name, clip};
        };
        constexpr float kDown = -6.0f;
        c->states = {state("Dole", 1, {{0, kDown}}, true),
                     state("Dize", 0.25f, {{0, kDown}, {0.25f, 0}}, false),
                     state("Gore", 1, {{0, 0}}, true),
                     state("Spusta", 0.25f, {{0, 0}, {0.25f, kDown}}, false)};
        c->transitions = {{"Dole", "Dize", "Gore", true},    {"Dize", "Spusta", "Gore", false},
                          {"Gore", "Spusta", "Gore", false}, {"Spusta", "Dize", "Gore", true},
                          {"Dize", "Gore", "", true},        {"Spusta", "Dole", "", true}};
        return c;
    }();
    return controller;
}

Clip tacanOdgovor() {
    Clip clip;
    clip.name = "TacanOdgovor";
    clip.duration = 0.7f;
    clip.glowColor = {120, 255, 150, 255};
    clip.track(Clip::Channel::Glow, {{0, 0}, {0.12f, 0.85f}, {0.55f, 0.85f}, {0.7f, 0}});
    clip.track(Clip::Channel::Scale, {{0, 1}, {0.15f, 1.1f}, {0.7f, 1}});
    return clip;
}

GameObject& pill(World& world, const std::string& name, GameObject* parent, Vec3 at, Vec2 size) {
    GameObject& o = build::shape(world, name, parent, at, size, {255, 255, 255, 215},
                                 Sprite::Shape::RoundedRectangle, layers::Hud, size.y / 2);
    o.sprite()->outlineColor = {90, 110, 160, 255};
    o.sprite()->outlineWidth = 0.06f;
    return o;
}

struct Hud {
    GameObject* ekran;
    GameObject* nivoBroj;
    GameObject* bar;
    GameObject* progress;
    GameObject* counter;
    std::vector<GameObject*> zvezde;
};

Hud buildHud(World& world) {
    Hud h;
    GameObject& ekran = world.create("GamePlayEkran");
    h.ekran = &ekran;

    GameObject& nivo = world.create("NivoBroj", &ekran);
    nivo.localPosition = {-6.6f, 4.3f, 0};
    pill(world, "NivoPozadina", &nivo, {0, 0, 0}, {3.8f, 1.0f});
    Label& caption = nivo.addLabel();
    caption.text = "Level";
    caption.size = 0.62f;
    caption.font = kBold;
    caption.color = Palette::ink;
    caption.layer = layers::Hud;
    caption.order = 2;
    nivo.setActive(false);
    h.nivoBroj = &nivo;

    GameObject& bar = pill(world, "Bar", &ekran, {-0.6f, 4.3f, 0}, {5.6f, 0.5f});
    GameObject& put =
        build::shape(world, "BarPut", &bar, {0, 0, 0}, {4.9f, 0.18f}, {170, 215, 120, 255},
                     Sprite::Shape::RoundedRectangle, layers::Hud, 0.09f);
    put.sprite()->order = 1;
    figures::star(world, "BarCilj", &bar, {2.75f, 0, 0}, 0.8f, false, layers::Hud);
    GameObject& progress = build::shape(world, "Progress", &bar, {-2.34f, 0, 0}, {0.62f, 0.62f},
                                        Palette::orange, Sprite::Shape::Ellipse, layers::Hud);
    progress.sprite()->order = 3;
    progress.sprite()->outlineColor = Palette::white;
    progress.sprite()->outlineWidth = 0.07f;
    h.bar = &bar;
    h.progress = &progress;

    GameObject& counter = world.create("Counter", &ekran);
    counter.localPosition = {0, 4.3f, 0};
    pill(world, "CounterPozadina", &counter, {0, 0, 0}, {4.2f, 1.05f});
    GameObject& counterText = build::label(world, "CounterText", &counter, {0, 0, 0}, "00:00:00",
                                           0.72f, Palette::ink, layers::Hud);
    counterText.label()->font = kBold;
    counterText.label()->order = 2;
    counter.setActive(false);
    h.counter = &counter;

    for (int i = 0; i < 3; ++i) {
        Vec3 at{3.9f + 1.15f * static_cast<float>(i), 4.3f, 0};
        figures::star(world, "ZvezdaHudMesto", &ekran, at, 1.0f, true, layers::Hud);
        GameObject& z = figures::star(world, "ZvezdaHud" + std::to_string(i + 1), &ekran, at, 1.0f,
                                      false, layers::Hud + 1);
        z.setActive(false);
        h.zvezde.push_back(&z);
    }

    GameObject& pauza = build::button(world, "PauzaDugme", &ekran, {8.0f, 4.25f, 0}, {1.3f, 1.3f},
                                      "", Palette::blue, layers::Hud);
    for (float x : {-0.2f, 0.2f})
        build::shape(world, "PauzaCrta", &pauza, {x, 0, 0}, {0.2f, 0.65f}, Palette::white,
                     Sprite::Shape::RoundedRectangle, layers::Hud, 0.08f)
            .sprite()
            ->order = 1;
    return h;
}

// The answer panel's visual: the card, the equation and three big answer buttons.
struct Panel {
    Animator* animator;
    Label* jednacina;
    Label* jed2;
    std::vector<GameObject*> dugmeta;
    std::vector<Label*> rez;
    std::vector<Label*> rezSenka;
};

Panel buildPanel(World& world, GameObject& generator) {
    Panel p;
    GameObject& panel = world.create("MatPanel", &generator);
    p.animator = &panel.addAnimator(panelController());
    GameObject& face =
        build::shape(world, "PanelPozadina", &panel, {0, -2.8f, 0}, {17.0f, 4.1f}, Palette::cream,
                     Sprite::Shape::RoundedRectangle, layers::Panel, 0.6f);
    face.sprite()->outlineColor = Palette::blue;
    face.sprite()->outlineWidth = 0.12f;

    auto equation = [&](const char* name, Vec3 at, Color color, int order) {
        GameObject& o = build::label(world, name, &panel, at, "", 1.1f, color, layers::Panel);
        o.label()->font = kBold;
        o.label()->order = order;
        return o.label();
    };
    p.jed2 = equation("jed2", {0.05f, -1.64f, 0}, {0, 0, 0, 45}, 1);
    p.jednacina = equation("Jednacina", {0, -1.58f, 0}, Palette::ink, 2);

    const char* names[3] = {"DugmeLevo", "DugmeSredina", "DugmeDesno"};
    const Color faces[3] = {Palette::blue, Palette::green, Palette::orange};
    for (int i = 0; i < 3; ++i) {
        GameObject& b = build::button(world, names[i], &panel,
                                      {-5.45f + 5.45f * static_cast<float>(i), -3.62f, 0},
                                      {5.0f, 2.1f}, "", faces[i], layers::Panel);
        b.animation()->add(tacanOdgovor());
        b.label()->font = kBold;
        b.label()->size = 1.0f;
        b.label()->maxWidth = 4.7f;
        b.label()->order = 3;
        GameObject& senka =
            build::label(world, std::string("rez") + std::to_string(11 * (i + 1)), &b,
                         {0.05f, -0.07f, 0}, "", 1.0f, {0, 0, 0, 60}, layers::Panel);
        senka.label()->font = kBold;
        senka.label()->maxWidth = 4.7f;
        senka.label()->order = 2;
        p.dugmeta.push_back(&b);
        p.rez.push_back(b.label());
        p.rezSenka.push_back(senka.label());
    }
    return p;
}

}  // namespace

void buildBattle(World& world) {
    GameObject& oblaci = buildOblaci(world);

    // The battlefield: everything the camera shake moves.
    GameObject& kamera = world.create("KameraShake");
    kamera.localPosition = {0, 0, 10};
    Animator& shake = kamera.addAnimator(shakeController());
    auto pozadina = std::make_shared<Material>();
    GameObject& slika = world.create("Pozadina", &kamera);
    Sprite& s = slika.addSprite();
    s.material = pozadina;
    s.size = {19.6f, 11.0f};
    s.layer = layers::Background;

    GameObject& decko = figures::hero(world, "Decko", &kamera, true, layers::Figures);
    GameObject& devojka = figures::hero(world, "Devojka", &kamera, false, layers::Figures);
    for (GameObject* junak : {&decko, &devojka}) {
        junak->localPosition = {-7.0f, kGround + 1.1f, 0};
        junak->localScale = {1.05f, 1.05f, 1};
    }
    GameObject& metak =
        build::shape(world, "Metak", &kamera, {-5.9f, kGround + 0.95f, 0}, {0.55f, 0.32f},
                     {255, 235, 90, 255}, Sprite::Shape::Ellipse, layers::Bullet);
    metak.sprite()->outlineColor = Palette::orange;
    metak.sprite()->outlineWidth = 0.07f;
    metak.setActive(false);

    GameObject& talas = world.create("EnemiesKontroler", &kamera);
    auto& enemies = talas.add<EnemiesSkripta>();
    enemies.HolderEnemies1 = &buildStore(world, kamera, 1);
    enemies.HolderEnemies2 = &buildStore(world, kamera, 2);
    enemies.HolderEnemies3 = &buildStore(world, kamera, 3);
    enemies.GlavniNeprijatelji = buildBosses(world, kamera);
    talas.setActive(false);

    Hud hud = buildHud(world);
    BattleScreens screens = buildBattleScreens(world, oblaci);

    GameObject& generator = world.create("GeneratorJednacine");
    auto& jednacine = generator.add<GeneratorJednacine>();
    buildEquationObjects(world, generator);
    Panel panel = buildPanel(world, generator);
    generator.setActive(false);

    // The vignette darkens the battle behind every dialog and keeps taps off what is under it.
    GameObject& vinjeta =
        build::shape(world, "Zatamni", nullptr, {0, 0, -2}, {40, 24}, {20, 20, 50, 130},
                     Sprite::Shape::Rectangle, layers::Vignette);
    vinjeta.addTouchTarget({40, 24});
    vinjeta.setActive(false);

    GameObject& muzika = world.create("PozadinskaGlavnaScena");
    AudioSource& izvor = muzika.addAudio();
    izvor.clip = world.resources().acquire("sounds/music/battle");
    izvor.music = true;
    izvor.loop = true;
    izvor.playOnEnable = true;

    enemies.Decko = &decko;
    enemies.Devojka = &devojka;
    enemies.PozadinaMat = pozadina;
    enemies.KameraShake = &shake;
    enemies.Metak = &metak;
    enemies.SpecialInfo = screens.opis;
    enemies.NivoBroj = hud.nivoBroj;
    enemies.TekstNivo = hud.nivoBroj->label();
    enemies.ContinueEkran = screens.continueEkran;
    enemies.FailedEkran = screens.failed;
    enemies.Progress = hud.progress;
    enemies.Bar = hud.bar;
    enemies.Counter = hud.counter;
    enemies.CounterText = hud.counter->child("CounterText")->label();

    GameObject& kontroler = world.create("GameplayKontroler");
    auto& gameplay = kontroler.add<GamePlayKontroler>();
    gameplay.GamePlayEkran = hud.ekran;
    gameplay.Matematika = &generator;
    gameplay.Neprijatelji = &talas;
    gameplay.PobedioEkran = screens.cleared;
    gameplay.IzgubioEkran = screens.failed;
    gameplay.Zatamni = vinjeta.ref();
    gameplay.ContinueEkran = screens.continueEkran;

    jednacine.Jednacina = panel.jednacina;
    jednacine.jed2 = panel.jed2;
    jednacine.Rez1 = panel.rez[0];
    jednacine.Rez2 = panel.rez[1];
    jednacine.Rez3 = panel.rez[2];
    jednacine.rez11 = panel.rezSenka[0];
    jednacine.rez22 = panel.rezSenka[1];
    jednacine.rez33 = panel.rezSenka[2];
    jednacine.DugmetaOdgovori = panel.dugmeta;
    for (GameObject* b : panel.dugmeta) jednacine.Dugmici.push_back(b->touchTarget());
    jednacine.MatAnimator = panel.animator;
    jednacine.ZvezdiceHud = hud.zvezde;
    jednacine.Neprijatelji = &enemies;
    jednacine.PauzaEkran = screens.pauza;
    jednacine.LikAnim = &decko;
    jednacine.Lik2Anim = &devojka;
}

void buildIntermediate(World& world) {
    build::shape(world, "Nebo", nullptr, {0, 0, 20}, {40, 24}, {205, 232, 250, 255},
                 Sprite::Shape::Rectangle, -100);
    world.create("UcitajSta").add<UcitajSta>();
}

void buildMenuPlaceholder(World& world) {
    GameObject& oblaci = buildOblaci(world);
    build::shape(world, "Nebo", nullptr, {0, 0, 20}, {40, 24}, Palette::sky,
                 Sprite::Shape::Rectangle, -100);
    build::shape(world, "Trava", nullptr, {0, -4.2f, 20}, {40, 3.6f}, Palette::grass,
                 Sprite::Shape::Rectangle, -99);
    GameObject& screen = world.create("PrivremeniMeni");
    build::label(world, "StatusTekst", &screen, {0, 2.2f, 0},
                 "The menu and the level map are on their way.", 0.7f, Palette::ink, 5);
    build::label(world, "StatusTekst2", &screen, {0, 1.2f, 0},
                 "Until then, the battle goes on here.", 0.6f, Palette::ink, 5);
    build::button(world, "PlayDugme", &screen, {0, -1.2f, 0}, {5, 1.8f}, "Play", Palette::green)
        .label()
        ->font = kBold;
    screen.add<PlaceholderMeni>().Oblaci = &oblaci;
}

}  // namespace zb::scenes
