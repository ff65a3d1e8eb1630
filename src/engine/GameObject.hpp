#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Animator.hpp"
#include "engine/AudioSource.hpp"
#include "engine/Behaviour.hpp"
#include "engine/Clip.hpp"
#include "engine/Label.hpp"
#include "engine/LegacyAnimation.hpp"
#include "engine/Math.hpp"
#include "engine/ObjectRef.hpp"
#include "engine/Sprite.hpp"
#include "engine/TextField.hpp"
#include "engine/TouchTarget.hpp"
#include "engine/Value.hpp"

namespace zb {

class World;

// A named scene object: activation, hierarchy, transform, behaviours and optional parts.
// Created and destroyed only through its World.
class GameObject {
public:
    GameObject(World& world, std::string name, std::uint64_t id);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    std::uint64_t id() const { return id_; }
    World& world() const { return world_; }
    ObjectRef ref() const { return ObjectRef(token_); }

    // Activation: active in the scene = own flag and every parent's.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return active_; }
    void setActive(bool active);

    // Hierarchy.
    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    void setParent(GameObject* parent);  // keeps the local transform
    GameObject* child(const std::string& name) const;  // direct child, active or not
    GameObject* root();

    // Transform. World values go through the parents (translation and scale).
    Vec3 localPosition{0, 0, 0};
    Vec3 localScale{1, 1, 1};
    float localRotation = 0.0f;  // degrees
    Vec3 position() const;
    void setPosition(Vec3 world);
    Vec2 lossyScale() const;

    // Where the object is drawn: the transform moved by its animations and its parents'.
    Pose animationPose() const;
    Vec3 drawnPosition() const;
    Vec2 drawnScale() const;
    float drawnRotation() const;
    float drawnAlpha() const;

    // Behaviours.
    template <class T, class... Args>
    T& add(Args&&... args) {
        static_assert(std::is_base_of_v<Behaviour, T>);
        auto behaviour = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *behaviour;
        attach(std::move(behaviour));
        return ref;
    }
    template <class T>
    T* get() const {
        for (const auto& b : behaviours_)
            if (auto* t = dynamic_cast<T*>(b.get())) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return behaviours_; }

    // Messages: every behaviour here with a handler runs it before this returns.
    // Returns whether any did; an unhandled message is logged unless optional.
    bool send(const std::string& message, const Value& value = {}, bool optional = false);

    // Optional parts.
    Sprite* sprite() const { return sprite_.get(); }
    Sprite& addSprite();
    Label* label() const { return label_.get(); }
    Label& addLabel();
    void removeLabel();
    TouchTarget* touchTarget() const { return touch_.get(); }
    TouchTarget& addTouchTarget(Vec2 size);
    Animator* animator() const { return animator_.get(); }
    Animator& addAnimator(std::shared_ptr<const AnimatorController> controller = nullptr);
    LegacyAnimation* animation() const { return animation_.get(); }
    LegacyAnimation& addAnimation();
    AudioSource* audio() const { return audio_.get(); }
    AudioSource& addAudio();
    TextField* textField() const { return textField_.get(); }
    TextField& addTextField();

    bool persistent() const { return persistent_; }
    void markPersistent() { persistent_ = true; }
    bool dying() const { return dying_; }

private:
    friend class World;
    void attach(std::unique_ptr<Behaviour> behaviour);
    void refreshActive();

    World& world_;
    std::string name_;
    std::uint64_t id_;
    std::shared_ptr<GameObject*> token_;
    bool activeSelf_ = true;
    // Own flag, every parent's and not dying; kept up to date, since every frame asks it of
    // hundreds of objects.
    bool active_ = true;
    bool live_ = false;     // its scene has been loaded: hooks run from now on
    bool dying_ = false;
    bool persistent_ = false;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
    std::unique_ptr<Sprite> sprite_;
    std::unique_ptr<Label> label_;
    std::unique_ptr<TouchTarget> touch_;
    std::unique_ptr<Animator> animator_;
    std::unique_ptr<LegacyAnimation> animation_;
    std::unique_ptr<AudioSource> audio_;
    std::unique_ptr<TextField> textField_;
};

}  // namespace zb
