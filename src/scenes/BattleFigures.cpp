#include "scenes/BattleFigures.hpp"

#include "scenes/Build.hpp"

namespace zb::figures {

namespace {

using Shape = Sprite::Shape;
constexpr Color kInk{60, 50, 80, 255};

GameObject& part(World& world, GameObject& parent, Vec3 at, Vec2 size, Color color, Shape shape,
                 int layer, int order, float rotation = 0.0f, float outline = 0.05f) {
    GameObject& o = build::shape(world, "Deo", &parent, at, size, color, shape, layer,
                                 std::min(size.x, size.y) * 0.35f);
    o.sprite()->order = order;
    o.localRotation = rotation;
    if (outline > 0) {
        o.sprite()->outlineColor = kInk;
        o.sprite()->outlineWidth = outline;
    }
    return o;
}

Color darker(Color c, float k = 0.75f) {
    return {static_cast<std::uint8_t>(c.r * k), static_cast<std::uint8_t>(c.g * k),
            static_cast<std::uint8_t>(c.b * k), c.a};
}

void eye(World& world, GameObject& root, Vec3 at, float size, int layer, int order) {
    part(world, root, at, {size, size * 1.1f}, build::Palette::white, Shape::Ellipse, layer, order,
         0, 0.04f);
    part(world, root, {at.x - size * 0.15f, at.y - size * 0.05f, 0}, {size * 0.5f, size * 0.55f},
         kInk, Shape::Ellipse, layer, order + 1, 0, 0);
    part(world, root, {at.x - size * 0.25f, at.y + size * 0.12f, 0}, {size * 0.18f, size * 0.18f},
         build::Palette::white, Shape::Ellipse, layer, order + 2, 0, 0);
}

Clip loopClip(const std::string& name, float duration) {
    Clip c;
    c.name = name;
    c.duration = duration;
    c.loop = true;
    return c;
}

}  // namespace

DinoLook bossLook(int k) {
    const Color bodies[12] = {{160, 110, 225, 255}, {230, 90, 95, 255},   {80, 160, 235, 255},
                              {250, 160, 50, 255},  {150, 130, 115, 255}, {235, 100, 150, 255},
                              {130, 195, 245, 255}, {240, 100, 50, 255},  {225, 190, 60, 255},
                              {200, 230, 245, 255}, {90, 90, 190, 255},   {120, 60, 160, 255}};
    DinoLook look;
    look.body = bodies[(k - 1 + 12) % 12];
    look.belly = {255, 245, 215, 255};
    look.spikes = {255, 215, 90, 255};
    look.spikeCount = 3 + (k - 1) / 3;
    look.crown = true;
    return look;
}

GameObject& dinosaur(World& world, const std::string& name, GameObject* parent,
                     const DinoLook& look, int layer,
                     std::shared_ptr<const AnimatorController> controller) {
    GameObject& root = world.create(name, parent);
    if (controller) root.addAnimator(std::move(controller));
    part(world, root, {0.85f, -0.05f, 0}, {1.2f, 0.42f}, look.body, Shape::Ellipse, layer, 1, 18);
    for (int i = 0; i < look.spikeCount; ++i) {
        float x = -0.35f + 0.95f * static_cast<float>(i) /
                               static_cast<float>(std::max(1, look.spikeCount - 1));
        part(world, root, {x, 0.5f - 0.08f * std::abs(x - 0.1f), 0}, {0.34f, 0.42f}, look.spikes,
             Shape::Ellipse, layer, 2);
    }
    part(world, root, {-0.25f, -0.62f, 0}, {0.32f, 0.55f}, darker(look.body, 0.9f),
         Shape::RoundedRectangle, layer, 3);
    part(world, root, {0.45f, -0.62f, 0}, {0.32f, 0.55f}, darker(look.body, 0.9f),
         Shape::RoundedRectangle, layer, 3);
    part(world, root, {0.1f, 0.0f, 0}, {1.65f, 1.1f}, look.body, Shape::Ellipse, layer, 4);
    part(world, root, {-0.05f, -0.18f, 0}, {1.0f, 0.55f}, look.belly, Shape::Ellipse, layer, 5, 0,
         0);
    part(world, root, {-0.78f, 0.48f, 0}, {0.95f, 0.78f}, look.body, Shape::Ellipse, layer, 6);
    part(world, root, {-1.02f, 0.32f, 0}, {0.3f, 0.16f}, {200, 70, 90, 255}, Shape::Ellipse, layer,
         7, -12, 0.03f);
    part(world, root, {-0.62f, 0.32f, 0}, {0.22f, 0.14f}, {255, 150, 170, 200}, Shape::Ellipse,
         layer, 7, 0, 0);
    eye(world, root, {-0.85f, 0.62f, 0}, 0.28f, layer, 8);
    if (look.crown) {
        Color gold{255, 205, 60, 255};
        part(world, root, {-0.72f, 0.98f, 0}, {0.62f, 0.26f}, gold, Shape::RoundedRectangle, layer,
             11);
        for (int i = -1; i <= 1; ++i)
            part(world, root, {-0.72f + 0.22f * static_cast<float>(i), 1.16f, 0}, {0.16f, 0.22f},
                 gold, Shape::Ellipse, layer, 11);
        part(world, root, {-0.72f, 0.98f, 0}, {0.12f, 0.12f}, {230, 60, 90, 255}, Shape::Ellipse,
             layer, 12, 0, 0);
    }
    return root;
}

GameObject& caveman(World& world, const std::string& name, GameObject* parent,
                    const CavemanLook& look, int layer,
                    std::shared_ptr<const AnimatorController> controller) {
    GameObject& root = world.create(name, parent);
    if (controller) root.addAnimator(std::move(controller));
    Color wood{150, 95, 50, 255};
    part(world, root, {-0.55f, 0.15f, 0}, {0.28f, 1.05f}, wood, Shape::RoundedRectangle, layer, 1,
         25);
    part(world, root, {-0.75f, 0.62f, 0}, {0.45f, 0.45f}, wood, Shape::Ellipse, layer, 1);
    part(world, root, {-0.18f, -0.68f, 0}, {0.26f, 0.45f}, look.skin, Shape::RoundedRectangle,
         layer, 2);
    part(world, root, {0.2f, -0.68f, 0}, {0.26f, 0.45f}, look.skin, Shape::RoundedRectangle, layer,
         2);
    part(world, root, {0.0f, -0.1f, 0}, {0.95f, 1.05f}, look.tunic, Shape::Ellipse, layer, 3);
    part(world, root, {-0.15f, 0.0f, 0}, {0.16f, 0.16f}, darker(look.tunic), Shape::Ellipse, layer,
         4, 0, 0);
    part(world, root, {0.2f, -0.3f, 0}, {0.18f, 0.18f}, darker(look.tunic), Shape::Ellipse, layer,
         4, 0, 0);
    part(world, root, {-0.42f, 0.05f, 0}, {0.24f, 0.24f}, look.skin, Shape::Ellipse, layer,
         5);  // hand on the club
    part(world, root, {0.0f, 0.72f, 0}, {0.72f, 0.7f}, look.skin, Shape::Ellipse, layer, 6);
    part(world, root, {0.05f, 1.02f, 0}, {0.8f, 0.36f}, look.hair, Shape::Ellipse, layer, 7);
    part(world, root, {0.3f, 0.85f, 0}, {0.3f, 0.42f}, look.hair, Shape::Ellipse, layer, 7);
    part(world, root, {-0.14f, 0.56f, 0}, {0.22f, 0.12f}, {200, 70, 90, 255}, Shape::Ellipse, layer,
         8, 0, 0.03f);
    eye(world, root, {-0.14f, 0.78f, 0}, 0.2f, layer, 8);
    return root;
}

GameObject& hero(World& world, const std::string& name, GameObject* parent, bool boy, int layer) {
    GameObject& root = world.create(name, parent);
    root.addAnimator(heroController());
    Color skin{250, 210, 170, 255};
    Color shirt = boy ? Color{80, 150, 235, 255} : Color{245, 120, 170, 255};
    Color hair = boy ? Color{120, 75, 40, 255} : Color{240, 180, 60, 255};
    part(world, root, {-0.16f, -0.82f, 0}, {0.26f, 0.5f}, {70, 70, 110, 255},
         Shape::RoundedRectangle, layer, 1);
    part(world, root, {0.16f, -0.82f, 0}, {0.26f, 0.5f}, {70, 70, 110, 255},
         Shape::RoundedRectangle, layer, 1);
    if (boy)
        part(world, root, {0.0f, -0.28f, 0}, {0.95f, 1.1f}, shirt, Shape::RoundedRectangle, layer,
             2);
    else
        part(world, root, {0.0f, -0.3f, 0}, {1.15f, 1.15f}, shirt, Shape::Ellipse, layer, 2);
    if (!boy) {
        part(world, root, {-0.42f, 0.62f, 0}, {0.34f, 0.5f}, hair, Shape::Ellipse, layer, 3);
        part(world, root, {0.42f, 0.62f, 0}, {0.34f, 0.5f}, hair, Shape::Ellipse, layer, 3);
    }
    part(world, root, {0.0f, 0.62f, 0}, {0.8f, 0.8f}, skin, Shape::Ellipse, layer, 4);
    part(world, root, {0.0f, 0.95f, 0}, {0.86f, 0.36f}, hair, Shape::Ellipse, layer, 5);
    if (boy)
        part(world, root, {0.32f, 0.9f, 0}, {0.5f, 0.14f}, shirt, Shape::RoundedRectangle, layer,
             6);
    else
        part(world, root, {0.3f, 1.05f, 0}, {0.3f, 0.2f}, {255, 90, 140, 255}, Shape::Ellipse,
             layer, 6);
    eye(world, root, {0.14f, 0.66f, 0}, 0.18f, layer, 7);
    part(world, root, {0.16f, 0.42f, 0}, {0.2f, 0.12f}, {200, 70, 90, 255}, Shape::Ellipse, layer,
         7, 0, 0.03f);
    // The toy blaster, held forward.
    part(world, root, {0.62f, -0.2f, 0}, {0.75f, 0.28f}, {255, 170, 60, 255},
         Shape::RoundedRectangle, layer, 8);
    part(world, root, {0.45f, -0.38f, 0}, {0.2f, 0.3f}, {255, 170, 60, 255},
         Shape::RoundedRectangle, layer, 8);
    part(world, root, {0.3f, -0.22f, 0}, {0.24f, 0.24f}, skin, Shape::Ellipse, layer, 9);
    return root;
}

GameObject& star(World& world, const std::string& name, GameObject* parent, Vec3 position,
                 float size, bool empty, int layer) {
    GameObject& root = world.create(name, parent);
    root.localPosition = position;
    Color fill = empty ? Color{226, 232, 244, 255} : Color{255, 210, 60, 255};
    Color line = empty ? Color{150, 160, 190, 255} : Color{225, 120, 30, 255};
    // Five rounded points around a round middle, drawn once larger as the outline and once
    // as the fill, so no inner lines show.
    const float r = size * 0.5f;
    for (int pass = 0; pass < 2; ++pass) {
        float grow = pass == 0 ? r * 0.16f : 0.0f;
        Color color = pass == 0 ? line : fill;
        for (int k = 0; k < 5; ++k) {
            float angle = 90.0f + 72.0f * static_cast<float>(k);
            float rad = angle * 3.14159265f / 180.0f;
            GameObject& tip = build::shape(
                world, "Krak", &root, {std::cos(rad) * r * 0.5f, std::sin(rad) * r * 0.5f, 0},
                {r * 0.42f + grow, r * 1.08f + grow}, color, Shape::Ellipse, layer);
            tip.localRotation = angle - 90.0f;
            tip.sprite()->order = pass;
        }
        GameObject& middle =
            build::shape(world, "Sredina", &root, {0, 0, 0}, {r * 1.05f + grow, r * 1.05f + grow},
                         color, Shape::Ellipse, layer);
        middle.sprite()->order = pass;
    }
    return root;
}

GameObject& hitBurst(World& world, const std::string& name, GameObject* parent, int layer) {
    GameObject& root = world.create(name, parent);
    for (int i = 0; i < 4; ++i) {
        GameObject& ray = build::shape(world, "Zrak", &root, {0, 0, 0}, {0.25f, 1.6f},
                                       {255, 245, 150, 230}, Shape::Ellipse, layer);
        ray.localRotation = 45.0f * static_cast<float>(i);
        ray.sprite()->order = 20;
    }
    GameObject& core = build::shape(world, "Jezgro", &root, {0, 0, 0}, {0.7f, 0.7f},
                                    {255, 255, 255, 240}, Shape::Ellipse, layer);
    core.sprite()->order = 21;
    return root;
}

std::shared_ptr<const AnimatorController> enemyController() {
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        Clip hodaj = loopClip("Hodaj", 0.5f);
        hodaj.track(Clip::Channel::OffsetY, {{0, 0}, {0.25f, 0.1f}, {0.5f, 0}});
        hodaj.track(Clip::Channel::ScaleX, {{0, 1}, {0.25f, 0.96f}, {0.5f, 1}});
        Clip richi = loopClip("Richi", 0.4f);
        richi.track(Clip::Channel::Scale, {{0, 1}, {0.2f, 1.12f}, {0.4f, 1}});
        richi.track(Clip::Channel::OffsetX, {{0, 0}, {0.2f, -0.12f}, {0.4f, 0}});
        Clip idle = loopClip("Idle", 1.0f);
        idle.track(Clip::Channel::ScaleY, {{0, 1}, {0.5f, 1.05f}, {1.0f, 1}});
        Clip umri;
        umri.name = "Umri";
        umri.duration = 0.8f;
        umri.track(Clip::Channel::ScaleY, {{0, 1}, {0.15f, 1.2f}, {0.8f, 0.3f}});
        umri.track(Clip::Channel::OffsetY, {{0, 0}, {0.15f, 0.25f}, {0.8f, -0.6f}});
        umri.track(Clip::Channel::Alpha, {{0, 1}, {0.8f, 0.35f}});
        c->states = {{"Hodaj", hodaj}, {"Richi", richi}, {"Idle", idle}, {"Umri", umri}};
        c->triggers = {"Hodaj", "Richi", "Idle"};
        for (const char* from : {"Hodaj", "Richi", "Idle"}) {
            c->transitions.push_back({from, "Umri", "Umri", true});
            // Explicit from every state, also to itself, so a trigger is always used up.
            for (const char* to : {"Hodaj", "Richi", "Idle"})
                c->transitions.push_back({from, to, to, true});
        }
        c->transitions.push_back({"Umri", "Hodaj", "Umri", false});
        return c;
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> heroController() {
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        Clip stoji = loopClip("Stoji", 1.6f);
        stoji.track(Clip::Channel::ScaleY, {{0, 1}, {0.8f, 1.03f}, {1.6f, 1}});
        Clip puca;
        puca.name = "Puca";
        puca.duration = 0.35f;
        puca.track(Clip::Channel::OffsetX, {{0, 0}, {0.08f, -0.18f}, {0.35f, 0}});
        Clip pobeda = loopClip("Pobeda", 0.6f);
        pobeda.track(Clip::Channel::OffsetY, {{0, 0}, {0.3f, 0.6f}, {0.6f, 0}});
        c->states = {{"Stoji", stoji}, {"Puca", puca}, {"Pobeda", pobeda}};
        c->triggers = {"GirlShoot", "AktivirajPobedu"};
        c->transitions = {{"", "Pobeda", "AktivirajPobedu", true},
                          {"Stoji", "Puca", "GirlShoot", true},
                          {"Puca", "Puca", "GirlShoot", true},
                          {"Puca", "Stoji", "", true}};
        return c;
    }();
    return controller;
}

}  // namespace zb::figures
