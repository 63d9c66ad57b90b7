#pragma once

#include <vector>

#include "platform/base/Enum.h"

namespace Tavrin {

/// One value for each member of an enumeration whose values run from 0 without gaps. Other keys throw
/// `std::out_of_range`.
template <Engine::NamedEnum TEnum, class TValue>
class EnumWrapper {
public:
    decltype(auto) operator[](TEnum key) { return data.at(size_t(key)); }
    decltype(auto) operator[](TEnum key) const { return data.at(size_t(key)); }

private:
    std::vector<TValue> data = std::vector<TValue>(EnumEntries(TEnum{}).size());
};

} // namespace Tavrin
