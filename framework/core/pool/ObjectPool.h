/*
 * Keeps waiting objects in a vector used as a stack, with its end as the top, so the object
 * released last is reused first. The base class drives the pushes and pops, and this class adds a
 * tally of created objects, from which the active count is derived.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "framework/core/pool/PoolBase.h"

namespace Tavrin::Pool {

/// A pool whose objects wait on a stack, and which counts the objects that it made.
template <class T>
class ObjectPool final : public PoolBase<T> {
public:
    using typename PoolBase<T>::Factory;
    using typename PoolBase<T>::Callback;

    explicit ObjectPool(Factory createFunc, Callback actionOnGet = {}, Callback actionOnRelease = {},
                        Callback actionOnDestroy = {}, bool collectionCheck = true, int defaultCapacity = 10,
                        int maxSize = DEFAULT_MAX_SIZE)
        : PoolBase<T>(createFunc, actionOnGet, actionOnRelease, actionOnDestroy, collectionCheck, maxSize) {
        if (maxSize <= 0) throw std::invalid_argument("Max Size must be greater than 0 (maxSize)");
        // Only reserves memory up front. The limit on waiting objects is `maxSize`.
        stack.reserve(defaultCapacity);
    }

    /// How many objects were made since the last `Clear`, the dropped ones included.
    int CountAll() const { return made; }
    // With 5 made and 2 waiting this is 3. An object dropped by a full pool stays in `made`, and
    // so in this count.
    int CountActive() const { return made - CountInactive(); }
    int CountInactive() const override { return int(stack.size()); }

    void Clear() override {
        PoolBase<T>::Clear();
        made = 0;
    }

private:
    std::shared_ptr<T> Create() override {
        std::shared_ptr<T> element = PoolBase<T>::Create();
        // Counted after the base call, which throws when the factory fails, so a failed creation
        // leaves the tally unchanged.
        ++made;
        return element;
    }
    void Push(std::shared_ptr<T> element) override { stack.push_back(std::move(element)); }
    std::shared_ptr<T> Pop() override {
        // Needs a stack that is not empty, which the base class checks. The pointer is moved out
        // first because `pop_back` returns nothing.
        std::shared_ptr<T> element = std::move(stack.back());
        stack.pop_back();
        return element;
    }
    // Compares pointers, not contents, and takes longer the more objects wait.
    bool Holds(const std::shared_ptr<T>& element) const override { return std::ranges::count(stack, element) > 0; }

    std::vector<std::shared_ptr<T>> stack;
    int made = 0;
};

} // namespace Tavrin::Pool
