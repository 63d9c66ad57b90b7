#pragma once

#include "framework/ui/binding/DataValue.h"
#include "platform/base/CallbackList.h"

namespace Tavrin {

/// One observable value of a data context.
class IDataProvider : public Engine::Object {
public:
    /// Its listeners hear (new value, old value) inside the write that changed it.
    virtual Engine::CallbackList<const DataValue&, const DataValue&>& onValueChanged() = 0;
    virtual const DataValue& Value() const = 0;
    virtual void SetValue(DataValue value) = 0;
};

template <class T = void>
class PropertyData;

/// A provider that stores its value. Writing an equal value tells nobody. A listener added twice hears each change
/// twice. A notice goes to the listeners as they were when it began: one added meanwhile waits for the next change, and
/// one removed meanwhile still hears it, unless its owner is gone.
template <>
class PropertyData<void> : public IDataProvider {
public:
    explicit PropertyData(DataValue value = {}) : value(std::move(value)) {}

    Engine::CallbackList<const DataValue&, const DataValue&>& onValueChanged() override { return listeners; }
    const DataValue& Value() const override { return value; }
    void SetValue(DataValue newValue) override;

private:
    Engine::CallbackList<const DataValue&, const DataValue&> listeners{Engine::Duplicates::Kept,
                                                                       Engine::Removed::StillReached};
    DataValue value;
};

/// A stored value that is known to be a `T`.
template <class T>
class PropertyData : public PropertyData<> {
public:
    PropertyData() = default;
    explicit PropertyData(T value) : PropertyData<>(DataValue(std::in_place_type<T>, std::move(value))) {}

    /// The default `T` while nothing is stored. Throws `std::bad_variant_access` for a value of another type.
    T TypedValue() const { return std::holds_alternative<std::monostate>(Value()) ? T() : std::get<T>(Value()); }

    using PropertyData<>::SetValue;
    /// Stores the value as a `T`, whatever it would convert to on its own: a `PropertyData<int64_t>` given 1 holds a
    /// 64-bit 1.
    void SetValue(T newValue) { PropertyData<>::SetValue(DataValue(std::in_place_type<T>, std::move(newValue))); }
};

} // namespace Tavrin
