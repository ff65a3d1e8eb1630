#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Sequence.hpp"

namespace zb {

class GameObject;

// Runs the timed sequences of a world. Every sequence resumed in a frame sees the same clock.
// A sequence cancelled while it runs is destroyed as soon as it next suspends, so it never
// resumes into a deactivated or destroyed owner.
class Scheduler {
public:
    using Id = std::uint64_t;

    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    double now() const { return now_; }
    long long frame() const { return frame_; }
    void setClock(double now, long long frame) {
        now_ = now;
        frame_ = frame;
    }

    // Runs the sequence up to its first wait. Returns 0 when it finished inside this call.
    Id start(Sequence sequence, const void* owner, const GameObject* object, std::string name);
    void stop(const void* owner, std::string_view name);
    void stop(Id id);
    void stopOwner(const void* owner);
    void stopObject(const GameObject* object);
    void stopAll();

    // Resumes every sequence whose wait is over, earliest wake-up first.
    void resumeDue();

    bool isRunning(Id id) const;
    size_t count() const;
    size_t countOf(const GameObject* object) const;

private:
    struct Entry {
        Sequence::Handle handle;
        const void* owner;
        const GameObject* object;
        std::string name;
        Id id;
        bool running = false;
        bool cancelled = false;
    };

    void resume(Entry& entry);
    void cancel(Entry& entry);
    void sweep();

    std::vector<std::unique_ptr<Entry>> entries_;
    double now_ = 0.0;
    long long frame_ = 0;
    Id nextId_ = 1;
    int depth_ = 0;  // nesting of resume calls; the list is swept only at depth 0
};

}  // namespace zb
