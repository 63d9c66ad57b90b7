/*
 * Builds a Culture from a locale name by asking ICU for its separators, minus sign and group
 * sizes, and picks the culture that a thread uses. A thread's own choice wins over the device's
 * culture, which comes from the environment and is shared by the threads that made no choice.
 */
#include "platform/base/text/Culture.h"

#include <unicode/unum.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>

#include "platform/base/text/Text.h"

namespace Engine {
namespace {

thread_local std::optional<Culture> threadCulture;

std::string_view DeviceCultureName() {
    // A variable that is set but empty is passed over. LC_ALL outranks the other two, as in POSIX.
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return value;
    return {};
}

std::string NumberSymbol(const UNumberFormat* numbers, UNumberFormatSymbol symbol, const std::string& fallback) {
    char16_t units[16];
    UErrorCode status = U_ZERO_ERROR;
    const int length = unum_getSymbol(numbers, symbol, units, std::size(units), &status);
    return U_SUCCESS(status) && length > 0 ? Text::FromUtf16({units, size_t(length)}) : fallback;
}

} // namespace

const Culture& Culture::Invariant() {
    static const Culture invariant;
    return invariant;
}

Culture Culture::FromName(std::string_view name) {
    name = name.substr(0, name.find_first_of(".@"));
    Culture culture;
    if (name.empty() || name == "C" || name == "POSIX") return culture;
    culture.name = Text::Replace(name, "_", "-");

    UErrorCode status = U_ZERO_ERROR;
    // Without the keyword, a locale with digits of its own could bring the symbols that go with
    // them.
    const std::string locale = culture.name + "@numbers=latn";
    const std::unique_ptr<UNumberFormat, decltype(&unum_close)> numbers(
        unum_open(UNUM_DECIMAL, nullptr, 0, locale.c_str(), nullptr, &status), &unum_close);
    if (U_FAILURE(status)) return culture;

    culture.decimalSeparator = NumberSymbol(numbers.get(), UNUM_DECIMAL_SEPARATOR_SYMBOL, culture.decimalSeparator);
    culture.groupSeparator = NumberSymbol(numbers.get(), UNUM_GROUPING_SEPARATOR_SYMBOL, culture.groupSeparator);
    culture.minusSign = NumberSymbol(numbers.get(), UNUM_MINUS_SIGN_SYMBOL, culture.minusSign);
    culture.firstGroupSize = std::max(unum_getAttribute(numbers.get(), UNUM_GROUPING_SIZE), 0);
    const int other = unum_getAttribute(numbers.get(), UNUM_SECONDARY_GROUPING_SIZE);
    // Zero means that the first size repeats. Hindi has 3 and 2, which gives 12,34,567.
    culture.otherGroupSize = other > 0 ? other : culture.firstGroupSize;
    return culture;
}

const Culture& Culture::Current() {
    if (threadCulture) return *threadCulture;
    // Read once, at first use: later changes to the environment have no effect.
    static const Culture device = FromName(DeviceCultureName());
    return device;
}

void Culture::SetCurrent(Culture culture) {
    threadCulture = std::move(culture);
}

} // namespace Engine
