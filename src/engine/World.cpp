/*
 * Owns the game objects and drives them step by step. A step sets the clock, takes in touches and
 * typing, runs starts, frame hooks, due sequences and animation, and then works off queued
 * destruction and a waiting scene change. Hooks may create and switch objects in the middle of a
 * walk, so the walks go by index and look at each object's state again when they reach it. Lists
 * of active objects are cached and rebuilt when shape_ has changed.
 */
#include "engine/World.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Log.hpp"
#include "engine/PreferenceStore.hpp"
#include "engine/Resources.hpp"

namespace zb {

World::World(Services services) : services_(services) {}

World::~World() {
    // Sequences go first, while the objects they were started for still exist.
    scheduler_.stopAll();
    // Children first is not needed: objects only hold raw links to each other.
    objects_.clear();
}

GameObject& World::create(const std::string& name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, name, nextId_++);
    GameObject& ref = *object;
    objects_.push_back(std::move(object));
    activeSetChanged();
    byName_[name].push_back(&ref);
    if (parent) ref.setParent(parent);
    // Objects made by the scene builder are not live until buildScene() has made them all, so no
    // activation hook runs in a half-built scene.
    ref.live_ = !building_;
    startsPending_ = true;
    return ref;
}

// Expects the new name to be set already, since object.name() picks the new list. The object joins
// at the end, so find() prefers active objects that had the name before it.
void World::renamed(GameObject& object, const std::string& oldName) {
    auto& list = byName_[oldName];
    list.erase(std::remove(list.begin(), list.end(), &object), list.end());
    byName_[object.name()].push_back(&object);
}

// Queues the object once; its descendants go with it in destroyNow(). Outside a frame the queue is
// worked off before this returns, so the reference must not be used afterwards.
void World::destroy(GameObject& object) {
    if (object.dying_) return;
    if (std::find(toDestroy_.begin(), toDestroy_.end(), &object) == toDestroy_.end())
        toDestroy_.push_back(&object);
    if (!inFrame_) endOfFrame();
}

GameObject* World::find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    if (it == byName_.end()) return nullptr;
    // Objects of one name are tried in the order they were created or renamed to it, and the first
    // active one wins.
    for (GameObject* o : it->second)
        if (o->activeInHierarchy()) return o;
    return nullptr;
}

std::vector<GameObject*> World::findAll(std::string_view name, bool includeInactive) const {
    std::vector<GameObject*> out;
    auto it = byName_.find(std::string(name));
    if (it == byName_.end()) return out;
    for (GameObject* o : it->second)
        if (!o->dying_ && (includeInactive || o->activeInHierarchy())) out.push_back(o);
    return out;
}

bool World::send(std::string_view target, const std::string& message, const Value& value,
                 bool optional) {
    GameObject* o = find(target);
    if (!o) return false;  // an inactive or missing receiver gets nothing
    return o->send(message, value, optional);
}

// --- activation -------------------------------------------------------------------------------

void World::runHooksOnActivation(GameObject& object) {
    // The size is read on each round because a hook may add behaviours to this object.
    for (size_t i = 0; i < object.behaviours_.size(); ++i) {
        Behaviour& b = *object.behaviours_[i];
        if (!object.activeInHierarchy()) return;  // a hook switched it off again
        if (!b.loaded_) {
            // Set before the call, so a hook that switches the object off and on again does not
            // run loaded() twice.
            b.loaded_ = true;
            b.loaded();
        }
        if (b.enabled_ && object.activeInHierarchy()) b.switchOn();
    }
    if (object.audio_ && object.audio_->playOnEnable && object.activeInHierarchy()) object.audio_->play();
}

void World::runHooksOnDeactivation(GameObject& object) {
    scheduler_.stopObject(&object);
    for (size_t i = 0; i < object.behaviours_.size(); ++i) {
        Behaviour& b = *object.behaviours_[i];
        // The hooks here switch a behaviour on only after loaded(), so one not yet loaded has
        // nothing to switch off.
        if (b.loaded_ && b.enabled_) b.switchOff();
    }
    if (object.audio_ && object.audio_->isPlaying()) object.audio_->stop();
}

