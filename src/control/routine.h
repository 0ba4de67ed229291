// A resumable sequence of steps: the program's straight-line code that pauses where a
// frame ends or the clock is awaited, so that each build decides when it goes on.
//
// A Routine<T> is a coroutine that pauses with `co_yield Pause::...` and finishes with
// `co_return` of a T (of nothing for Routine<void>). A routine may `co_await` another; the
// inner one then runs in its place and its pauses reach the driver directly, as if the two
// were one sequence. Only the outermost routine is driven: `resume()` runs it to its next
// pause and says which one.
#pragma once

#include <exception>
#include <optional>
#include <utility>

#if __has_include(<coroutine>)
#include <coroutine>
namespace kolmera::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace kolmera::coro
#else
#include <experimental/coroutine>
namespace kolmera::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace kolmera::coro
#endif

namespace kolmera {

// Where the program stands when it gives control back to its build.
enum class Pause {
    wait,       // waiting for the clock (the intro's half second)
    frame,      // a replay frame is drawn and its key poll is done
    restarted,  // the restart point has drawn panel, start picture and diagram
    resumed,    // control went to the resume point, nothing recomputed
    collision,  // the diagram of the collision moment is drawn
    departed,   // the diagram at the end of the departure is drawn
};

// What every routine of one program shares: the innermost routine now running and the
// pause it last reported.
struct RoutineStack {
    coro::coroutine_handle<> innermost;
    Pause pause = Pause::wait;
    bool paused = false;
};

// What a routine finishes with.
template <class T>
struct RoutineResult {
    std::optional<T> result;
    void return_value(T value) { result = std::move(value); }
    T take() { return std::move(*result); }
};
template <>
struct RoutineResult<void> {
    void return_void() {}
    void take() {}
};

template <class T>
class Routine {
public:
    struct promise_type;
    using Handle = coro::coroutine_handle<promise_type>;

    struct promise_type : RoutineResult<T> {
        RoutineStack* stack = nullptr;
        coro::coroutine_handle<> caller;  // empty for the outermost routine

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }

        struct FinalStep {
            bool await_ready() noexcept { return false; }
            void await_suspend(Handle self) noexcept {
                promise_type& p = self.promise();
                // The driver goes on in the routine that awaited this one, if any.
                if (p.caller) p.stack->innermost = p.caller;
            }
            void await_resume() noexcept {}
        };
        FinalStep final_suspend() noexcept { return {}; }

        coro::suspend_always yield_value(Pause pause) noexcept {
            stack->pause = pause;
            stack->paused = true;
            return {};
        }
        void unhandled_exception() { std::terminate(); }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Awaiting a routine runs it in place of the caller until it finishes.
    bool await_ready() const noexcept { return false; }
    template <class Caller>
    void await_suspend(coro::coroutine_handle<Caller> caller) noexcept {
        promise_type& inner = handle_.promise();
        inner.stack = caller.promise().stack;
        inner.caller = caller;
        inner.stack->innermost = handle_;
    }
    T await_resume() { return handle_.promise().take(); }

    // For the outermost routine only.
    void start(RoutineStack& stack) {
        handle_.promise().stack = &stack;
        stack.innermost = handle_;
    }
    // Runs the routines until one of them pauses, or the outermost finishes.
    Pause resume_to_pause() {
        RoutineStack& stack = *handle_.promise().stack;
        stack.paused = false;
        while (!stack.paused && !handle_.done()) stack.innermost.resume();
        return stack.pause;
    }
    bool done() const { return handle_.done(); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

}  // namespace kolmera
