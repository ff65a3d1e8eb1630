/*
 * Plays a state machine of clips: advance() moves the time on and follows transitions, and pose()
 * samples the current state's clip at that time. The state is kept by name and looked up in the
 * controller, so an unknown name yields an empty pose.
 */
#include "engine/Animator.hpp"

#include <algorithm>

namespace zb {

const AnimatorController::State* AnimatorController::find(const std::string& name) const {
    for (const auto& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
    setController(std::move(controller));
}

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    state_ = controller_ && !controller_->states.empty() ? controller_->states.front().name : "";
    time_ = 0.0f;
}

bool Animator::getBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::play(const std::string& state) {
    state_ = state;
    time_ = 0.0f;
}

// A transition without a parameter waits for a non-looping clip to run out, so it never leaves a
// looping one. A set trigger is used up by the test itself, so call this only once the states fit.
// A bool that was never set counts as false.
bool Animator::conditionHolds(const AnimatorController::Transition& t,
                              const AnimatorController::State* s) {
    if (t.parameter.empty()) return s && !s->clip.loop && time_ >= s->clip.duration;
    const auto& trig = controller_->triggers;
    if (std::find(trig.begin(), trig.end(), t.parameter) != trig.end()) {
        auto it = triggers_.find(t.parameter);
        if (it == triggers_.end() || !it->second) return false;
        it->second = false;
        return true;
    }
    return getBool(t.parameter) == t.value;
}

void Animator::advance(float dt) {
    if (!enabled || !controller_) return;
    // A speed of 0 freezes the clip, yet transitions are still tested.
    time_ += dt * speed;
    // A few hops at most per frame, so chains of instant transitions settle.
    for (int hop = 0; hop < 4; ++hop) {
        const auto* current = controller_->find(state_);
        bool moved = false;
        for (const auto& t : controller_->transitions) {
            if (!t.from.empty() && t.from != state_) continue;
            // An empty from fits every state but the target, or a bool held true would restart
            // that state on each hop.
            if (t.from.empty() && t.to == state_) continue;
            if (!conditionHolds(t, current)) continue;
            state_ = t.to;
            time_ = 0.0f;
            moved = true;
            // The first match in list order wins, and the next hop searches again from the new
            // state.
            break;
        }
        if (!moved) break;
    }
}

Pose Animator::pose() const {
    if (!controller_) return {};
    const auto* s = controller_->find(state_);
    // A finished clip holds its end: at time 3 a non-looping clip of 1.2 seconds is sampled at
    // 1.2.
    return s ? s->clip.sample(std::min(time_, s->clip.loop ? time_ : s->clip.duration)) : Pose{};
}

}  // namespace zb
