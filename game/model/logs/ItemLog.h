#pragma once

#include <string>

#include "framework/storage/prefs/SafeValues.h"

/// How much of each currency was spent and gained during a play.
class ItemLog {
public:
    void Reset();

    /// A negative amount is spent.
    void IncrCoin(int amount) { coin.Count(amount); }
    void IncrRuby(int amount) { ruby.Count(amount); }
    void IncrTket(int amount) { tket.Count(amount); }
    void IncrStar(int amount) { star.Count(amount); }

    /// The spent and gained amounts of coins, rubies, tickets and stars, joined with commas.
    std::string ToString() const;

private:
    struct Flow {
        Tavrin::SafeInt use, get;
        void Count(int amount);
    };

    Flow coin, ruby, tket, star;
};
