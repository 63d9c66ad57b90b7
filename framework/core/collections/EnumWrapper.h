#pragma once

#include <set>
#include <stdexcept>
#include <vector>

#include "platform/base/Enum.h"

namespace Tavrin {

/// One value for each member of an enumeration whose values run from 0 without gaps. Other keys throw
/// `std::out_of_range`, and an enumeration with two members of one value throws `std::logic_error` on construction.
template <Engine::NamedEnum TEnum, class TValue>
class EnumWrapper {
public:
    decltype(auto) operator[](TEnum key) { return data.at(size_t(key)); }
    decltype(auto) operator[](TEnum key) const { return data.at(size_t(key)); }

private:
    static size_t SlotCount() {
        std::set<long long> values;
        for (auto [member, name] : EnumEntries(TEnum{}))
            if (!values.insert(static_cast<long long>(member)).second)
                throw std::logic_error("Two members of the enumeration share a value: " + std::string(name));
        return values.size();
    }

    std::vector<TValue> data = std::vector<TValue>(SlotCount());
};

} // namespace Tavrin
