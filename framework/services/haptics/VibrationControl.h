#pragma once

#include "platform/base/Enum.h"

namespace Tavrin {

enum class VibrationStyle { DEFAULT, VIBRATE, LIGHT, MEDIUM, HEAVY, SELECTION, SUCCESS, WARNING, FAILURE };
ENGINE_ENUM(VibrationStyle, DEFAULT, VIBRATE, LIGHT, MEDIUM, HEAVY, SELECTION, SUCCESS, WARNING, FAILURE)

/// The one road to the device's haptics.
namespace VibrationControl {

/// The player's switch.
inline bool enabled = true;

void Vibrate(VibrationStyle style = VibrationStyle::DEFAULT, bool showLog = false);
/// Works while switched off too.
void Cancel();

} // namespace VibrationControl
} // namespace Tavrin
