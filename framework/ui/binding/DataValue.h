#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "platform/base/BigInt.h"

namespace Tavrin {

/// What a data key holds; `std::monostate` while it holds nothing. Values of different types are never equal.
using DataValue = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, Engine::BigInt>;

} // namespace Tavrin
