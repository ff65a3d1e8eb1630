#include <memory>

#include "engine/Animator.hpp"
#include "engine/Label.hpp"
#include "menus/HeroesEkranSkripta.hpp"
#include "presentation/LayerHeroes.hpp"
#include "presentation/ScreenBleed.hpp"
#include "presentation/ScreenEdge.hpp"
#include "scenes/Build.hpp"
#include "scenes/Look.hpp"
#include "scenes/MenuScreens.hpp"
#include "scenes/ScreenTexts.hpp"

namespace zb::scenes {

namespace {

using style::ButtonFace;
constexpr Color kSun{255, 210, 63, 255};
constexpr float kHeroScale = 1.35f;
constexpr float kGround = -2.6f;  // where the heroes stand, a little below the meadow's path
// The description's middle on the raised panel: clear of the name strip above it, and of the
// panel's bottom rim with five lines.
constexpr Vec3 kOpisAt{1.55f, -0.35f, 0};

// The description panel rises from the bottom edge while "IdiGore" holds. Lowered, its top strip
// stays in view: the name of the hero it last showed and the button that chooses that hero.
std::shared_ptr<const AnimatorController> panelController() {
    // Lowered, only the top strip shows: the name and the whole choose button, while the
    // description (five lines at most) lies wholly below the bottom edge.
    static const auto controller = build::risingPanel("IdiGore", -5.55f, 0.3f, 0.25f);
    return controller;
}

// A hero on the board: names, picture and place.
struct HeroDef {
    const char* name;
    const char* frameName;
    const char* art;
    float x;
};

// A hero standing on the meadow, its frame behind it (with a star: the chosen one).
GameObject& hero(World& world, GameObject& screen, const HeroDef& def, GameObject*& frame) {
    const char* name = def.name;
    const char* frameName = def.frameName;
    const char* art = def.art;
    float x = def.x;
    Vec2 size = build::pictureSize(world, art);
    size = {size.x * kHeroScale, size.y * kHeroScale};
    Vec3 at{x, kGround + size.y / 2, 0};
    GameObject& okvir = build::shape(world, {.name = frameName,
                                             .parent = &screen,
                                             .position = {x, at.y + 0.05f, 0.5f},
                                             .size = {size.x + 1.0f, size.y + 0.7f},
                                             .color = {255, 246, 224, 200},
                                             .kind = Sprite::Shape::RoundedRectangle,
                                             .layer = style::layer::Board,
                                             .cornerRadius = 0.6f,
                                             .outlineColor = kSun,
                                             .outlineWidth = 0.16f});
    build::picture(world, {.name = "Zvezda",
                           .parent = &okvir,
                           .position = {size.x / 2 + 0.3f, size.y / 2 + 0.15f, 0},
                           .path = "art/ui/star-full",
                           .layer = style::layer::Board,
                           .order = 1,
                           .scale = 0.8f});
    frame = &okvir;
    GameObject& h = build::picture(world, {.name = name,
                                           .parent = &screen,
                                           .position = at,
                                           .path = art,
                                           .layer = style::layer::Board,
                                           .scale = kHeroScale});
    h.addTouchTarget(size);
    h.add<LayerHeroes>().Sloj = style::layer::HeroPictures;
    return h;
}

// A text with its shadow drawn just behind it, as the language files fill both.
std::pair<Label*, Label*> shadowed(World& world, GameObject& parent, const char* name, Vec3 at,
                                   float size, float maxWidth, bool bold, int order) {
    GameObject& iza = build::label(world, {.name = std::string(name) + "iza",
                                           .parent = &parent,
                                           .position = {at.x + 0.04f, at.y - 0.05f, at.z},
                                           .text = "",
                                           .size = size,
                                           .color = style::White,
                                           .layer = style::layer::BoardPanel});
    GameObject& front = build::label(world, {.name = name,
                                             .parent = &parent,
                                             .position = at,
                                             .text = "",
                                             .size = size,
                                             .color = style::Ink,
                                             .layer = style::layer::BoardPanel});
    for (GameObject* o : {&iza, &front}) {
        o->label()->maxWidth = maxWidth;
        if (bold) o->label()->font = look::kBold;
    }
    iza.label()->color.a = 160;
    iza.label()->order = order;
    front.label()->order = order + 1;
    return {front.label(), iza.label()};
}

}  // namespace

// Menu state 3.
GameObject& buildHeroesScreen(World& world, const MenuParts& parts) {
    const texts::Engleski en(world);
    GameObject& screen = world.create("HeroesEkran");
    screen.localPosition = {0, 0, -2};
    HeroesEkranSkripta& skripta = screen.add<HeroesEkranSkripta>();
    skripta.KontrolaMenijaGame = &parts.kontrola;

    GameObject& band = build::picture(world, {.name = "Traka",
                                              .parent = &screen,
                                              .position = {0, 4.05f, 0},
                                              .path = "art/ui/level-caption",
                                              .layer = style::layer::Board});
    band.sprite()->size = {8.4f, 8.4f * 212.0f / 960.0f};
    build::label(world, {.name = "Naslov",
                         .parent = &screen,
                         .position = {0, 4.15f, 0},
                         .text = en[texts::Junaci],
                         .size = 0.7f,
                         .layer = style::layer::Board,
                         .order = 3,
                         .font = look::kBold});
    hero(world, screen, {"Decko", "OkvirDecko", "art/heroes/boy", -3.4f}, skripta.OkvirDecko);
    hero(world, screen, {"Devojka", "OkvirDevojka", "art/heroes/girl", 3.4f}, skripta.OkvirDevojka);

    // Above the veil of the raised panel and nearer than it: Back leaves from either state.
    look::iconButton(world, {.name = "BackDugme",
                             .parent = &screen,
                             .position = {-6.75f, 4.2f, -1.5f},
                             .size = {3.8f, 1.25f},
                             .text = en[texts::Nazad],
                             .face = ButtonFace::Orange,
                             .icon = "art/ui/home",
                             .layer = style::layer::BoardDialog,
                             .layout = look::IconLayout::Left})
        .add<ScreenEdge>()
        .vertical = 1;

    // Behind the raised panel: the meadow dimmed, however tall the screen; a touch on it lowers
    // the panel.
    GameObject& ostalo = build::shape(world, {.name = "Ostalo",
                                              .parent = &screen,
                                              .position = {0, 0, -1},
                                              .size = {40, 12},
                                              .color = {59, 44, 74, 120},
                                              .kind = Sprite::Shape::Rectangle,
                                              .layer = style::layer::BoardPanel});
    ostalo.addTouchTarget({40, 12});
    ostalo.add<ScreenBleed>().stretch = true;
    ostalo.setActive(false);
    skripta.Ostalo = &ostalo;

    GameObject& panel = look::card(world, {.name = "OpisPanel",
                                           .parent = &screen,
                                           .position = {0, 0, -2},
                                           .size = {13.0f, 7.0f},
                                           .title = "",
                                           .layer = style::layer::BoardPanel,
                                           .ribbon = 0.6f,
                                           .fitTitle = true});
    panel.localPosition = {0, -1.3f, -2};
    // Lowered, it hides below the bottom edge, however tall the screen.
    panel.add<ScreenEdge>().vertical = -1;
    skripta.OpisAnimator = &panel.addAnimator(panelController());
    GameObject& naslov = *panel.child("Naslov");
    naslov.label()->visible = false;  // the hero's name takes the ribbon
    Sprite& ribbon = *panel.child("Traka")->sprite();
    ribbon.size = {5.6f, 5.6f * 212.0f / 960.0f};
    auto [ime, imeIza] = shadowed(world, panel, "Ime1", naslov.localPosition, 0.74f, 4.8f, true, 4);
    skripta.Ime1 = ime;
    skripta.Ime1iza = imeIza;
    auto [opis, opisIza] = shadowed(world, panel, "OpisLikaTekst", kOpisAt, 0.5f, 8.2f, false, 4);
    skripta.OpisLikaTekst = opis;
    skripta.OpisLikaTekstiza = opisIza;
    // The hero the panel tells about, at its left, above the button that lowers the panel.
    auto portrait = [&](const char* name, const char* art) {
        Vec2 box = build::pictureSize(world, art);
        GameObject& p = build::picture(world, {.name = name,
                                               .parent = &panel,
                                               .position = {-4.25f, 0.2f, 0},
                                               .path = art,
                                               .layer = style::layer::BoardPanel,
                                               .order = 3,
                                               .scale = 2.9f / box.y});
        return &p;
    };
    skripta.SlikaDecko = portrait("SlikaDecko", "art/heroes/boy");
    skripta.SlikaDevojka = portrait("SlikaDevojka", "art/heroes/girl");
    build::button(world, {.name = "ChooseDugme",
                          .parent = &panel,
                          .position = {4.75f, 2.75f, 0},
                          .size = {3.3f, 1.25f},
                          .text = en[texts::Izaberi],
                          .face = ButtonFace::Green,
                          .layer = style::layer::BoardPanel,
                          .order = 3,
                          .font = look::kBold});
    build::button(world, {.name = "BackDialogDugme",
                          .parent = &panel,
                          .position = {-4.25f, -2.2f, 0},
                          .size = {3.0f, 1.15f},
                          .text = en[texts::Nazad],
                          .face = ButtonFace::Orange,
                          .layer = style::layer::BoardPanel,
                          .order = 3,
                          .font = look::kBold});
    // The second copies the language files fill; this layout shows the first set only.
    GameObject& drugi = world.create("Opis2", &panel);
    auto [opis2, opis2Iza] =
        shadowed(world, drugi, "OpisLikaTekst2", kOpisAt, 0.5f, 8.2f, false, 4);
    auto [ime2, ime2Iza] =
        shadowed(world, drugi, "Ime2", naslov.localPosition, 0.74f, 4.8f, true, 4);
    skripta.OpisLikaTekst2 = opis2;
    skripta.OpisLikaTekst2iza = opis2Iza;
    skripta.Ime2 = ime2;
    skripta.Ime2iza = ime2Iza;
    drugi.setActive(false);

    screen.setActive(false);
    return screen;
}

}  // namespace zb::scenes
