#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/base/Object.h"

namespace Engine {

template <class Signature>
class Delegate;

/// A callback that knows its owner and is skipped once that owner is gone.
///
///     Delegate<void(int)> a{this, &Shop::OnBought};
///     Delegate<void(int)> b{this, [this](int id) { Refresh(id); }};
///     Delegate<void(int)> c = [](int id) { ... };   // no owner: it must capture nothing that can dangle
///
/// Two delegates are equal when they name the same method of the same owner, or the same function, or when one is a
/// copy of the other. Calling an empty or skipped delegate does nothing and answers a default value.
template <class R, class... Args>
class Delegate<R(Args...)> {
    template <class F>
    static constexpr bool CALLABLE =
        !std::same_as<std::decay_t<F>, Delegate> && std::is_invocable_r_v<R, std::decay_t<F>&, Args...>;

public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class F>
    requires CALLABLE<F> Delegate(F&& function) : target(Wrap(std::forward<F>(function))) {}

    template <class F>
    requires(CALLABLE<F> && !std::is_member_pointer_v<std::decay_t<F>>) Delegate(const Object* owner, F&& function)
        : target(Wrap(std::forward<F>(function))), ownerRef(owner), owned(true) {}

    template <class T, class M, class C>
    requires std::is_invocable_r_v<R, M C::*, T*, Args...> Delegate(T* owner, M C::*method)
        : target(Wrap(Bound<C, M>{owner, method})), ownerRef(static_cast<const Object*>(owner)), owned(true) {}

    /// True when a call would reach something.
    explicit operator bool() const { return target && (!owned || ownerRef); }

    /// Null for a delegate without an owner, and once the owner is gone.
    const Object* owner() const { return ownerRef.get(); }

    R operator()(Args... args) const {
        if (!*this) return R();
        const auto keepAlive = target; // The call may overwrite or destroy this delegate.
        return keepAlive->Call(std::forward<Args>(args)...);
    }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        return a.ownerRef == b.ownerRef &&
               (a.target == b.target || (a.target && b.target && a.target->SameAs(*b.target)));
    }

private:
    struct Target {
        virtual ~Target() = default;
        virtual R Call(Args... args) = 0;
        virtual bool SameAs(const Target& other) const = 0;
    };

    template <class C, class M>
    struct Bound {
        std::conditional_t<std::is_invocable_v<M C::*, const C*, Args...>, const C*, C*> object;
        M C::*method;
        decltype(auto) operator()(Args... args) const { return (object->*method)(std::forward<Args>(args)...); }
        bool operator==(const Bound&) const = default;
    };

    template <class F>
    struct Holder final : Target {
        using Result = std::invoke_result_t<F&, Args...>;
        static_assert(
            !std::is_void_v<R> || !requires { typename Result::promise_type; },
            "A routine does nothing until it is started: wrap it in StartRoutine");

        explicit Holder(F f) : function(std::move(f)) {}
        R Call(Args... args) override { return static_cast<R>(std::invoke(function, std::forward<Args>(args)...)); }
        bool SameAs(const Target& other) const override {
            if constexpr (std::is_pointer_v<F> || requires { function.method; }) {
                const auto* twin = dynamic_cast<const Holder*>(&other);
                return twin && twin->function == function;
            }
            return false;
        }
        F function;
    };

    template <class F>
    static std::shared_ptr<Target> Wrap(F&& function) {
        return std::shared_ptr<Target>(static_cast<Target*>(new Holder<std::decay_t<F>>(std::forward<F>(function))));
    }

    std::shared_ptr<Target> target;
    Ref<const Object> ownerRef;
    bool owned = false;
};

using Action = Delegate<void()>;

} // namespace Engine
