#include "scenes/Oblaci.hpp"

#include "menus/Medjuscena.hpp"
#include "presentation/ScreenBleed.hpp"
#include "scenes/Build.hpp"

namespace zb::scenes {

namespace {

// The whole bank: it closes in its halves' own clips and opens by drifting apart and fading.
std::shared_ptr<const AnimatorController> cloudController() {
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        Clip zatvara;
        zatvara.name = "Zatvara";
        zatvara.duration = 0.9f;
        zatvara.track(Clip::Channel::Alpha, {{0, 1}});
        Clip zatvoreno;
        zatvoreno.name = "Zatvoreno";
        zatvoreno.loop = true;
        Clip otvara;
        otvara.name = "Otvara";
        otvara.duration = 0.9f;
        otvara.track(Clip::Channel::Alpha, {{0, 1}, {0.3f, 1}, {0.9f, 0}});
        otvara.track(Clip::Channel::ScaleX, {{0, 1}, {0.9f, 2.2f}});
        otvara.track(Clip::Channel::Scale, {{0, 1}, {0.9f, 1.15f}});
        Clip otvoreno;
        otvoreno.name = "Otvoreno";
        otvoreno.loop = true;
        otvoreno.track(Clip::Channel::Alpha, {{0, 0}});
        c->states = {{"Zatvara", zatvara},
                     {"Zatvoreno", zatvoreno},
                     {"Otvara", otvara},
                     {"Otvoreno", otvoreno}};
        c->triggers = {"Otvori"};
        c->transitions = {{"", "Otvara", "Otvori", true},
                          {"Zatvara", "Zatvoreno", "", true},
                          {"Otvara", "Otvoreno", "", true}};
        return c;
    }();
    return controller;
}

// One half slides in from its side of the screen when the bank is switched on.
std::shared_ptr<const AnimatorController> halfController(float from) {
    auto c = std::make_shared<AnimatorController>();
    Clip ulazi;
    ulazi.name = "Ulazi";
    ulazi.duration = 0.8f;
    ulazi.track(Clip::Channel::OffsetX, {{0, from}, {0.8f, 0}});
    Clip stoji;
    stoji.name = "Stoji";
    stoji.loop = true;
    c->states = {{"Ulazi", ulazi}, {"Stoji", stoji}};
    c->transitions = {{"Ulazi", "Stoji", "", true}};
    return c;
}

}  // namespace

GameObject& buildOblaci(World& world) {
    GameObject& oblaci = world.create("oblaci");
    oblaci.localPosition = {0, 0, -8};
    Animator& animator = oblaci.addAnimator(cloudController());
    // Each half is 1100 px of the 1920 px screen, so they overlap in the middle when closed.
    // Each half starts with its inner edge just inside a 16:9 view, so the frame after the tap
    // already shows the clouds coming (from 10.5 they stayed out of sight for about 0.1 s).
    static const auto left = halfController(-10.1f);
    static const auto right = halfController(10.1f);
    const float x = (1920.0f - 1100.0f) / 2 / build::kPixelsPerUnit;
    GameObject& lijevo = build::picture(world, {.name = "OblaciLevo",
                                                .parent = &oblaci,
                                                .position = {-x - 0.05f, 0, 0},
                                                .path = "art/fx/clouds-left",
                                                .layer = style::layer::Clouds});
    lijevo.sprite()->size.y += 0.2f;  // no sliver of the scene at the edges
    lijevo.sprite()->order = 1;
    lijevo.sprite()->prepareFirst = true;
    lijevo.addAnimator(left);
    // The halves cover the width together, so each grows only to fill a taller view; their own
    // extra height is the margin, so on 16:9 they keep the size they are prepared at.
    ScreenBleed& bleedLeft = lijevo.add<ScreenBleed>();
    bleedLeft.horizontal = false;
    bleedLeft.margin = 0;
    GameObject& desno = build::picture(world, {.name = "OblaciDesno",
                                               .parent = &oblaci,
                                               .position = {x + 0.05f, 0, 0},
                                               .path = "art/fx/clouds-right",
                                               .layer = style::layer::Clouds});
    desno.sprite()->size.y += 0.2f;
    desno.sprite()->order = 2;
    desno.sprite()->prepareFirst = true;
    desno.addAnimator(right);
    ScreenBleed& bleedRight = desno.add<ScreenBleed>();
    bleedRight.horizontal = false;
    bleedRight.margin = 0;
    oblaci.add<Medjuscena>().MojAnimator = &animator;
    oblaci.setActive(false);
    return oblaci;
}

}  // namespace zb::scenes
