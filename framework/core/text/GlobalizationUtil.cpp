/*
 * Switches the current culture to a decimal point and keeps an unchanged copy, which
 * `displayCulture` answers from then on. Until a switch has happened, it answers the current
 * culture.
 */
#include "framework/core/text/GlobalizationUtil.h"

namespace Tavrin::GlobalizationUtil {

using Engine::Culture;

void FixNumberDecimalSeparator() {
    Culture culture = Culture::FromName(Culture::Current().name);
    if (culture.decimalSeparator == ".") return;
    isFixedNumberDecimalSeparator = true;
    // Copied before the separator changes, so the saved culture keeps its own mark.
    currentCultureInfo = culture;
    culture.decimalSeparator = ".";
    Culture::SetCurrent(std::move(culture));
}

const Culture& displayCulture() {
    return isFixedNumberDecimalSeparator && currentCultureInfo ? *currentCultureInfo : Culture::Current();
}

void _TestSetCultureInfo(std::optional<Culture> info, bool isFixed) {
    currentCultureInfo = std::move(info);
    isFixedNumberDecimalSeparator = isFixed;
}

} // namespace Tavrin::GlobalizationUtil
