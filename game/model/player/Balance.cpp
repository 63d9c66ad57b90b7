/*
 * Changes the held amount and reports it through the callback, while queued gains stay silent
 * until they are applied.
 */
#include "game/model/player/Balance.h"

void Balance::Set(int amount, bool clearQueue) {
    if (clearQueue) queue.Reset(0);
    held.Reset(amount);
    changed(amount);
}

bool Balance::Incr(int amount, bool addToQueue) {
    // Queued gains do not count as held. The wider type lets even the lowest `int` be negated
    // without overflow.
    if (amount < 0 && held.Get() < -int64_t(amount)) return false;
    if (addToQueue)
        queue.Incr(amount);
    else
        Set(held.Get() + amount, false);
    return true;
}

void Balance::ApplyQueue() {
    if (queue.Get() > 0) Set(held.Get() + queue.Get(), true);
}
