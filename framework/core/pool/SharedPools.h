#pragma once

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "framework/core/pool/ObjectPool.h"

namespace Tavrin::Pool {

/// One pool for the whole process, for each type and choice of options. Use it through the names below.
template <class T, bool collectionCheck, bool emptiesOnRelease>
class SharedPool {
public:
    static std::shared_ptr<T> Get() { return pool().Get(); }
    [[nodiscard]] static PooledObject<T> Get(std::shared_ptr<T>& value) { return pool().Get(value); }
    static void Release(std::shared_ptr<T> toRelease) { pool().Release(std::move(toRelease)); }

private:
    static void OnRelease([[maybe_unused]] T& element) {
        if constexpr (emptiesOnRelease) element.clear();
    }

    static ObjectPool<T>& pool() {
        static ObjectPool<T> instance([] { return std::make_shared<T>(); }, {}, &OnRelease, {}, collectionCheck);
        return instance;
    }
};

template <class T>
using GenericPool = SharedPool<T, true, false>;
/// Skips the search for an object that is released twice; such an object is then handed out twice.
template <class T>
using UnsafeGenericPool = SharedPool<T, false, false>;

/// A collection from these pools is always empty.
template <class TCollection>
using CollectionPool = SharedPool<TCollection, true, true>;
template <class T>
using ListPool = CollectionPool<std::vector<T>>;
template <class T>
using HashSetPool = CollectionPool<std::unordered_set<T>>;
template <class TKey, class TValue>
using DictionaryPool = CollectionPool<std::unordered_map<TKey, TValue>>;

} // namespace Tavrin::Pool
