#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "framework/core/collections/ListExtension.h"

/// Everything in `ListExtension`, and searching and joining besides. The grid operations are in "GridExtension.h".
namespace Tavrin::ArrayExtension {

using namespace ListExtension;

template <class Array>
std::vector<Item<Array>> Add(const Array& array, Item<Array> item) {
    std::vector<Item<Array>> longer(std::begin(array), std::end(array));
    longer.push_back(std::move(item));
    return longer;
}

template <class A, class B>
std::vector<Item<A>> Concat(const A& a, const B& b) {
    std::vector<Item<A>> both(std::begin(a), std::end(a));
    both.insert(both.end(), std::begin(b), std::end(b));
    return both;
}

template <class Sequence, class T>
bool Contains(const Sequence& sequence, const T& item) {
    return Has(sequence, item);
}

/// True when both hold the same elements, in whatever order and however often.
template <class A, class B>
bool SimilarTo(const A& list1, const B& list2) {
    return std::ranges::all_of(list1, [&](const auto& item) { return Has(list2, item); }) &&
           std::ranges::all_of(list2, [&](const auto& item) { return Has(list1, item); });
}

/// Searches `count` elements from `startIndex` on, or all the rest for a negative count. Answers -1 when absent, and
/// throws `std::out_of_range` when the stretch leaves the array.
template <class Array, class T>
int IndexOf(const Array& array, const T& item, int startIndex = 0, int count = -1) {
    const int length = int(std::size(array));
    if (startIndex < 0 || startIndex > length || count > length - startIndex)
        throw std::out_of_range("The search leaves the array");
    for (int i = startIndex, end = count < 0 ? length : startIndex + count; i < end; ++i)
        if (array[i] == item) return i;
    return -1;
}

/// Like `IndexOf`, but backwards from `startIndex`.
template <class Array, class T>
int LastIndexOf(const Array& array, const T& item, int startIndex, int count = -1) {
    if (std::empty(array)) return -1;
    if (size_t(startIndex) >= std::size(array) || count > startIndex + 1)
        throw std::out_of_range("The search leaves the array");
    for (int i = startIndex, end = count < 0 ? -1 : startIndex - count; i > end; --i)
        if (array[i] == item) return i;
    return -1;
}

template <class Array, class T>
int LastIndexOf(const Array& array, const T& item) {
    return LastIndexOf(array, item, int(std::size(array)) - 1);
}

/// The default value for an empty sequence.
template <class Sequence>
Item<Sequence> FirstOrNull(const Sequence& sequence) {
    return std::ranges::empty(sequence) ? Item<Sequence>() : *std::begin(sequence);
}

template <class Array>
void Fill(Array& array, const Item<Array>& item) {
    std::fill(std::begin(array), std::end(array), item);
}

} // namespace Tavrin::ArrayExtension
