#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/text/Culture.h"

/// Stored number texts are written in the device's culture, which may have changed by the time they are read.
namespace Tavrin::StoredNumber {

/// One culture for each pair of a decimal sign and a minus sign.
const std::vector<Engine::Culture>& cultures();

/// The invariant spelling of a number that was written, without group separators, in any culture.
std::string ToInvariant(std::string_view text);

} // namespace Tavrin::StoredNumber
