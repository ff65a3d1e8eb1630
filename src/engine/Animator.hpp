#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Clip.hpp"

namespace zb {

// A small state machine of clips, built with the scene and shared by objects of a kind.
struct AnimatorController {
    struct State {
        std::string name;
        Clip clip;
    };
    // `from` "" means any state. With `parameter` "" the transition fires when the clip of
    // `from` has played once (exit time); otherwise when the bool equals `value` or the
    // trigger is set (triggers are consumed).
    struct Transition {
        std::string from;
        std::string to;
        std::string parameter;
        bool value = true;
    };

    std::vector<State> states;
    std::vector<Transition> transitions;
    std::vector<std::string> triggers;  // parameter names that are triggers

    const State* find(const std::string& name) const;
};

class Animator {
public:
    explicit Animator(std::shared_ptr<const AnimatorController> controller = nullptr);

    void setController(std::shared_ptr<const AnimatorController> controller);
    void setBool(const std::string& name, bool value) { bools_[name] = value; }
    bool getBool(const std::string& name) const;
    void setTrigger(const std::string& name) { triggers_[name] = true; }
    void resetTrigger(const std::string& name) { triggers_[name] = false; }

    float speed = 1.0f;
    bool enabled = true;

    const std::string& currentState() const { return state_; }
    float stateTime() const { return time_; }
    void play(const std::string& state);  // jump to a state from its start

    void advance(float dt);
    Pose pose() const;

private:
    bool conditionHolds(const AnimatorController::Transition& t, const AnimatorController::State* s);

    std::shared_ptr<const AnimatorController> controller_;
    std::map<std::string, bool> bools_;
    std::map<std::string, bool> triggers_;
    std::string state_;
    float time_ = 0.0f;
};

}  // namespace zb
