#pragma once

#include <string>
#include <string_view>

#include "framework/core/text/GlobalizationUtil.h"
#include "platform/base/text/Format.h"

/// Number texts in the invariant culture ("IC"), and in the one for display ("C").
namespace Tavrin::GlobalizationExtension {

inline float ParseFloatIC(std::string_view value) {
    return Engine::Parse<float>(value, Engine::Culture::Invariant());
}

inline double ParseDoubleIC(std::string_view value) {
    return Engine::Parse<double>(value, Engine::Culture::Invariant());
}

inline std::string ToStringIC(float value, std::string_view format = {}) {
    return Engine::ToInvariantText(value, format);
}

/// With exactly `precision` decimals.
inline std::string ToStringIC(float value, int precision) {
    return ToStringIC(value, Engine::FormatInvariant("F{0}", precision));
}

/// For an integer of any size.
template <class Integer>
std::string ToStringC(const Integer& value, std::string_view format = {}) {
    return Engine::ToText(value, format, GlobalizationUtil::displayCulture());
}

} // namespace Tavrin::GlobalizationExtension
