#pragma once

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/math/Statistics.h"
#include "platform/base/Random.h"
#include "platform/base/text/Format.h"
#include "platform/base/text/Text.h"

/// Small operations on any indexable collection. Random picks come from the engine's generator, or from `rnd`, a
/// `SeededRandom`, where one is given.
namespace Tavrin::ListExtension {

template <class List>
using Item = std::ranges::range_value_t<List>;

using Statistics::Mean;
using Statistics::Median;
using Statistics::StdDev;
using Statistics::Variance;

/// Takes a collection, or a pointer to or an optional of one.
template <class List>
bool IsNullOrEmpty(const List& list) {
    if constexpr (std::ranges::range<const List>)
        return std::ranges::empty(list);
    else
        return !list || std::ranges::empty(*list);
}

template <class List, class T>
bool Has(const List& list, const T& item) {
    return std::find(std::begin(list), std::end(list), item) != std::end(list);
}

/// The index wraps around, and -1 names the last element. Throws `std::out_of_range` below minus the count.
template <class List>
decltype(auto) Get(List&& list, int index) {
    const int count = int(std::size(list));
    if (count == 0 || index < -count) throw std::out_of_range("The list has no such element");
    return list[index < 0 ? index + count : index % count];
}

template <class List>
List& With(List& list, int index, Item<List> item) {
    list.at(index) = std::move(item);
    return list;
}

/// A copy of at most `count` elements from `offset` on. The list stays as it is.
template <class List>
std::vector<Item<List>> Splice(const List& list, int offset, int count) {
    const auto first = std::ranges::next(std::begin(list), std::max(offset, 0), std::end(list));
    return {first, std::ranges::next(first, std::max(count, 0), std::end(list))};
}

/// A random element; the default value, without a draw, for an empty list.
template <class List>
Item<List> Choice(const List& list) {
    return std::empty(list) ? Item<List>() : list[Engine::Random::Range(0, int(std::size(list)))];
}

template <class List, class Generator>
Item<List> Choice(const List& list, Generator& rnd) {
    return std::empty(list) ? Item<List>() : list[rnd.Next(0, int(std::size(list)))];
}

/// Does nothing when an index is outside the list.
template <class List>
void Swap(List& list, int srcIndex, int dstIndex) {
    if (size_t(srcIndex) < std::size(list) && size_t(dstIndex) < std::size(list))
        std::iter_swap(std::begin(list) + srcIndex, std::begin(list) + dstIndex);
}

/// Shuffles in place from the front, with one `draw(i, count)` in [i, count) for every element but the last.
template <class List, class Draw>
List& ShuffleWith(List& list, Draw draw) {
    const int count = int(std::size(list));
    for (int i = 0; i + 1 < count; ++i) Swap(list, i, draw(i, count));
    return list;
}

template <class List>
List& Shuffle(List& list) {
    return ShuffleWith(list, [](int first, int end) { return Engine::Random::Range(first, end); });
}

template <class List, class Generator>
List& Shuffle(List& list, Generator& rnd) {
    return ShuffleWith(list, [&](int first, int end) { return rnd.Next(first, end); });
}

/// The `amount` elements that get the least keys, one `drawKey()` for each element in order.
template <class List, class DrawKey>
std::vector<Item<List>> SampleWith(const List& list, int amount, DrawKey drawKey) {
    std::vector<std::pair<double, size_t>> keyed;
    for (size_t i = 0; i < std::size(list); ++i) keyed.emplace_back(drawKey(), i);
    std::ranges::sort(keyed);
    std::vector<Item<List>> sample;
    for (auto [key, index] : Splice(keyed, 0, amount)) sample.push_back(list[index]);
    return sample;
}

/// At most `amount` elements from different positions, in random order.
template <class List>
std::vector<Item<List>> Sample(const List& list, int amount = 1) {
    return SampleWith(list, amount, Engine::Random::Value);
}

template <class List, class Generator>
requires std::is_class_v<Generator> std::vector<Item<List>> Sample(const List& list, Generator& rnd, int amount = 1) {
    return SampleWith(list, amount, [&] { return rnd.Next(); });
}

/// The elements' texts, in the current culture.
template <class List>
std::vector<std::string> ToStringArray(const List& list) {
    std::vector<std::string> texts;
    for (const auto& item : list) texts.push_back(Engine::ToText(item));
    return texts;
}

template <class List>
std::string Join(const List& list, std::string_view separator) {
    return Engine::Text::Join(ToStringArray(list), separator);
}

/// Parses the elements' texts; an empty one gives 0.
template <class Number, class List>
std::vector<Number> ToNumberArray(const List& list) {
    std::vector<Number> numbers;
    for (const std::string& text : ToStringArray(list))
        numbers.push_back(text.empty() ? 0 : Engine::Parse<Number>(text));
    return numbers;
}

template <class List>
std::vector<float> ToFloatArray(const List& list) {
    return ToNumberArray<float>(list);
}

template <class List>
std::vector<int> ToIntArray(const List& list) {
    return ToNumberArray<int>(list);
}

/// Walks by index, so the action may add and remove elements. Doing so invalidates the element it was handed.
template <class List, class Action>
void ForEach(List&& list, Action action) {
    for (size_t i = 0; i < std::size(list); ++i) action(list[i]);
}

/// A deep copy: an element that points to something with a `Clone` is cloned, and any other is copied.
template <class List>
std::vector<Item<List>> Clone(const List& list) {
    std::vector<Item<List>> clones;
    for (const auto& item : list) {
        if constexpr (requires { item->Clone(); })
            clones.push_back(item ? item->Clone() : nullptr);
        else
            clones.push_back(item);
    }
    return clones;
}

} // namespace Tavrin::ListExtension
