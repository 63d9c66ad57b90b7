#pragma once

#include <functional>

#include "framework/storage/prefs/SafeValues.h"

/// An amount of one currency, with a queue for gains that should show only when their reward dialog closes.
class Balance {
public:
    /// `onChanged` hears every new amount that is to be shown.
    explicit Balance(std::function<void(int)> onChanged) : changed(std::move(onChanged)) {}

    int amount() const { return held.Get(); }
    void Set(int amount, bool clearQueue);
    /// Refuses to spend more than is held.
    bool Incr(int amount, bool addToQueue);
    /// A queue of 0 or less stays as it is. Also shows what was withheld.
    void ApplyQueue();
    /// Shows that much less until the queue is applied, for a gain that the server has counted already and that is
    /// presented later. The amount held does not change, and a new amount from the server keeps it withheld.
    void Withhold(int amount);

private:
    void Show() const { changed(held.Get() - withheld); }

    std::function<void(int)> changed;
    Tavrin::SafeInt held, queue;
    int withheld = 0;
};
