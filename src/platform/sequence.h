// Timed sequences: C++20 coroutines that wait in seconds and resume between frames.
#pragma once

#include "platform/coroutine.h"

#include <exception>
#include <utility>

namespace platform {

// co_await WaitForSeconds{0.1f}: resume once that much scaled time has passed.
struct WaitForSeconds {
    float seconds = 0;
};

// co_await NextFrame{}: resume on the next frame.
struct NextFrame {};

// The return type of a timed sequence. The component that starts it owns it.
class Sequence {
public:
    struct promise_type {
        float resumeAt = 0; // scaled time at which the sequence wants to go on
        bool waitsForTime = false;
        double* clock = nullptr; // the application's scaled time, set when started
        std::exception_ptr failure;

        Sequence get_return_object() { return Sequence(coro::coroutine_handle<promise_type>::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { failure = std::current_exception(); }

        auto await_transform(WaitForSeconds wait) noexcept {
            waitsForTime = true;
            resumeAt = static_cast<float>(clock != nullptr ? *clock : 0.0) + wait.seconds;
            return coro::suspend_always{};
        }
        auto await_transform(NextFrame) noexcept {
            waitsForTime = false;
            return coro::suspend_always{};
        }
    };

    using Handle = coro::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle handle) : m_handle(handle) {}
    Sequence(Sequence&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            Reset();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { Reset(); }

    bool Done() const { return !m_handle || m_handle.done(); }
    Handle handle() const { return m_handle; }

private:
    void Reset() {
        if (m_handle) {
            m_handle.destroy();
            m_handle = {};
        }
    }
    Handle m_handle;
};

} // namespace platform
