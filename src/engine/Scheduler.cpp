/*
 * Keeps each suspended coroutine in an entry and resumes it once its wake time and its frame
 * condition both hold. A wait writes these two values into the coroutine's promise, and resumeDue
 * compares them with the clock set for the frame. The stop calls go through cancel, which empties
 * an entry or, while it runs, only marks it. Emptied entries leave the list in sweep, once no
 * resume is on the stack.
 */
#include "engine/Scheduler.hpp"

#include <algorithm>

namespace zb {

// A wait of 0 seconds begun in frame 7 stores wakeAfterFrame 7, so it resumes in frame 8 at the
// earliest.
void Wait::await_suspend(Sequence::Handle h) const noexcept {
    auto& promise = h.promise();
    promise.wakeTime = promise.scheduler->now() + seconds;
    promise.wakeAfterFrame = promise.scheduler->frame();
}

Scheduler::~Scheduler() { stopAll(); }

Scheduler::Id Scheduler::start(Sequence sequence, const void* owner, const GameObject* object,
                               std::string name) {
    // Takes the handle over, so that the Sequence's destructor does not destroy the coroutine.
    Sequence::Handle handle = sequence.release();
    if (!handle) return 0;
    handle.promise().scheduler = this;
    // Entries live on the heap: the reference stays valid when the sequence starts others and the
    // vector grows.
    auto entry = std::make_unique<Entry>(Entry{handle, owner, object, std::move(name), nextId_++});
    Entry& ref = *entry;
    entries_.push_back(std::move(entry));
    resume(ref);
    // Read before the sweep, which may free the entry.
    Id id = ref.handle ? ref.id : 0;
    sweep();
    return id;
}

void Scheduler::resume(Entry& entry) {
    entry.running = true;
    ++depth_;
    entry.handle.resume();
    --depth_;
    entry.running = false;
    // Only a suspended coroutine may be destroyed, so one cancelled while running is destroyed
    // here.
    if (entry.cancelled || entry.handle.done()) {
        entry.handle.destroy();
        entry.handle = {};
    }
}

void Scheduler::cancel(Entry& entry) {
    if (!entry.handle || entry.cancelled) return;
    entry.cancelled = true;
    if (!entry.running) {
        entry.handle.destroy();
        entry.handle = {};
    }
}

void Scheduler::sweep() {
    if (depth_ > 0) return;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const auto& e) { return !e->handle; }),
                   entries_.end());
}

void Scheduler::stop(const void* owner, std::string_view name) {
    for (auto& e : entries_)
        if (e->owner == owner && !e->name.empty() && e->name == name) cancel(*e);
    sweep();
}

void Scheduler::stop(Id id) {
    for (auto& e : entries_)
        if (e->id == id) cancel(*e);
    sweep();
}

void Scheduler::stopOwner(const void* owner) {
    for (auto& e : entries_)
        if (e->owner == owner) cancel(*e);
    sweep();
}

void Scheduler::stopObject(const GameObject* object) {
    for (auto& e : entries_)
        if (e->object == object) cancel(*e);
    sweep();
}

void Scheduler::stopAll() {
    for (auto& e : entries_) cancel(*e);
    sweep();
}

void Scheduler::resumeDue() {
    std::vector<Entry*> due;
    for (auto& e : entries_) {
        if (!e->handle || e->running) continue;
        const auto& p = e->handle.promise();
        // The small tolerance absorbs rounding in the summed frame times.
        if (p.wakeAfterFrame < frame_ && p.wakeTime <= now_ + 1e-9) due.push_back(e.get());
    }
    std::stable_sort(due.begin(), due.end(), [](const Entry* a, const Entry* b) {
        const auto& pa = a->handle.promise();
        const auto& pb = b->handle.promise();
        if (pa.wakeTime != pb.wakeTime) return pa.wakeTime < pb.wakeTime;
        // Ids grow with each start, so equal wake times resume in starting order.
        return a->id < b->id;
    });
    ++depth_;  // entries must stay put while the list of due ones is walked
    // Checked again because an earlier sequence in this list may have stopped a later one.
    for (Entry* e : due)
        if (e->handle && !e->cancelled) resume(*e);
    --depth_;
    sweep();
}

bool Scheduler::isRunning(Id id) const {
    for (const auto& e : entries_)
        if (e->id == id && e->handle) return true;
    return false;
}

size_t Scheduler::count() const {
    size_t n = 0;
    for (const auto& e : entries_) n += e->handle ? 1 : 0;
    return n;
}

size_t Scheduler::countOf(const GameObject* object) const {
    size_t n = 0;
    for (const auto& e : entries_) n += (e->handle && e->object == object) ? 1 : 0;
    return n;
}

}  // namespace zb
