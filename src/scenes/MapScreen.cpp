#include <cmath>
#include <memory>
#include <tuple>

#include "engine/Animator.hpp"
#include "engine/GameObject.hpp"
#include "foundation/Fonts.hpp"
#include "foundation/PrefKeys.hpp"
#include "presentation/ScreenBleed.hpp"
#include "presentation/ScreenEdge.hpp"
#include "progress/MapaSve.hpp"
#include "progress/PodesiLevel.hpp"
#include "scenes/Build.hpp"
#include "scenes/MenuScreens.hpp"
#include "scenes/MenuTexts.hpp"

namespace zb::scenes {

namespace {

using style::ButtonFace;
using style::Ink;

constexpr float kSvet = 1106.0f / build::kPixelsPerUnit;  // one world's stretch of the map
constexpr int kSvetova = 6;
constexpr int kNivoaPoSvetu = 10;
constexpr Color kDim = style::withAlpha(style::Ink, 110);
constexpr float kStarScale = 0.36f;
// Back to front; all below the screen's own buttons.
constexpr int kLandLayer = -40, kGlowLayer = -36, kPedestalLayer = -34, kLevelLayer = -32,
              kDimLayer = -31, kNumberLayer = -30, kStarLayer = -29, kLockLayer = -28;

// Levels wind up and down along the map in one even stride, in the order of the battles'
// backgrounds: middle, high, middle, low. The stride keeps two levels of the middle row (a boss
// and its neighbour included) apart, the rise keeps one level's pedestal clear of the next one's
// crown, and the first and last levels stay whole inside the map's scroll limits.
constexpr float kPrviX = 0.95f;     // level 1, ordinary
constexpr float kZadnjiX = 60.25f;  // level 60, a boss on its wide pedestal
constexpr float kKorakX = (kZadnjiX - kPrviX) / (kSvetova * kNivoaPoSvetu - 1);
constexpr float kSredinaY = 0.25f;
constexpr float kUspon = 2.2f;
constexpr float kButtonScale = 0.9f;
constexpr float kTezinaSirina = 3.9f;  // the tier's name in the corner

Vec3 mestoNivoa(int nivo) {
    float x = kPrviX + kKorakX * static_cast<float>(nivo - 1);
    float y = kSredinaY + kUspon * std::sin(static_cast<float>(nivo - 1) * 1.5707964f);
    return {x, std::round(y * 100.0f) / 100.0f, 0};
}

std::shared_ptr<AnimatorController> pulseController() {
    auto c = std::make_shared<AnimatorController>();
    Clip sija;
    sija.name = "Sija";
    sija.duration = 1.6f;
    sija.loop = true;
    sija.posesPerSecond = 12;  // a slow glow: a still map is drawn 12 times a second, not 60
    sija.track(Clip::Channel::Scale, {{0, 1.0f}, {0.8f, 1.14f}, {1.6f, 1.0f}});
    sija.track(Clip::Channel::Alpha, {{0, 0.75f}, {0.8f, 1.0f}, {1.6f, 0.75f}});
    c->states.push_back({"Sija", sija});
    return c;
}

// A locked level's "no": the button shakes its head from side to side, settling in under
// half a second. Sideways only: its parts turn each about their own centre, not as one.
Clip protresanje() {
    Clip c;
    c.name = PodesiLevel::kProtresi;
    c.duration = 0.45f;
    c.track(Clip::Channel::OffsetX,
            {{0, 0}, {0.06f, -0.2f}, {0.15f, 0.2f}, {0.24f, -0.15f}, {0.33f, 0.09f}, {0.45f, 0}});
    return c;
}

// And its padlock grows and wiggles about its shackle's middle meanwhile.
Clip klimanjeKatanca() {
    Clip c;
    c.name = PodesiLevel::kProtresi;
    c.duration = 0.45f;
    c.track(Clip::Channel::Scale, {{0, 1}, {0.1f, 1.45f}, {0.35f, 1.3f}, {0.45f, 1}});
    c.track(Clip::Channel::Rotation,
            {{0, 0}, {0.06f, 16}, {0.15f, -16}, {0.24f, 12}, {0.33f, -7}, {0.45f, 0}});
    return c;
}

// Stars sit in a smile along the button's lower rim, on its own pedestal, clear of the
// neighbours and of the number.
Vec3 mestoZvezde(int i, float rim) {
    const float dx[3] = {-0.42f, 0.0f, 0.42f};
    const float dy[3] = {0.0f, -0.1f, 0.0f};
    return {dx[i], rim + dy[i], 0};
}

GameObject& buildLevel(World& world, GameObject& holder, int nivo,
                       const std::shared_ptr<AnimatorController>& pulse) {
    const bool boss = PodesiLevel::VrstaNivoa(nivo) == PodesiLevel::Boss;
    const float radius = boss ? 0.85f : 0.67f;
    GameObject& level = world.create("Level" + std::to_string(nivo), &holder);
    level.localPosition = mestoNivoa(nivo);
    level.localScale = {kButtonScale, kButtonScale, 1};
    level.addTouchTarget({radius * 2, radius * 2});
    level.addAnimation().add(protresanje());
    PodesiLevel& look = level.add<PodesiLevel>();
    // Parts are named after their level, so a script can tell one button's look from another's.
    auto ime = [nivo](const std::string& part) { return "Nivo" + std::to_string(nivo) + part; };
    auto hidden = [](GameObject& o) {
        o.setActive(false);
        return &o;
    };

    look.Efekat = &build::picture(world, {.name = ime("Efekat"),
                                          .parent = &level,
                                          .path = "art/map/glow",
                                          .layer = kGlowLayer,
                                          .scale = boss ? 1.25f : 1.0f});
    look.Efekat->addAnimator(pulse);

    const float podY = -radius + 0.05f;
    const char* postolja[4][2] = {{"PostoljeZakljucano", "art/map/pedestal-locked"},
                                  {"PostoljeBoss", "art/map/pedestal-locked-boss"},
                                  {"PostoljePredjeno", "art/map/pedestal-cleared"},
                                  {"PostoljeSledeci", "art/map/pedestal-next"}};
    for (int k = 0; k < 4; ++k)
        look.Postolja[static_cast<size_t>(k)] =
            hidden(build::picture(world, {.name = ime(postolja[k][0]),
                                          .parent = &level,
                                          .position = {0, podY, 0},
                                          .path = postolja[k][1],
                                          .layer = kPedestalLayer}));
    // A locked level is dimmed and wears a padlock; both come with its pedestal.
    for (int k = 0; k < 2; ++k) {
        GameObject* p = look.Postolja[static_cast<size_t>(k)];
        float r = k == 1 ? 0.86f : 0.68f;
        build::shape(world, {.name = "Senka",
                             .parent = p,
                             .position = {0, -podY, 0},
                             .size = {r * 2, r * 2},
                             .color = kDim,
                             .kind = Sprite::Shape::Ellipse,
                             .layer = kDimLayer});
        GameObject& katanac =
            build::picture(world, {.name = "Katanac",
                                   .parent = p,
                                   .position = {radius * 0.85f, -podY - radius * 0.95f, 0},
                                   .path = "art/map/padlock",
                                   .layer = kLockLayer,
                                   .scale = 0.72f});
        katanac.addAnimation().add(klimanjeKatanca());
        look.Katanci[static_cast<size_t>(k)] = &katanac;
    }
    // A cleared level shows the stars it could still earn as empty ones.
    const float starRim = -radius + 0.04f;
    for (int i = 0; i < 3; ++i)
        build::picture(world, {.name = "PraznaZvezda",
                               .parent = look.Postolja[2],
                               .position = mestoZvezde(i, starRim - podY),
                               .path = "art/ui/star-empty",
                               .layer = kStarLayer,
                               .scale = kStarScale});

    const char* slike[3][2] = {{"SlicicaObicna", "art/map/level-ordinary"},
                               {"SlicicaVreme", "art/map/level-timed"},
                               {"SlicicaBoss", "art/map/level-boss"}};
    for (int k = 0; k < 3; ++k)
        look.Slicice[static_cast<size_t>(k)] =
            hidden(build::picture(world, {.name = ime(slike[k][0]),
                                          .parent = &level,
                                          .path = slike[k][1],
                                          .layer = kLevelLayer}));
    build::label(world, {.name = "BrojTekst",
                         .parent = &level,
                         .position = {0, boss ? 0.04f : -0.02f, 0},
                         .text = std::to_string(nivo),
                         .size = boss ? 0.74f : 0.62f,
                         .layer = kNumberLayer,
                         .font = fonts::Bold});
    for (int i = 0; i < 3; ++i)
        look.Zvezde[static_cast<size_t>(i)] =
            hidden(build::picture(world, {.name = ime("Zvezda" + std::to_string(i + 1)),
                                          .parent = &level,
                                          .position = mestoZvezde(i, starRim),
                                          .path = "art/ui/star-full",
                                          .layer = kStarLayer,
                                          .order = 1,
                                          .scale = kStarScale}));
    return level;
}

}  // namespace

// Menu state 5.
GameObject& buildMapScreen(World& world, const MenuParts& parts) {
    GameObject& screen = world.create("MapaEkran");
    MapaSve& mapa = screen.add<MapaSve>();
    mapa.Oblaci = &parts.oblaci;
    mapa.KontrolaMenija = &parts.kontrola;

    GameObject& cela = world.create("MapaCela", &screen);
    mapa.MapaCela = &cela;
    // Neighbouring worlds overlap by a hair, so no pixel column between them is left half
    // covered by both smoothed edges.
    for (int s = 0; s < kSvetova; ++s) {
        float x = kSvet * (static_cast<float>(s) + 0.5f);
        GameObject& svet = build::picture(world, {.name = "Svet" + std::to_string(s),
                                                  .parent = &cela,
                                                  .position = {x, 0, 0},
                                                  .path = "art/map/world" + std::to_string(s),
                                                  .layer = kLandLayer});
        svet.sprite()->size.x += 0.04f;
        auto& bleed = svet.add<ScreenBleed>();
        // Taller screens see more sky and ground; the path stays where the levels stand. Grown
        // about the map's start, the worlds still meet edge to edge, so their blended joins show.
        bleed.anchor = {0, style::kWalkLine};
        bleed.horizontal = false;
    }
    // Clouds drift over the border between two worlds.
    for (int s = 1; s < kSvetova; ++s)
        for (auto [dx, y, k] : {std::tuple{-0.3f, 3.3f, 0.5f}, std::tuple{0.4f, 2.2f, 0.38f}})
            build::picture(world, {.name = "Oblak",
                                   .parent = &cela,
                                   .position = {kSvet * static_cast<float>(s) + dx, y, 0},
                                   .path = "art/fx/cloud",
                                   .layer = kLandLayer + 1,
                                   .scale = k});
    GameObject& mesta = world.create("SviLeveli", &cela);
    GameObject& dugmad = world.create("LevelHolder", &cela);
    mapa.SviLeveli = &mesta;
    mapa.LevelHolder = &dugmad;
    auto pulse = pulseController();
    for (int nivo = 1; nivo <= keys::kLevels; ++nivo) {
        world.create("Mesto" + std::to_string(nivo), &mesta).localPosition = mestoNivoa(nivo);
        buildLevel(world, dugmad, nivo, pulse);
    }

    build::label(world, {.name = "NaslovTekst",
                         .parent = &screen,
                         .position = {0, 4.3f, 0},
                         .text = engleski(texts::MapaNaslov),
                         .size = 0.7f,
                         .layer = 8,
                         .font = fonts::Bold,
                         .outlineColor = style::White,
                         .outlineWidth = 0.08f})
        .add<ScreenEdge>()
        .vertical = 1;
    // The tier being shown, as the settings name it (its stars and word): a parent sees that
    // an Easy map with only its first level open is not the Normal progress lost.
    GameObject& tezina = world.create("TezinaMapa", &screen);
    tezina.localPosition = {6.55f, -4.15f, 0};
    tezina.add<ScreenEdge>().vertical = -1;
    const int reci[3] = {texts::TezinaLako, texts::TezinaNormalno, texts::TezinaTesko};
    for (int t = 0; t < 3; ++t) {
        GameObject& naziv = world.create("TezinaMapa" + std::to_string(t + 1), &tezina);
        build::shape(world, {.name = "TezinaPozadina",
                             .parent = &naziv,
                             .size = {kTezinaSirina, 1.0f},
                             .color = style::Cream,
                             .layer = 8,
                             .cornerRadius = 0.5f,
                             .outlineColor = style::Ink,
                             .outlineWidth = 0.05f});
        const float levo = -kTezinaSirina / 2 + 0.42f;
        for (int i = 0; i <= t; ++i)
            build::picture(world, {.name = "TezinaZvezda",
                                   .parent = &naziv,
                                   .position = {levo + 0.42f * static_cast<float>(i), 0.02f, 0},
                                   .path = "art/ui/star-full",
                                   .layer = 8,
                                   .order = 1 + i,
                                   .scale = 0.42f});
        const float tekstLevo = levo + 0.42f * static_cast<float>(t) + 0.3f;
        const float tekstDesno = kTezinaSirina / 2 - 0.25f;
        build::label(world, {.name = "TezinaMapaTekst",
                             .parent = &naziv,
                             .position = {(tekstLevo + tekstDesno) / 2, 0, 0},
                             .text = engleski(reci[t]),
                             .size = 0.5f,
                             .layer = 8,
                             .order = 5,
                             .font = fonts::Bold,
                             .maxWidth = tekstDesno - tekstLevo});
        naziv.setActive(false);
        mapa.TezinaNazivi[static_cast<size_t>(t)] = &naziv;
    }
    build::button(world, {.name = "BackDugme",
                          .parent = &screen,
                          .position = {-6.9f, -4.15f, 0},
                          .size = {2.8f, 1.25f},
                          .text = engleski(texts::NazadMapa),
                          .face = ButtonFace::Orange,
                          .font = fonts::Bold})
        .add<ScreenEdge>()
        .vertical = -1;
    screen.setActive(false);
    return screen;
}

}  // namespace zb::scenes