// Collects the affected objects before running hooks, because a hook may change the child lists
// being walked. A descendant whose own flag is off is skipped with everything below it, as its
// state stays the same. Each object is asked again just before its hooks, since an earlier hook
// may have switched it back.
void World::activationChanged(GameObject& object, bool nowActive) {
    if (nowActive) startsPending_ = true;
    // Walk the part of the subtree whose own flags let the change through.
    std::vector<GameObject*> affected;
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (o != &object && !o->activeSelf_) continue;
        affected.push_back(o);
        // Pushed in reverse so that the first child is popped first: parents come before children,
        // and siblings keep their order.
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
    }
    for (GameObject* o : affected) {
        if (!o->live_) continue;
        if (nowActive) {
            if (o->activeInHierarchy()) runHooksOnActivation(*o);
        } else if (!o->activeInHierarchy()) {
            runHooksOnDeactivation(*o);
        }
    }
}

// On an object that is not live or not active only the flag is set; the hooks then wait for
// buildScene() or the next activation.
void World::behaviourAdded(GameObject& object, Behaviour& behaviour) {
    startsPending_ = true;
    if (!object.live_ || !object.activeInHierarchy()) return;
    behaviour.loaded_ = true;
    behaviour.loaded();
    if (behaviour.enabled_ && object.activeInHierarchy()) behaviour.switchOn();
}

// Reads the new state from enabled_, so the flag must be changed before this is called.
void World::behaviourEnabledChanged(Behaviour& behaviour) {
    startsPending_ = true;
    GameObject& object = behaviour.gameObject();
    if (!object.live_ || !object.activeInHierarchy()) return;
    if (behaviour.enabled_) {
        if (!behaviour.loaded_) {
            behaviour.loaded_ = true;
            behaviour.loaded();
        }
        behaviour.switchOn();
    } else if (behaviour.loaded_) {
        behaviour.switchOff();
    }
}

// --- scenes ----------------------------------------------------------------------------------

void World::loadScene(int scene) {
    // A single slot: a later request before endOfFrame() replaces this one.
    pendingScene_ = scene;
    if (!inFrame_) endOfFrame();
}

// Changes the scene even in the middle of a frame and works off queued destruction with it, so
// pointers to objects of the old scene may be dead on return.
void World::loadSceneNow(int scene) {
    pendingScene_ = scene;
    endOfFrame();
}

void World::buildScene(int scene) {
    // Only roots are tested; a child goes or stays with its root, whatever its own persistent_
    // flag says.
    std::vector<GameObject*> leaving;
    for (const auto& o : objects_)
        if (!o->parent_ && !o->persistent_) leaving.push_back(o.get());
    destroyNow(leaving);

    scene_ = scene;
    // Taken after the old objects are gone. Since create() appends, everything from this index on
    // is new.
    size_t firstNew = objects_.size();
    building_ = true;
    if (builder_) builder_(*this, scene);
    building_ = false;
    log().info("scene " + std::to_string(scene) + " loaded");

    // Load the new objects now that every one of them exists.
    std::vector<GameObject*> fresh;
    // Pointers are copied because hooks may append to objects_; that moves the list's storage but
    // not the objects.
    for (size_t i = firstNew; i < objects_.size(); ++i) fresh.push_back(objects_[i].get());
    for (GameObject* o : fresh) o->live_ = true;
    activeSetChanged();
    startsPending_ = true;
    // An object that a loading hook switched on has had its hooks run by that switch; one
    // that was on from the start gets them here, once.
    std::vector<char> wasActive;
    for (GameObject* o : fresh) wasActive.push_back(o->activeInHierarchy() ? 1 : 0);
    for (size_t i = 0; i < fresh.size(); ++i) {
        GameObject* o = fresh[i];
        if (o->dying_ || !wasActive[i] || !o->activeInHierarchy()) continue;
        // An object without behaviours counts as not run, so its audio can still play on enable.
        bool ran = !o->behaviours_.empty();
        for (const auto& b : o->behaviours_) ran = ran && b->loaded_;
        if (!ran) runHooksOnActivation(*o);
    }
}

