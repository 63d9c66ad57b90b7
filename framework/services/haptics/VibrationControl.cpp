/*
 * Maps a vibration style to a haptic pattern and plays it while `enabled` is set.
 */
#include "framework/services/haptics/VibrationControl.h"

#include "platform/services/device/Haptics.h"

namespace Tavrin::VibrationControl {
namespace {

using Engine::Haptics;

Haptics::Pattern PatternOf(VibrationStyle style) {
    switch (style) {
        using enum Haptics::Pattern;
        case VibrationStyle::VIBRATE: return Plain;
        case VibrationStyle::LIGHT: return Light;
        case VibrationStyle::MEDIUM: return Medium;
        case VibrationStyle::HEAVY: return Heavy;
        case VibrationStyle::SELECTION: return Selection;
        case VibrationStyle::SUCCESS: return Success;
        case VibrationStyle::WARNING: return Warning;
        case VibrationStyle::FAILURE: return Failure;
        // A style not listed above gets the default pattern, so a new one still plays something.
        default: return Default;
    }
}

} // namespace

void Vibrate(VibrationStyle style, bool /*showLog*/) {
    if (enabled) Haptics::current().Play(PatternOf(style));
}

// Does not ask `enabled`, so a pattern begun before it was switched off can still be cancelled.
void Cancel() {
    Haptics::current().Cancel();
}

} // namespace Tavrin::VibrationControl
