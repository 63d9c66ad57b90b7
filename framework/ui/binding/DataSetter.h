#pragma once

#include <any>
#include <functional>
#include <string>

#include "framework/runtime/relays/Relay.h"
#include "framework/storage/convert/ReflectionUtil.h"
#include "framework/ui/binding/PropertyData.h"
#include "platform/scene/Component.h"

namespace Tavrin {

template <class T = void>
class DataSetter;

/// Follows one key of the live data context: it hears the value whenever it is enabled, and then every change.
/// While the key does not exist, it looks again at the end of each frame.
template <>
class DataSetter<void> : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    std::string dataTypeKey;
    /// Goes on following the value while disabled or hidden.
    bool keepLiveOnDisabled = false;

    /// Comes after every value that was applied.
    Relays::IRelayLink<>& onChanged() { return _onChanged.link(); }

protected:
    /// Once, after the first lookup of the key.
    virtual void OnAwake() {}
    virtual void OnValueChanged(const DataValue& /*newValue*/, const DataValue& /*oldValue*/) {}

    /// An override calls its base.
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Runs a step that touches the widget. If it fails, that is logged under `stepName` with `values()`, and goes no
    /// further: the write that brought the value must not suffer for it.
    void Guarded(std::string_view stepName, const std::function<void()>& step,
                 const std::function<std::string()>& values) const;

    static std::any ToAny(const DataValue& value);
    static void WarnUnconverted(const DataValue& value, const std::type_info& type, const std::exception& error);

    std::string dataType;
    /// Empty until the key is found.
    Engine::Ref<IDataProvider> data;
    Relays::Relay<> _onChanged;

private:
    void LookUp();
    void Follow();
    void Hear(const DataValue& newValue, const DataValue& oldValue) { OnValueChanged(newValue, oldValue); }
    Engine::Routine WaitDataContextReady();

    Engine::RoutineHandle taskWaitDataContextReady;
    bool isAwaken = false;
};

/// Converts each value to a `T`. One that does not convert is warned of, and counts as the default `T`.
template <class T>
class DataSetter : public DataSetter<> {
protected:
    virtual void OnValueChanged(const T& newValue) = 0;

    void OnValueChanged(const DataValue& newValue, const DataValue&) override {
        T converted{};
        try {
            const T* exact = std::get_if<T>(&newValue);
            converted = exact ? *exact : ReflectionUtil::GetValue<T>(ToAny(newValue));
        } catch (const std::exception& error) {
            WarnUnconverted(newValue, typeid(T), error);
        }
        OnValueChanged(converted);
        _onChanged.Dispatch();
    }
};

} // namespace Tavrin