// Works in passes over the roots and their descendants: mark as dying, switch off, call
// destroyed(), unlink, free. Freeing comes last so that hooks can still reach the other objects
// that are going.
void World::destroyNow(const std::vector<GameObject*>& roots) {
    std::vector<GameObject*> doomed;
    for (GameObject* root : roots) {
        std::vector<GameObject*> stack{root};
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            if (o->dying_) continue;
            doomed.push_back(o);
            for (GameObject* c : o->children_) stack.push_back(c);
        }
    }
    if (doomed.empty()) return;
    // Noted before dying_ is set and refreshActive() runs, because the switch-off pass needs the
    // state from before.
    std::vector<bool> wasActive;
    for (GameObject* o : doomed) wasActive.push_back(o->activeInHierarchy());
    for (GameObject* o : doomed) {
        o->dying_ = true;  // no lookup finds them from here on
        o->refreshActive();
    }
    for (size_t i = 0; i < doomed.size(); ++i) {
        GameObject* o = doomed[i];
        scheduler_.stopObject(o);
        if (!o->live_) continue;
        for (size_t k = 0; k < o->behaviours_.size(); ++k) {
            Behaviour& b = *o->behaviours_[k];
            if (wasActive[i] && b.loaded_ && b.enabled_) b.switchOff();
        }
    }
    for (GameObject* o : doomed) {
        if (!o->live_) continue;
        for (size_t k = 0; k < o->behaviours_.size(); ++k)
            if (o->behaviours_[k]->loaded_) o->behaviours_[k]->destroyed();
    }
    for (GameObject* o : doomed) {
        scheduler_.stopObject(o);  // a destroyed() hook may have started one
        if (o->textField_) --textFields_;
        // A dying parent is freed as well, so only a surviving one needs its child list cleaned.
        if (o->parent_ && !o->parent_->dying_) {
            auto& siblings = o->parent_->children_;
            siblings.erase(std::remove(siblings.begin(), siblings.end(), o), siblings.end());
        }
        auto& list = byName_[o->name_];
        list.erase(std::remove(list.begin(), list.end(), o), list.end());
        if (list.empty()) byName_.erase(o->name_);
    }
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                  [](const auto& o) { return o->dying_; }),
                   objects_.end());
    activeSetChanged();
}

void World::endOfFrame() {
    if (!toDestroy_.empty()) {
        // Taken out of the member first, because a hook may call destroy() and append to
        // toDestroy_ meanwhile.
        auto roots = std::move(toDestroy_);
        toDestroy_.clear();
        destroyNow(roots);
    }
    if (pendingScene_ >= 0) {
        int scene = pendingScene_;
        // Reset before building: a destroy() from the builder can enter endOfFrame() again, which
        // would otherwise build the same scene a second time. A negative number means no scene is
        // waiting.
        pendingScene_ = -1;
        buildScene(scene);
    }
}

// --- frames ----------------------------------------------------------------------------------

void World::refreshActiveLists() const {
    // The lists hold positions in objects_, so they are good only for the shape_ they were built
    // at.
    if (listsShape_ == shape_) return;
    listsShape_ = shape_;
    behaving_.clear();
    animated_.clear();
    drawn_.clear();
    for (size_t i = 0; i < objects_.size(); ++i) {
        const GameObject& o = *objects_[i];
        if (!o.active_) continue;
        if (!o.behaviours_.empty()) behaving_.push_back(i);
        if (o.animator_ || o.animation_) animated_.push_back(i);
        if (o.sprite_ || o.label_) drawn_.push_back(i);
    }
}

const std::vector<size_t>& World::activeDrawn() const {
    refreshActiveLists();
    return drawn_;
}

