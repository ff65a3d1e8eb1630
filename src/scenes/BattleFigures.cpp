#include "scenes/BattleFigures.hpp"

#include <cmath>
#include <map>
#include <mutex>

#include "engine/Resources.hpp"
#include "scenes/Build.hpp"

namespace zb::figures {

namespace {

using Ease = Clip::Ease;
constexpr float kPoofAspect = 296.0f / 218.0f;  // fx/poof

// The duration should equal the time of the last key, and the first and last keys should match, or
// the loop jumps as it wraps.
Clip loopClip(const std::string& name, float duration) {
    Clip c;
    c.name = name;
    c.duration = duration;
    c.loop = true;
    return c;
}

// Offsets that keep the feet in place while the picture scales by `s` about its centre.
float lift(float s, float height) { return (s - 1.0f) * height * 0.5f; }

std::shared_ptr<AnimatorController> makeEnemyController(Vec2 size) {
    const float h = size.y;
    auto c = std::make_shared<AnimatorController>();
    // Two steps per cycle: the picture swaps to its "-step" twin and bobs on each step.
    Clip hodaj = loopClip("Hodaj", 0.7f);
    // Step holds the old frame until its key, so frame 0 shows for the first half and frame 1 for
    // the second.
    hodaj.track(Clip::Channel::Frame,
                {{0, 0}, {0.35f, 1, Ease::Step}, {0.7f, 0, Ease::Step}});
    hodaj.track(Clip::Channel::OffsetY,
                {{0, 0}, {0.17f, 0.07f}, {0.35f, 0}, {0.52f, 0.07f}, {0.7f, 0}});
    // The tilt peaks with each bob but to alternate sides, making one full sway per two steps.
    hodaj.track(Clip::Channel::Rotation,
                {{0, 0}, {0.17f, 1.5f}, {0.35f, 0}, {0.52f, -1.5f}, {0.7f, 0}});
    // The roar: crouch, then stretch up and lean forward, and settle.
    Clip richi = loopClip("Richi", 1.0f);
    richi.track(Clip::Channel::ScaleY,
                {{0, 1}, {0.15f, 0.9f}, {0.35f, 1.1f}, {0.7f, 1.08f}, {1.0f, 1}});
    richi.track(Clip::Channel::ScaleX,
                {{0, 1}, {0.15f, 1.08f}, {0.35f, 0.94f}, {0.7f, 0.95f}, {1.0f, 1}});
    // These keys share their times with ScaleY's; change both together or the feet leave the
    // ground. With h = 2.2 the offsets are -0.11, 0.11 and 0.088.
    richi.track(Clip::Channel::OffsetY, {{0, 0},
                                         {0.15f, lift(0.9f, h)},
                                         {0.35f, lift(1.1f, h)},
                                         {0.7f, lift(1.08f, h)},
                                         {1.0f, 0}});
    richi.track(Clip::Channel::Rotation, {{0, 0}, {0.35f, 5}, {0.7f, 4}, {1.0f, 0}});
    richi.track(Clip::Channel::OffsetX, {{0, 0}, {0.35f, -0.12f}, {0.7f, -0.1f}, {1.0f, 0}});
    Clip idle = loopClip("Idle", 1.2f);
    idle.track(Clip::Channel::ScaleY, {{0, 1}, {0.6f, 1.04f}, {1.2f, 1}});
    idle.track(Clip::Channel::ScaleX, {{0, 1}, {0.6f, 0.985f}, {1.2f, 1}});
    idle.track(Clip::Channel::OffsetY, {{0, 0}, {0.6f, lift(1.04f, h)}, {1.2f, 0}});
    // Falls over backwards (enemies face left), then turns into a puff of dust on the ground
    // that grows and fades. The dust is the sprite's third frame, drawn in the figure's box, so
    // the scale gives it the dust picture's own proportions.
    constexpr float kFall = 0.42f, kPoof = 0.45f;
    // For a 2.6 by 2.2 picture the dust is 1.65 high, giving sy = 0.75 and sx of about 0.86. The
    // 2.2 cap takes over once h passes about 2.93. Both sides of the size are divisors and must
    // not be zero.
    const float poofHeight = std::min(h * 0.75f, 2.2f);
    const float sy = poofHeight / h;
    const float sx = poofHeight * kPoofAspect / size.x;
    Clip umri;
    umri.name = "Umri";
    umri.duration = 0.9f;
    // At kPoof the rotation, offsets, frame and scales all jump with Step. They must share that
    // moment, or the dust would show tilted or the fallen enemy would take on the dust's
    // proportions.
    umri.track(Clip::Channel::Rotation, {{0, 0}, {0.12f, 8}, {kFall, -80}, {kPoof, 0, Ease::Step}});
    umri.track(Clip::Channel::OffsetX, {{0, 0}, {kFall, h * 0.2f}, {kPoof, h * 0.1f, Ease::Step}});
    // The last two keys keep the dust's lower edge on that of the standing picture while it grows
    // by 1.3. With h = 2.2 the centre goes from -0.275 to -0.0275.
    umri.track(Clip::Channel::OffsetY, {{0, 0},
                                        {0.12f, h * 0.1f},
                                        {kFall, -h * 0.22f},
                                        {kPoof, -(h - poofHeight) * 0.5f, Ease::Step},
                                        {0.9f, -(h - poofHeight * 1.3f) * 0.5f}});
    umri.track(Clip::Channel::Frame, {{0, 0}, {kPoof, 2, Ease::Step}});
    umri.track(Clip::Channel::ScaleX, {{0, 1}, {kPoof, sx, Ease::Step}, {0.9f, sx * 1.3f}});
    umri.track(Clip::Channel::ScaleY, {{0, 1}, {kPoof, sy, Ease::Step}, {0.9f, sy * 1.3f}});
    umri.track(Clip::Channel::Alpha, {{0, 1}, {0.55f, 1}, {0.9f, 0}});
    c->states = {{"Hodaj", hodaj}, {"Richi", richi}, {"Idle", idle}, {"Umri", umri}};
    // "Umri" is left out because it is a bool: true enters the fall from any of the other states,
    // and only false leaves it.
    c->triggers = {"Hodaj", "Richi", "Idle"};
    for (const char* from : {"Hodaj", "Richi", "Idle"}) {
        c->transitions.push_back({from, "Umri", "Umri", true});
        // Explicit from every state, also to itself, so a trigger is always used up.
        for (const char* to : {"Hodaj", "Richi", "Idle"})
            c->transitions.push_back({from, to, to, true});
    }
    // Clearing the bool puts the enemy back to walking, so the same object can be used again after
    // a fall.
    c->transitions.push_back({"Umri", "Hodaj", "Umri", false});
    return c;
}

}  // namespace

// Wraps round the twelve pictures: 12 stays 12, 13 gives 1 and 0 gives 12. Adding 12 keeps the
// remainder from going negative for k down to -11.
std::string bossArt(int k) { return "art/bosses/boss" + std::to_string((k - 1 + 12) % 12 + 1); }

float feetToCentre(World& world, const std::string& art) {
    return build::pictureSize(world, art).y * 0.5f - style::kBelowFeet;
}

GameObject& enemy(World& world, const FigureDef& def, const std::string& art, bool stepFrame) {
    Vec3 at{def.position.x, def.position.y + feetToCentre(world, art), def.position.z};
    GameObject& o = build::picture(
        world,
        {.name = def.name, .parent = def.parent, .position = at, .path = art, .layer = def.layer});
    Sprite& s = *o.sprite();
    // Frames: standing, the other step of the walk, and the dust it leaves when it falls.
    s.frames = {world.resources().acquire(art),
                world.resources().acquire(stepFrame ? art + "-step" : art),
                world.resources().acquire("art/fx/poof")};
    s.sharedFrame = 2;  // the same dust for every enemy, scaled
    s.sharedFrameSize = {4.0f * kPoofAspect, 4.0f};
    o.addAnimator(enemyController(s.size));
    return o;
}

GameObject& hero(World& world, const FigureDef& def, bool boy) {
    const std::string art = boy ? "art/heroes/boy" : "art/heroes/girl";
    GameObject& root = build::picture(world, {.name = def.name,
                                              .parent = def.parent,
                                              .position = def.position,
                                              .path = art,
                                              .layer = def.layer});
    root.sprite()->frames = {world.resources().acquire(art),
                             world.resources().acquire(art + "-shoot")};
    root.addAnimator(heroController());
    return root;
}

GameObject& star(World& world, const FigureDef& def, float size, bool empty) {
    const char* art = empty ? "art/ui/star-empty" : "art/ui/star-full";
    Vec2 natural = build::pictureSize(world, art);
    return build::picture(world, {.name = def.name,
                                  .parent = def.parent,
                                  .position = def.position,
                                  .path = art,
                                  .layer = def.layer,
                                  .scale = size / natural.x});
}

GameObject& hitBurst(World& world, const FigureDef& def) {
    GameObject& o = build::picture(world, {.name = def.name,
                                           .parent = def.parent,
                                           .position = def.position,
                                           .path = "art/fx/hit",
                                           .layer = def.layer,
                                           .order = 20});
    // A quick flicker while it shows; hits show it for a moment only.
    static const auto flicker = [] {
        auto c = std::make_shared<AnimatorController>();
        Clip treperi = loopClip("Treperi", 0.24f);
        treperi.track(Clip::Channel::Scale, {{0, 0.85f}, {0.12f, 1.1f}, {0.24f, 0.85f}});
        treperi.track(Clip::Channel::Rotation, {{0, -6}, {0.12f, 6}, {0.24f, -6}});
        c->states = {{"Treperi", treperi}};
        return c;
    }();
    o.addAnimator(flicker);
    return o;
}

// Sizes are rounded to twentieths of a unit, so near-equal pictures share a controller: a width of
// 2.63 becomes key 53, or 2.65. The clips are built from the rounded size, so the result does not
// depend on which caller came first.
std::shared_ptr<const AnimatorController> enemyController(Vec2 size) {
    // Stays: a controller never changes once made, and every enemy of a size shares one
    // instead of each battle load making a hundred copies; the art has only a few sizes.
    static std::mutex guard;
    static std::map<std::pair<int, int>, std::shared_ptr<const AnimatorController>> bySize;
    const std::pair<int, int> key{static_cast<int>(std::lround(size.x * 20.0f)),
                                  static_cast<int>(std::lround(size.y * 20.0f))};
    // Held through both lookup and creation, so two threads cannot build the same entry or change
    // the map at once.
    std::lock_guard lock(guard);
    auto& c = bySize[key];
    if (!c)
        c = makeEnemyController(
            {static_cast<float>(key.first) / 20.0f, static_cast<float>(key.second) / 20.0f});
    return c;
}

std::shared_ptr<const AnimatorController> heroController() {
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        Clip stoji = loopClip("Stoji", 1.6f);
        stoji.track(Clip::Channel::ScaleY, {{0, 1}, {0.8f, 1.025f}, {1.6f, 1}});
        // A fixed offset rather than lift(), since one controller serves both heroes and takes no
        // size.
        stoji.track(Clip::Channel::OffsetY, {{0, 0}, {0.8f, 0.02f}, {1.6f, 0}});
        // The shot: the muzzle puff shows briefly while the blaster kicks back.
        Clip puca;
        puca.name = "Puca";
        puca.duration = 0.35f;
        // The puff ends at 0.2 while the recoil goes on settling until 0.35.
        puca.track(Clip::Channel::Frame, {{0, 1}, {0.2f, 0, Ease::Step}});
        puca.track(Clip::Channel::OffsetX, {{0, 0}, {0.06f, -0.16f}, {0.35f, 0}});
        puca.track(Clip::Channel::Rotation, {{0, 0}, {0.06f, 4}, {0.35f, 0}});
        // Victory: crouch, jump, land with a little squash.
        Clip pobeda = loopClip("Pobeda", 0.8f);
        // Lands at 0.7 and stays down until 0.8, leaving time for the squash at 0.75 before the
        // loop starts again.
        pobeda.track(Clip::Channel::OffsetY,
                     {{0, 0}, {0.1f, -0.08f}, {0.4f, 0.9f}, {0.7f, 0}, {0.8f, 0}});
        pobeda.track(Clip::Channel::ScaleY,
                     {{0, 1}, {0.1f, 0.92f}, {0.25f, 1.06f}, {0.7f, 1}, {0.75f, 0.94f}, {0.8f, 1}});
        pobeda.track(Clip::Channel::ScaleX,
                     {{0, 1}, {0.1f, 1.06f}, {0.25f, 0.96f}, {0.7f, 1}, {0.75f, 1.05f}, {0.8f, 1}});
        c->states = {{"Stoji", stoji}, {"Puca", puca}, {"Pobeda", pobeda}};
        c->triggers = {"GirlShoot", "AktivirajPobedu"};
        // The empty source lets victory start from any state. "Puca" also leads to itself, so a
        // second shot restarts the clip instead of waiting for the first to finish. "Pobeda" has
        // no transition for "GirlShoot", so a shot does not interrupt it.
        c->transitions = {{"", "Pobeda", "AktivirajPobedu", true},
                          {"Stoji", "Puca", "GirlShoot", true},
                          {"Puca", "Puca", "GirlShoot", true},
                          {"Puca", "Stoji", "", true}};
        return c;
    }();
    return controller;
}

}  // namespace zb::figures
