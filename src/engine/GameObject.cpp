/*
 * Keeps a scene object's activation, place in the hierarchy, transform, behaviours and optional
 * parts. The active state is cached and pushed down the tree on each change, while positions,
 * scales and drawn values are computed on demand by walking up the parents. Changes that affect
 * what is active or drawn are reported to the world, and activation changes are announced only
 * once the object is live. Messages go to the object's behaviours in the order they were attached.
 */
#include "engine/GameObject.hpp"

#include <algorithm>

#include "engine/Log.hpp"
#include "engine/World.hpp"

namespace zb {

GameObject::GameObject(World& world, std::string name, std::uint64_t id)
    : world_(world), name_(std::move(name)), id_(id), token_(std::make_shared<GameObject*>(this)) {}

GameObject::~GameObject() {
    *token_ = nullptr;
    // Cleared by hand so that behaviours die before the sprite, label and other parts, which are
    // declared later and would otherwise be destroyed first.
    behaviours_.clear();
}

void GameObject::refreshActive() {
    bool now = activeSelf_ && !dying_ && (!parent_ || parent_->active_);
    if (now == active_) return;  // then nothing below changes either
    // Must be set before the recursion, because each child reads its parent's active_.
    active_ = now;
    world_.activeSetChanged();
    for (GameObject* c : children_) c->refreshActive();
}

void GameObject::setActive(bool active) {
    if (active == activeSelf_) return;
    // The own flag can change without effect, for example under an inactive parent, so the
    // effective state is compared before and after. The world hears of it only when the whole
    // subtree is up to date.
    bool was = activeInHierarchy();
    activeSelf_ = active;
    refreshActive();
    bool now = activeInHierarchy();
    if (was != now && live_) world_.activationChanged(*this, now);
}

// Null detaches the object. Since the local transform is kept, the world position usually shifts;
// call setPosition afterwards to hold a place.
void GameObject::setParent(GameObject* parent) {
    if (parent == parent_ || parent == this) return;
    for (GameObject* p = parent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    bool was = activeInHierarchy();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    refreshActive();
    bool now = activeInHierarchy();
    if (was != now && live_) world_.activationChanged(*this, now);
}

// Among children of the same name, the one attached first is returned.
GameObject* GameObject::child(const std::string& name) const {
    for (GameObject* c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

GameObject* GameObject::root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

Vec2 GameObject::lossyScale() const {
    Vec2 s{localScale.x, localScale.y};
    for (const GameObject* p = parent_; p; p = p->parent_) s = {s.x * p->localScale.x, s.y * p->localScale.y};
    return s;
}

// Parent rotation is not applied, and z is added without scaling. Under a parent at x 10 with
// scale 2, a local x of 3 lands at 16.
Vec3 GameObject::position() const {
    if (!parent_) return localPosition;
    Vec3 pp = parent_->position();
    Vec2 ps = parent_->lossyScale();
    return {pp.x + ps.x * localPosition.x, pp.y + ps.y * localPosition.y, pp.z + localPosition.z};
}

void GameObject::setPosition(Vec3 world) {
    if (!parent_) {
        localPosition = world;
        return;
    }
    Vec3 pp = parent_->position();
    Vec2 ps = parent_->lossyScale();
    // Inverts position(): world x 16 under that parent gives (16 - 10) / 2 = 3. On an axis scaled
    // to 0 no local value can reach the target, so 0 is used instead of dividing.
    localPosition = {ps.x != 0 ? (world.x - pp.x) / ps.x : 0, ps.y != 0 ? (world.y - pp.y) / ps.y : 0,
                     world.z - pp.z};
}

Pose GameObject::animationPose() const {
    Pose pose;
    if (animator_) pose.combine(animator_->pose());
    // Combined last, so a sprite frame set by this animation overrides the animator's.
    if (animation_) pose.combine(animation_->pose());
    return pose;
}

// The animation offset is added in local space, so the parent's drawn scale enlarges it: an offset
// of 1 under a parent drawn at scale 2 moves the object by 2. Animations of all ancestors carry
// down through the recursion.
Vec3 GameObject::drawnPosition() const {
    Pose pose = animationPose();
    Vec3 local{localPosition.x + pose.offset.x, localPosition.y + pose.offset.y, localPosition.z};
    if (!parent_) return local;
    Vec3 pp = parent_->drawnPosition();
    Vec2 ps = parent_->drawnScale();
    return {pp.x + ps.x * local.x, pp.y + ps.y * local.y, pp.z + local.z};
}

Vec2 GameObject::drawnScale() const {
    Pose pose = animationPose();
    Vec2 s{localScale.x * pose.scale.x, localScale.y * pose.scale.y};
    if (!parent_) return s;
    Vec2 ps = parent_->drawnScale();
    return {s.x * ps.x, s.y * ps.y};
}

float GameObject::drawnRotation() const {
    float r = localRotation + animationPose().rotation;
    return parent_ ? r + parent_->drawnRotation() : r;
}

float GameObject::drawnAlpha() const {
    float a = animationPose().alpha;
    return parent_ ? a * parent_->drawnAlpha() : a;
}

void GameObject::attach(std::unique_ptr<Behaviour> behaviour) {
    // Set before the world is told, since the behaviour reaches its world, log and scheduler
    // through this pointer.
    behaviour->object_ = this;
    Behaviour& ref = *behaviour;
    behaviours_.push_back(std::move(behaviour));
    world_.activeSetChanged();
    world_.behaviourAdded(*this, ref);
}

bool GameObject::send(const std::string& message, const Value& value, bool optional) {
    bool handled = false;
    // Index loop: a handler may add behaviours to this object.
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        // The reference survives growth of the vector, because the behaviours themselves live on
        // the heap. One added by a handler is reached by this same loop, as the size is read again
        // each time.
        Behaviour& b = *behaviours_[i];
        if (!b.handles(message)) continue;
        // Having a handler is enough: neither the enabled flag nor the object's activation is
        // checked.
        handled = true;
        b.deliver(message, value);
    }
    if (!handled && !optional)
        world_.log().error("message \"" + Log::clip(message) + "\" on \"" + Log::clip(name_) +
                           "\" has no receiver");
    return handled;
}

Sprite& GameObject::addSprite() {
    // A second call returns the existing part with its settings, and the world is notified only on
    // creation. The other add methods also reuse an existing part.
    if (!sprite_) {
        sprite_ = std::make_unique<Sprite>();
        world_.activeSetChanged();
    }
    return *sprite_;
}

Label& GameObject::addLabel() {
    if (!label_) {
        label_ = std::make_unique<Label>();
        world_.activeSetChanged();
    }
    return *label_;
}

void GameObject::removeLabel() {
    label_.reset();
    world_.activeSetChanged();
}

TouchTarget& GameObject::addTouchTarget(Vec2 size) {
    if (!touch_) touch_ = std::make_unique<TouchTarget>();
    // Applied on each call, so calling again resizes an existing target.
    touch_->size = size;
    return *touch_;
}

Animator& GameObject::addAnimator(std::shared_ptr<const AnimatorController> controller) {
    if (!animator_) {
        animator_ = std::make_unique<Animator>();
        world_.activeSetChanged();
    }
    // A null controller leaves the current one in place, so the call can also just fetch the
    // animator.
    if (controller) animator_->setController(std::move(controller));
    return *animator_;
}

LegacyAnimation& GameObject::addAnimation() {
    if (!animation_) {
        animation_ = std::make_unique<LegacyAnimation>();
        world_.activeSetChanged();
    }
    return *animation_;
}

AudioSource& GameObject::addAudio() {
    // The source keeps the device's address and uses it in its destructor, so the world's audio
    // device must outlive this object.
    if (!audio_) audio_ = std::make_unique<AudioSource>(&world_.audio(), name_);
    return *audio_;
}

TextField& GameObject::addTextField() {
    if (!textField_) {
        textField_ = std::make_unique<TextField>();
        world_.textFieldAdded();
    }
    return *textField_;
}

}  // namespace zb
