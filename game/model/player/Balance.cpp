#include "game/model/player/Balance.h"

#include <utility>

void Balance::Set(int amount, bool clearQueue) {
    if (clearQueue) queue.Reset(0);
    held.Reset(amount);
    Show();
}

bool Balance::Incr(int amount, bool addToQueue) {
    if (amount < 0 && held.Get() < -int64_t(amount)) return false;
    if (addToQueue)
        queue.Incr(amount);
    else
        Set(held.Get() + amount, false);
    return true;
}

void Balance::ApplyQueue() {
    const bool wasWithheld = std::exchange(withheld, 0) != 0;
    if (queue.Get() > 0)
        Set(held.Get() + queue.Get(), true);
    else if (wasWithheld)
        Show();
}

void Balance::Withhold(int amount) {
    withheld += amount;
    Show();
}
