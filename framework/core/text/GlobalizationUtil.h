#pragma once

#include <optional>

#include "platform/base/text/Culture.h"

/// Lets a thread read and write decimals with a point, while amounts on screen keep the device's own marks.
namespace Tavrin::GlobalizationUtil {

/// Whether `FixNumberDecimalSeparator` has changed the thread's culture.
inline bool isFixedNumberDecimalSeparator = false;
/// The device's culture as it was before that.
inline std::optional<Engine::Culture> currentCultureInfo;

/// Does nothing in a culture that uses a point already.
void FixNumberDecimalSeparator();

/// The culture in which amounts are shown.
const Engine::Culture& displayCulture();

void _TestSetCultureInfo(std::optional<Engine::Culture> info, bool isFixed);

} // namespace Tavrin::GlobalizationUtil
