#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/Scheduler.hpp"
#include "engine/Sequence.hpp"
#include "engine/Value.hpp"

namespace zb {

class GameObject;
class World;
class Log;
class PreferenceStore;
class Random;

// Game logic attached to one object. The world calls the hooks at the moments of the object's
// life; other behaviours reach it through named messages whose handlers are registered in the
// constructor (never while a message is being delivered).
class Behaviour {
public:
    using Handler = std::function<void(const Value&)>;
    using SequenceFactory = std::function<Sequence(const Value&)>;

    Behaviour() = default;
    virtual ~Behaviour();
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;

    GameObject& gameObject() const { return *object_; }
    World& world() const;

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    // How many times the world has switched this behaviour on or off (its object shown or
    // hidden, or the behaviour itself enabled or disabled).
    unsigned switches() const { return switches_; }

    bool handles(const std::string& message) const { return handlers_.count(message) > 0; }
    void deliver(const std::string& message, const Value& value);

    // Lifecycle hooks.
    virtual void loaded() {}    // once; for an object that starts inactive, at its first activation
    virtual void enabled() {}   // each activation (also at load when active)
    virtual void disabled() {}  // each deactivation
    virtual void start() {}     // once, before the first frame
    virtual void frame() {}     // every frame while active and enabled
    virtual void applicationPaused(bool /*paused*/) {}
    virtual void applicationQuit() {}
    virtual void destroyed() {}

protected:
    void on(const std::string& message, Handler handler);
    void on(const std::string& message, std::function<void()> handler);

    // Timed sequences of this behaviour; they end when the object is deactivated.
    Scheduler::Id startSequence(Sequence sequence);
    void defineSequence(const std::string& name, SequenceFactory factory);
    void startSequence(const std::string& name, const Value& argument = {});
    void stopSequence(const std::string& name);
    void stopAllSequences();

    // Shortcuts to the world this behaviour lives in.
    GameObject* find(const std::string& name) const;
    bool send(const std::string& target, const std::string& message, const Value& value = {}) const;
    PreferenceStore& prefs() const;
    Random& random() const;
    Log& log() const;
    double time() const;

private:
    friend class GameObject;
    friend class World;

    void switchOn() {
        ++switches_;
        enabled();
    }
    void switchOff() {
        ++switches_;
        disabled();
    }

    GameObject* object_ = nullptr;
    std::map<std::string, Handler> handlers_;
    std::map<std::string, SequenceFactory> sequences_;
    bool enabled_ = true;
    bool loaded_ = false;
    bool started_ = false;
    int delivering_ = 0;
    unsigned switches_ = 0;
};

}  // namespace zb
