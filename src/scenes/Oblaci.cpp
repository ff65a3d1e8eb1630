#include "scenes/Oblaci.hpp"

#include "menus/Medjuscena.hpp"
#include "scenes/Build.hpp"

namespace zb::scenes {

namespace {

constexpr int kCloudLayer = 1000;

std::shared_ptr<const AnimatorController> cloudController() {
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        Clip zatvara;
        zatvara.name = "Zatvara";
        zatvara.duration = 0.9f;
        zatvara.track(Clip::Channel::Alpha, {{0, 0}, {0.6f, 1}});
        zatvara.track(Clip::Channel::Scale, {{0, 1.5f}, {0.9f, 1}});
        Clip zatvoreno;
        zatvoreno.name = "Zatvoreno";
        zatvoreno.loop = true;
        Clip otvara;
        otvara.name = "Otvara";
        otvara.duration = 0.9f;
        otvara.track(Clip::Channel::Alpha, {{0, 1}, {0.3f, 1}, {0.9f, 0}});
        otvara.track(Clip::Channel::Scale, {{0, 1}, {0.9f, 1.5f}});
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

}  // namespace

GameObject& buildOblaci(World& world) {
    GameObject& oblaci = world.create("oblaci");
    oblaci.localPosition = {0, 0, -8};
    Animator& animator = oblaci.addAnimator(cloudController());
    build::shape(world, "Nebo", &oblaci, {0, 0, 0}, {40, 24}, {205, 232, 250, 255},
                 Sprite::Shape::Rectangle, kCloudLayer);
    const Vec3 puffs[] = {{-8, 4, 0},    {-3, 4.5f, 0},  {2, 4.2f, 0}, {7, 4.6f, 0},
                          {-6, 0.5f, 0}, {-1, 1, 0},     {4, 0.3f, 0}, {9, 1, 0},
                          {-9, -3, 0},   {-4, -3.5f, 0}, {1, -3, 0},   {6, -3.8f, 0}};
    int i = 0;
    for (Vec3 p : puffs) {
        float w = 6.5f + static_cast<float>(i % 3);
        GameObject& puff = build::shape(world, "Oblak", &oblaci, p, {w, w * 0.62f},
                                        build::Palette::white, Sprite::Shape::Ellipse, kCloudLayer);
        puff.sprite()->order = 1 + i++;
        puff.sprite()->outlineColor = {180, 210, 240, 255};
        puff.sprite()->outlineWidth = 0.08f;
    }
    oblaci.add<Medjuscena>().MojAnimator = &animator;
    oblaci.setActive(false);
    return oblaci;
}

}  // namespace zb::scenes
