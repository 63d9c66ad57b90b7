#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace Engine {

/// What a routine waits for. Made by the functions below, and awaited: `co_await Seconds(0.5f);`.
struct Wait {
    enum class Kind { Frame, GameTime, RealTime, EndOfFrame, Condition };

    explicit Wait(Kind kind = Kind::Frame, float seconds = 0, std::function<bool()> keepWaiting = nullptr)
        : kind(kind), seconds(seconds), keepWaiting(std::move(keepWaiting)) {}

    Kind kind;
    float seconds;
    std::function<bool()> keepWaiting;
};

inline Wait NextFrame() {
    return Wait();
}
/// Game time. Even zero seconds last until the next frame.
inline Wait Seconds(float seconds) {
    return Wait(Wait::Kind::GameTime, seconds);
}
inline Wait RealSeconds(float seconds) {
    return Wait(Wait::Kind::RealTime, seconds);
}
/// Until this frame has been drawn; from there, until the next one has.
inline Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}
/// The condition is tested at once, and then once a frame.
inline Wait While(std::function<bool()> condition) {
    return Wait(Wait::Kind::Condition, 0, std::move(condition));
}
Wait Until(std::function<bool()> condition);

namespace Detail {

/// Routines that await one another form a chain. Its outermost promise holds the innermost routine and its wait.
struct PromiseBase {
    PromiseBase* root = this;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::coroutine_handle<> innermost;
    Wait wait;
    std::exception_ptr error;

    struct ReturnToCaller : std::suspend_always {
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) const noexcept {
            return self.promise().caller;
        }
    };

    std::suspend_always initial_suspend() const { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }
};

template <class T>
struct PromiseResult : PromiseBase {
    std::optional<T> value;
    void return_value(T result) { value = std::move(result); }
};

template <>
struct PromiseResult<void> : PromiseBase {
    void return_void() {}
};

struct WaitAwaiter {
    const Wait& wait;

    bool await_ready() const { return wait.kind == Wait::Kind::Condition && !wait.keepWaiting(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) const {
        routine.promise().root->innermost = routine;
        routine.promise().root->wait = wait;
    }
    void await_resume() const {}
};

} // namespace Detail

inline Detail::WaitAwaiter operator co_await(const Wait& wait) {
    return {wait};
}

/// Work that spans frames and ends with a `T`. It does nothing until it is awaited by another routine or handed to
/// `Component::StartRoutine` or `Routines::Start`. Exceptions pass to the routine that awaits it.
///
/// Take parameters by value, and never write one as a capturing lambda: both would dangle after the first wait.
template <class T>
class [[nodiscard]] Async {
public:
    struct promise_type : Detail::PromiseResult<T> {
        Async get_return_object() {
            const auto self = std::coroutine_handle<promise_type>::from_promise(*this);
            this->innermost = self;
            return Async(self);
        }
    };

    /// A routine that has already ended.
    Async() = default;
    Async(Async&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    Async& operator=(Async other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Async() {
        if (handle) handle.destroy();
    }

    /// Drives the routine by hand: runs it to its next wait, and answers false once it has ended.
    ///
    ///     while (inner.Step()) co_await inner.wait();
    bool Step() {
        if (await_ready()) return false;
        handle.promise().innermost.resume();
        if (auto error = std::exchange(handle.promise().error, nullptr)) std::rethrow_exception(error);
        return !handle.done();
    }
    /// What the routine waits for after a `Step` that answered true.
    const Wait& wait() const { return handle.promise().wait; }

    bool await_ready() const { return !handle || handle.done(); }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) const {
        handle.promise().root = caller.promise().root;
        handle.promise().caller = caller;
        return handle;
    }
    T await_resume() const {
        if (handle && handle.promise().error) std::rethrow_exception(handle.promise().error);
        if constexpr (!std::is_void_v<T>) return std::move(handle.promise().value.value());
    }

private:
    explicit Async(std::coroutine_handle<promise_type> routine) : handle(routine) {}
    std::coroutine_handle<promise_type> handle;
};

using Routine = Async<void>;

} // namespace Engine
