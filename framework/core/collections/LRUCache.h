#pragma once

#include <algorithm>
#include <list>
#include <stdexcept>
#include <unordered_map>

namespace Tavrin {

/// A small map that makes room for a new key by forgetting the least recently used one. A key counts as used when it
/// is first added and whenever it is read; asking `Has` and overwriting its value do not count.
template <class TKey, class TValue>
class LRUCache {
public:
    explicit LRUCache(int capacity) : capacity(capacity) {
        if (capacity < 1) throw std::invalid_argument("A cache needs room for at least one entry");
        dict.reserve(capacity);
    }

    bool Has(const TKey& key) const { return dict.contains(key); }

    /// The default value for a missing key.
    TValue Get(const TKey& key) {
        const auto entry = dict.find(key);
        if (entry == dict.end()) return TValue();
        queue.splice(queue.end(), queue, std::ranges::find(queue, key));
        return entry->second;
    }

    TValue Add(const TKey& key, TValue value) {
        if (!Has(key)) {
            if (int(dict.size()) == capacity) Remove(queue.front());
            queue.push_back(key);
        }
        return dict.insert_or_assign(key, std::move(value)).first->second;
    }

    void Remove(const TKey& key) {
        if (dict.erase(key)) queue.erase(std::ranges::find(queue, key));
    }

private:
    int capacity;
    std::unordered_map<TKey, TValue> dict;
    /// The least recently used key comes first.
    std::list<TKey> queue;
};

} // namespace Tavrin