template <class F>
void World::forEachLiveBehaviour(F&& f) {
    size_t count = objects_.size();  // objects created during the walk wait for the next frame
    auto visit = [&](size_t i) {
        GameObject* o = objects_[i].get();
        if (!o->live_ || o->behaviours_.empty() || !o->activeInHierarchy()) return;
        // The count is fixed first, so a behaviour that f adds to this object is not visited in
        // this walk; the live size is checked as well in case the list shrinks.
        size_t behaviours = o->behaviours_.size();
        for (size_t k = 0; k < behaviours && k < o->behaviours_.size(); ++k) {
            Behaviour& b = *o->behaviours_[k];
            if (!b.enabled_ || !b.loaded_ || !o->activeInHierarchy()) continue;
            f(b);
        }
    };
    // Only the objects that were active with behaviours when the walk began, until something
    // is switched on or off: from there on every later object is looked at, as the walk would.
    refreshActiveLists();
    const std::uint64_t shape = shape_;
    // Say behaving_ is {2, 5, 9} and the call for 5 switches object 7 on. The walk then goes on
    // through 6, 7, 8 and so forth up to count, while object 3, already passed, waits for the next
    // walk. It returns after that because behaving_ may have been rebuilt, which leaves j without
    // meaning.
    for (size_t j = 0; j < behaving_.size(); ++j) {
        size_t i = behaving_[j];
        visit(i);
        if (shape_ != shape) {
            for (size_t r = i + 1; r < count && r < objects_.size(); ++r) visit(r);
            return;
        }
    }
}

// Skips the walk when nothing was created, added or switched on since the last one. An object
// created by a start() lies past the walk's count, so its behaviours start in a later step, for
// which create() has raised the flag again.
void World::runStarts() {
    if (!startsPending_) return;
    startsPending_ = false;  // what a start() switches on sets it again
    forEachLiveBehaviour([](Behaviour& b) {
        if (b.started_) return;
        b.started_ = true;
        b.start();
    });
}

void World::runFrames() {
    forEachLiveBehaviour([](Behaviour& b) {
        // A behaviour that appears after runStarts() gets no frame() until its start() has run in
        // a later step.
        if (b.started_) b.frame();
    });
}

void World::advanceAnimation(float dt) {
    refreshActiveLists();
    for (size_t i : animated_) {
        GameObject* o = objects_[i].get();
        if (o->animator_) o->animator_->advance(dt);
        if (o->animation_) o->animation_->advance(dt);
    }
}

// Game time and real time advance separately: with dt 0 and realDt 0.016, time_ stands still while
// realTime_ moves on. The clock is set before any hook runs, so hooks and sequences of one step
// see the same time.
void World::step(double dt, double realDt) {
    inFrame_ = true;
    ++frame_;
    time_ += dt;
    delta_ = dt;
    realTime_ += realDt;
    scheduler_.setClock(time_, frame_);
    noteTouch();
    routeTextInput();
    runStarts();
    runFrames();
    scheduler_.resumeDue();
    advanceAnimation(static_cast<float>(dt));
    // With the flag down, destroy() and loadScene() called from hooks inside endOfFrame() act at
    // once.
    inFrame_ = false;
    endOfFrame();
    // Comes after endOfFrame(), so preferences written by switch-off, destroyed() and
    // scene-loading hooks are part of this frame's commit.
    prefs().commitFrame();
}

void World::noteTouch() {
    if (input_.touchBegan) {
        ++touchNumber_;
        touchStart_ = input_.touchPoint;
        touchTravel_ = 0.0f;
    }
    if (input_.touchBegan || input_.touchHeld || input_.touchEnded) {
        Vec2 d = input_.touchPoint - touchStart_;
        // Keeps the farthest distance from the start, not the current one: a finger that moves 50
        // away and comes back still counts as 50.
        touchTravel_ = std::max(touchTravel_, std::sqrt(d.x * d.x + d.y * d.y));
    }
}

// --- text fields -----------------------------------------------------------------------------

void World::focusTextField(GameObject* object) {
    // Every other field loses the focus, so at most one has it; null clears them all.
    for (const auto& o : objects_)
        if (o->textField_) o->textField_->focused = o.get() == object;
}

GameObject* World::focusedTextField() const {
    if (textFields_ == 0) return nullptr;
    for (const auto& o : objects_)
        if (o->textField_ && o->textField_->focused && o->activeInHierarchy() && !o->dying_) return o.get();
    return nullptr;
}

