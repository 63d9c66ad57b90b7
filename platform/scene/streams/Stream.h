#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

#include "platform/scene/streams/Observer.h"
#include "platform/scene/streams/Scheduler.h"

namespace Engine {

/// The value of a stream that only says that something happened.
struct Unit {
    bool operator==(const Unit&) const = default;
};

/// Values that arrive over time on the main loop, and perhaps an end. A stream is only a recipe: each subscriber sets
/// off a run of its own, with its own timers and totals.
template <class T>
class Stream {
public:
    using Source = std::function<void(const Observer<T>&)>;

    explicit Stream(Source source) : source(std::move(source)) {}

    /// Completes at once.
    static Stream Empty() {
        return Stream([](const Observer<T>& out) { out.OnCompleted(); });
    }

    /// Lasts until the stream completes, the answer is disposed of, or the owner of `onNext` is gone.
    Subscription Subscribe(typename Observer<T>::Listener onNext, Action onCompleted = nullptr) const {
        const Observer<T> observer(std::move(onNext), std::move(onCompleted));
        source(observer);
        return observer.subscription;
    }

    template <class F, class U = std::invoke_result_t<F, const T&>>
    Stream<U> Map(F convert) const {
        return Derive<U>([convert](const T& value, const Observer<U>& out) { out.OnNext(convert(value)); });
    }

    template <class Predicate>
    Stream Filter(Predicate keep) const {
        return Derive<T>([keep](const T& value, const Observer<T>& out) {
            if (keep(value)) out.OnNext(value);
        });
    }

    /// Sends each running total, but not the seed.
    template <class U, class F>
    Stream<U> Accumulate(U seed, F combine) const {
        return Derive<U>([total = seed, combine](const T& value, const Observer<U>& out) mutable {
            total = combine(total, value);
            out.OnNext(U(total));
        });
    }

    /// Completes in place of the first value that fails.
    template <class Predicate>
    Stream TakeWhile(Predicate holds) const {
        return Derive<T>(
            [holds](const T& value, const Observer<T>& out) { holds(value) ? out.OnNext(value) : out.OnCompleted(); });
    }

    /// Completes `duration` after the subscription. A value that falls due at that very moment is still sent.
    Stream TakeFor(TimeSpan duration, Ref<Scheduler> scheduler) const {
        return Stream([source = source, duration, scheduler](const Observer<T>& out) {
            source(out);
            out.subscription.Include(scheduler->After(duration, [out] { out.OnCompleted(); }));
        });
    }

    /// Pairs each value with the last that `other` sent, which is `initial` until it sends one.
    template <class U>
    Stream<std::pair<T, U>> PairWithLatest(Stream<U> other, U initial) const {
        using Pair = std::pair<T, U>;
        return Stream<Pair>([self = *this, other, initial](const Observer<Pair>& out) {
            const auto latest = std::make_shared<U>(initial);
            out.subscription.Include(other.Subscribe([latest](const U& value) { *latest = value; }));
            self.Feed(out, [latest](const T& value, const Observer<Pair>& to) { to.OnNext({value, *latest}); });
        });
    }

private:
    /// Every subscriber gets a copy of `step`, and so of whatever that keeps.
    template <class U, class Step>
    Stream<U> Derive(Step step) const {
        return Stream<U>([self = *this, step](const Observer<U>& out) { self.Feed(out, step); });
    }

    template <class U, class Step>
    void Feed(const Observer<U>& out, Step step) const {
        out.subscription.Include(
            Subscribe([out, step](const T& value) mutable { step(value, out); }, [out] { out.OnCompleted(); }));
    }

    Source source;
};

/// Sends 0, 1, 2 and so on, one each `period`, for ever.
inline Stream<int64_t> Interval(TimeSpan period, Ref<Scheduler> scheduler) {
    return Stream<int64_t>([period, scheduler](const Observer<int64_t>& out) {
        out.subscription.Include(scheduler->Every(period, [out, count = int64_t()]() mutable { out.OnNext(count++); }));
    });
}

} // namespace Engine
