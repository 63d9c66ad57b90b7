#pragma once

#include <functional>

#include "framework/storage/prefs/SafeValues.h"

/// An amount of one currency, with a queue for gains that should show only when their reward dialog closes.
class Balance {
public:
    /// `onChanged` hears every new amount.
    explicit Balance(std::function<void(int)> onChanged) : changed(std::move(onChanged)) {}

    int amount() const { return held.Get(); }
    void Set(int amount, bool clearQueue);
    /// Refuses to spend more than is held.
    bool Incr(int amount, bool addToQueue);
    /// A queue of 0 or less stays as it is.
    void ApplyQueue();

private:
    std::function<void(int)> changed;
    Tavrin::SafeInt held, queue;
};