void World::routeTextInput() {
    if (textFields_ == 0) return;
    // A field whose object is switched off loses the focus for good and does not regain it when
    // switched on again.
    for (const auto& o : objects_)
        if (o->textField_ && o->textField_->focused && !o->activeInHierarchy()) o->textField_->focused = false;
    // A tap on a field focuses it; a tap on nothing takes the focus away; a tap on a button
    // leaves it, so an on-screen key pad can type into the field.
    if (input_.touchBegan) {
        GameObject* hit = raycast(input_.touchPoint);
        if (!hit) focusTextField(nullptr);
        else if (hit->textField_) focusTextField(hit);
    }
    GameObject* focused = focusedTextField();
    if (!focused) return;
    TextField& field = *focused->textField_;
    // Erasing comes before typing: Backspace and "a" in one frame turn "xy" into "xa" in a field
    // that accepts letters.
    for (const auto& key : input_.keysReleased)
        if (key == "Backspace") field.erase();
    if (!input_.typedText.empty()) field.type(input_.typedText);
}

void World::applicationPaused(bool paused) {
    forEachLiveBehaviour([paused](Behaviour& b) { b.applicationPaused(paused); });
}

void World::applicationQuit() {
    forEachLiveBehaviour([](Behaviour& b) { b.applicationQuit(); });
    // Saved last, so what the quit hooks write becomes durable too.
    prefs().save();
}

// --- ray test --------------------------------------------------------------------------------

Rect World::touchRect(const GameObject& object) const {
    const TouchTarget* t = object.touchTarget();
    if (!t) return {};
    Vec3 p = object.drawnPosition();
    Vec2 s = object.drawnScale();
    // The offset follows the sign of the scale, the size does not: at scale -2 an offset of 1
    // lands 2 to the left, and a width of 3 becomes 6.
    return {{p.x + t->offset.x * s.x, p.y + t->offset.y * s.y},
            {t->size.x * std::abs(s.x), t->size.y * std::abs(s.y)}};
}

GameObject* World::raycast(Vec2 screenPoint, float maxDistance) const {
    if (!camera_.insideViewport(screenPoint)) return nullptr;
    Vec2 p = camera_.screenToWorld(screenPoint);
    GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    int bestLayer = std::numeric_limits<int>::min();
    for (const auto& o : objects_) {
        if (!o->touchTarget() || !o->touchTarget()->enabled || !o->activeInHierarchy()) continue;
        // Depth counts along z from the camera, so a target behind it comes out negative and is
        // skipped.
        float distance = o->drawnPosition().z - camera_.position.z;
        if (distance < 0 || distance > maxDistance) continue;
        if (!touchRect(*o).contains(p)) continue;
        // Nearest first; at equal depth the one drawn on top.
        int layer = 0;
        // Layer outweighs order while orders stay well below 100000: layer 2 with order 5 gives
        // 200005 and beats layer 1 with order 900, which gives 100900.
        if (o->sprite()) layer = o->sprite()->layer * 100000 + o->sprite()->order;
        else if (o->label()) layer = o->label()->layer * 100000 + o->label()->order;
        // Depths within 0.0001 count as equal; on a full tie >= lets the object later in objects_
        // win.
        if (distance < bestDistance - 1e-4f ||
            (std::abs(distance - bestDistance) <= 1e-4f && layer >= bestLayer)) {
            best = o.get();
            bestDistance = distance;
            bestLayer = layer;
        }
    }
    return best;
}

bool World::openUrl(const std::string& url) {
    log().info("open url: " + url);
    // Without an opener this is false. The result is kept because urlOpening() reports Failed
    // unless the latest start succeeded.
    urlStarted_ = urlOpener_ ? urlOpener_(url) : false;
    return urlStarted_;
}

World::UrlOpening World::urlOpening() const {
    if (!urlStarted_) return UrlOpening::Failed;
    // With no progress callback, a successful start already counts as Opened.
    return urlProgress_ ? urlProgress_() : UrlOpening::Opened;
}

}  // namespace zb
