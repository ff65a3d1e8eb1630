#pragma once
#include <exception>
#include <utility>

#include "engine/Coroutine.hpp"

namespace zb {

class Scheduler;

// A timed sequence: a coroutine that suspends with co_await wait(s) or co_await nextFrame().
// Build one, then hand it to Behaviour::startSequence; it runs at once up to its first wait.
class Sequence {
public:
    struct promise_type {
        const Scheduler* scheduler = nullptr;
        double wakeTime = 0.0;     // resume once the clock reaches this
        long long wakeAfterFrame = 0;  // ... and in a later frame than the one that suspended

        Sequence get_return_object() {
            return Sequence(coroutine_handle<promise_type>::from_promise(*this));
        }
        suspend_always initial_suspend() noexcept { return {}; }
        suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };
    using Handle = coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    ~Sequence() {
        if (handle_) handle_.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(handle_); }
    Handle release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

// Suspends the sequence for at least one frame and until `seconds` of engine time have passed.
struct Wait {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

inline Wait wait(double seconds) { return Wait{seconds}; }
inline Wait nextFrame() { return Wait{0.0}; }

}  // namespace zb
