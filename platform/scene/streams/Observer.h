#pragma once

#include "platform/base/Delegate.h"
#include "platform/scene/streams/Subscription.h"

namespace Engine {

/// One subscriber, as the source of a stream sees it. It passes nothing on once the subscription has ended, and it ends
/// the subscription when it finds that the listener's owner is gone.
template <class T>
class Observer {
public:
    using Listener = Delegate<void(const T&)>;

    Observer(Listener listener, Action onCompleted)
        : onNext(std::move(listener)), onCompleted(std::move(onCompleted)), listens(onNext) {}

    void OnNext(const T& value) const {
        if (listens && !onNext) subscription.Dispose();
        if (subscription.active()) onNext(value);
    }

    void OnCompleted() const {
        if (!subscription.active()) return;
        subscription.Dispose();
        onCompleted();
    }

    Subscription subscription;

private:
    Listener onNext;
    Action onCompleted;
    bool listens;
};

} // namespace Engine
