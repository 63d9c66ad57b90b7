#pragma once

#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/collections/ListExtension.h"

namespace Tavrin {

/// Keeps the last `capacity` values that were added. Indexes and iteration start at the oldest.
template <class T>
class CircularBuffer {
public:
    /// Takes no snapshot: what is added during a walk is seen by it.
    struct Enumerator {
        const CircularBuffer* circularBuffer;
        int currentIndex;

        decltype(auto) operator*() const { return (*circularBuffer)[currentIndex]; }
        Enumerator& operator++() {
            ++currentIndex;
            return *this;
        }
        bool operator==(std::default_sentinel_t) const { return currentIndex >= circularBuffer->Count(); }
    };

    explicit CircularBuffer(int capacity) : capacity(capacity) {
        if (capacity < 1) throw std::invalid_argument("A ring needs at least one slot");
        elements.reserve(capacity);
    }

    void Add(T element) {
        if (Count() < capacity)
            elements.push_back(std::move(element));
        else
            elements[tail] = std::move(element);
        tail = (tail + 1) % capacity;
    }

    void Clear() {
        elements.clear();
        tail = 0;
    }

    int Count() const { return int(elements.size()); }

    /// An index past the newest wraps around. A negative one, or any on an empty ring, throws `std::out_of_range`.
    decltype(auto) operator[](int index) { return elements[Slot(index)]; }
    decltype(auto) operator[](int index) const { return elements[Slot(index)]; }

    Enumerator begin() const { return {this, 0}; }
    std::default_sentinel_t end() const { return {}; }

    /// Lists the slots as they lie in memory, so once the ring has wrapped the oldest entry is not the first.
    std::string ToString() const { return ListExtension::Join(elements, ", "); }

private:
    size_t Slot(int index) const {
        if (index < 0 || elements.empty()) throw std::out_of_range("The ring has no such element");
        return (size_t(index) + tail) % elements.size();
    }

    int capacity;
    std::vector<T> elements;
    /// The slot that the next element takes.
    int tail = 0;
};

} // namespace Tavrin
