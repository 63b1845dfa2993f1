#pragma once
// Timed routines as C++20 coroutines owned by a component:
//
//   eng::Routine Bomb::Fuse() {
//       co_await eng::Wait(1.5f);
//       Explode();
//   }
//   StartRoutine(Fuse());
//
// A routine runs synchronously up to its first wait. Later segments run after the frame's
// updates (or after a physics step for NextFixedStep). A wait of 0 s lasts one frame.
#include <coroutine>
#include <cstdint>
#include <functional>

namespace eng {

class Component;

enum class WaitKind : uint8_t { None, Scaled, Realtime, Frames, FixedStep, Until, Routine };

struct WaitState {
    WaitKind kind = WaitKind::None;
    double until = 0;      // scaled or unscaled time
    int frame = 0;         // frame number at which the wait began
    int frames = 0;        // frames to wait
    uint64_t other = 0;    // routine id waited for
    std::function<bool()> pred;
};

class Routine {
public:
    struct promise_type {
        WaitState wait;
        uint64_t id = 0;
        Component* owner = nullptr;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        // `co_await OtherRoutine()` starts it under the same owner and waits until it ends.
        struct SubAwaiter {
            uint64_t id;
            bool await_ready() const noexcept;
            void await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() const noexcept {}
        };
        SubAwaiter await_transform(Routine&& sub);
        template <class A>
        A&& await_transform(A&& a) {
            return static_cast<A&&>(a);
        }
    };
    using handle_type = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(handle_type h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = o.h_;
            o.h_ = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }
    handle_type release() {
        auto h = h_;
        h_ = {};
        return h;
    }
    bool valid() const { return static_cast<bool>(h_); }

private:
    handle_type h_{};
};

// Refers to a started routine; empty (id 0) when none. Reads as not running once it ended.
struct RoutineHandle {
    uint64_t id = 0;
    bool running() const;
    explicit operator bool() const { return running(); }
    void Clear() { id = 0; }
};

namespace detail {
struct WaitAwaiter {
    WaitState state;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept;
    void await_resume() const noexcept {}
};
struct UntilAwaiter {
    std::function<bool()> pred;
    bool await_ready() const { return pred ? pred() : true; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept;
    void await_resume() const noexcept {}
};
}  // namespace detail

// Scaled seconds (frozen while the time scale is 0).
detail::WaitAwaiter Wait(float seconds);
// Unscaled seconds.
detail::WaitAwaiter WaitRealtime(float seconds);
detail::WaitAwaiter NextFrame();
detail::WaitAwaiter Frames(int n);
detail::WaitAwaiter NextFixedStep();
detail::UntilAwaiter WaitUntil(std::function<bool()> pred);
detail::UntilAwaiter WaitWhile(std::function<bool()> pred);
// Waits until another started routine has ended (or returns at once if it already has).
detail::UntilAwaiter WaitFor(RoutineHandle h);

}  // namespace eng
