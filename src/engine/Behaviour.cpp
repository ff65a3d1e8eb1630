/*
 * Connects game logic to its object and the world: message handlers, the enabled flag and timed
 * sequences. Handlers and sequence factories are kept by name and looked up when a message arrives
 * or a sequence is started. Sequences run in the world's scheduler with the behaviour as owner,
 * which is how they are stopped by name or all together.
 */
#include "engine/Behaviour.hpp"

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/World.hpp"

namespace zb {

Behaviour::~Behaviour() {
    // The scheduler holds this pointer as owner, so its sequences must end before the behaviour is
    // gone. A behaviour that was never attached has no world to ask.
    if (object_) object_->world().scheduler().stopOwner(this);
}

// Needs object_, which GameObject::attach sets after construction, so a constructor must not call
// this or the shortcuts built on it.
World& Behaviour::world() const { return object_->world(); }

void Behaviour::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (object_) world().behaviourEnabledChanged(*this);
}

bool Behaviour::isActiveAndEnabled() const {
    return object_ && enabled_ && object_->activeInHierarchy();
}

void Behaviour::on(const std::string& message, Handler handler) {
    if (delivering_ > 0) {
        // Handler tables are fixed while messages are delivered.
        if (object_) log().error("handler \"" + message + "\" registered during delivery; ignored");
        return;
    }
    handlers_[message] = std::move(handler);
}

void Behaviour::on(const std::string& message, std::function<void()> handler) {
    on(message, Handler([h = std::move(handler)](const Value&) { h(); }));
}

void Behaviour::deliver(const std::string& message, const Value& value) {
    auto it = handlers_.find(message);
    if (it == handlers_.end()) return;
    // A counter rather than a flag, because a handler may send a message that comes back to this
    // behaviour; the table stays locked until the outermost delivery ends.
    ++delivering_;
    Handler handler = it->second;  // the table stays fixed; a copy keeps the call safe
    handler(value);
    --delivering_;
}

Scheduler::Id Behaviour::startSequence(Sequence sequence) {
    if (!object_->activeInHierarchy()) {
        log().error("sequence not started: \"" + object_->name() + "\" is inactive");
        return 0;
    }
    return world().scheduler().start(std::move(sequence), this, object_, "");
}

void Behaviour::defineSequence(const std::string& name, SequenceFactory factory) {
    sequences_[name] = std::move(factory);
}

void Behaviour::startSequence(const std::string& name, const Value& argument) {
    auto it = sequences_.find(name);
    if (it == sequences_.end()) {
        log().error("no sequence \"" + name + "\" on \"" + object_->name() + "\"");
        return;
    }
    // Tested before the factory is called, so a refused start runs none of the factory's code.
    if (!object_->activeInHierarchy()) {
        log().error("sequence \"" + name + "\" not started: \"" + object_->name() + "\" is inactive");
        return;
    }
    world().scheduler().start(it->second(argument), this, object_, name);
}

void Behaviour::stopSequence(const std::string& name) { world().scheduler().stop(this, name); }

void Behaviour::stopAllSequences() { world().scheduler().stopOwner(this); }

GameObject* Behaviour::find(const std::string& name) const { return world().find(name); }

bool Behaviour::send(const std::string& target, const std::string& message,
                     const Value& value) const {
    return world().send(target, message, value);
}

PreferenceStore& Behaviour::prefs() const { return world().prefs(); }
Random& Behaviour::random() const { return world().random(); }
Log& Behaviour::log() const { return world().log(); }
double Behaviour::time() const { return world().time(); }

}  // namespace zb
