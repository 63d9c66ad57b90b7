/*
 * Stores a new value before telling the listeners, so one that reads `Value()` already sees it.
 */
#include "framework/ui/binding/PropertyData.h"

namespace Tavrin {

void PropertyData<>::SetValue(DataValue newValue) {
    if (newValue == value) return;
    const DataValue oldValue = std::exchange(value, newValue);
    listeners.Invoke(newValue, oldValue);
}

} // namespace Tavrin
