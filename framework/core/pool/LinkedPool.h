/*
 * Holds waiting objects in one list and emptied nodes in another, and splices nodes between the
 * two instead of freeing them. Both ends of the exchange work at the front of `chain`, so the
 * object released last comes out first. The base class decides when to push and pop.
 */
#pragma once

#include <algorithm>
#include <list>

#include "framework/core/pool/PoolBase.h"

namespace Tavrin::Pool {

/// A pool whose objects wait in a chain. It reserves nothing ahead, and reuses the chain's nodes.
template <class T>
class LinkedPool final : public PoolBase<T> {
public:
    using typename PoolBase<T>::Factory;
    using typename PoolBase<T>::Callback;

    explicit LinkedPool(Factory createFunc, Callback actionOnGet = {}, Callback actionOnRelease = {},
                        Callback actionOnDestroy = {}, bool collectionCheck = true, int maxSize = DEFAULT_MAX_SIZE)
        : PoolBase<T>(createFunc, actionOnGet, actionOnRelease, actionOnDestroy, collectionCheck, maxSize) {
        if (maxSize <= 0) throw std::invalid_argument("Max size must be greater than 0 (maxSize)");
    }

    int CountInactive() const override { return int(chain.size()); }

    void Clear() override {
        PoolBase<T>::Clear();
        // Must follow the base call, which pops each object and so moves its node into this list.
        spareNodes.clear();
    }

private:
    void Push(std::shared_ptr<T> element) override {
        // A node is allocated only when none is spare, so between clears there are as many nodes
        // as objects ever waited at once.
        if (spareNodes.empty()) spareNodes.emplace_front();
        chain.splice(chain.begin(), spareNodes, spareNodes.begin());
        chain.front() = std::move(element);
    }
    std::shared_ptr<T> Pop() override {
        // Needs a waiting object; the base class checks the count before it calls this.
        spareNodes.splice(spareNodes.begin(), chain, chain.begin());
        // Moving the pointer out leaves the spare node empty, so it does not keep the object
        // alive.
        return std::move(spareNodes.front());
    }
    bool Holds(const std::shared_ptr<T>& element) const override { return std::ranges::count(chain, element) > 0; }

    std::list<std::shared_ptr<T>> chain, spareNodes;
};

} // namespace Tavrin::Pool
