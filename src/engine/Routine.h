#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace tavolux {

// `co_await Seconds(0.2)` resumes a routine in the first frame in which that much time has passed.
struct Seconds {
    constexpr explicit Seconds(double duration) : value(duration) {}
    double value;
};

inline constexpr Seconds kNextFrame{0};

// A coroutine on the game's clock; `Owner::Start` runs it. Take its parameters by value, and do not write
// one as a capturing lambda: both would dangle after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        double wait = 0;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        static std::suspend_always initial_suspend() noexcept { return {}; }
        static std::suspend_always final_suspend() noexcept { return {}; }
        static void return_void() {}
        static void unhandled_exception() { std::terminate(); }
        std::suspend_always await_transform(Seconds seconds) {
            wait = seconds.value;
            return {};
        }
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle) handle.destroy();
    }

    void Resume() const { handle.resume(); }
    bool IsDone() const { return handle.done(); }
    double RequestedWait() const { return handle.promise().wait; }

private:
    using Handle = std::coroutine_handle<promise_type>;
    explicit Routine(Handle coroutine) : handle(coroutine) {}

    Handle handle;
};

}  // namespace tavolux
