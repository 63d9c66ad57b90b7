/*
 * Binds a widget to one key of the data context. A setter first looks the key up, directly or
 * through a routine that retries at each end of frame. It then follows the key by adding `Hear` as
 * a listener and passing on the current value itself. `data` decides the path: while it is empty,
 * `OnEnable` can only start the wait, and once it is filled the setter can listen.
 */
#include "framework/ui/binding/DataSetter.h"

#include "framework/runtime/tasks/RoutineUtil.h"
#include "framework/ui/binding/DataContext.h"
#include "platform/assets/Fields.h"
#include "platform/base/TypeName.h"
#include "platform/base/text/Format.h"

namespace Tavrin {

void DataSetter<>::Describe(Engine::Fields& fields) {
    fields.Add("dataTypeKey", dataTypeKey).Names("data key");
    ENGINE_FIELDS(fields, keepLiveOnDisabled);
}

void DataSetter<>::OnCreate() {
    dataType = dataTypeKey;
    if (DataContext<>::context)
        LookUp();
    else
        taskWaitDataContextReady = StartRoutine(WaitDataContextReady());
}

void DataSetter<>::LookUp() {
    data = DataContext<>::context->GetData(dataType);
    // The flag, not `data`, limits `OnAwake` to one call, so the hook may run while the key is
    // still missing and `data` is empty.
    if (!std::exchange(isAwaken, true)) OnAwake();
}

void DataSetter<>::OnEnable() {
    if (data)
        Follow();
    else if (!taskWaitDataContextReady.running())
        taskWaitDataContextReady = StartRoutine(WaitDataContextReady());
}

void DataSetter<>::Follow() {
    // One that kept listening while it was switched off must not hear each change twice.
    const Engine::Delegate<void(const DataValue&, const DataValue&)> hear(this, &DataSetter::Hear);
    if (!data->onValueChanged().Contains(hear)) data->onValueChanged().Add(hear);
    // Adding a listener does not replay the present value, so it is delivered here, with an empty
    // old value. The copy keeps the argument stable if a handler writes to the same key.
    OnValueChanged(DataValue(data->Value()), {});
}

Engine::Routine DataSetter<>::WaitDataContextReady() {
    while (!data) {
        co_await RoutineUtil::waitForEndOfFrame;
        if (DataContext<>::context) LookUp();
    }
    if (isActiveAndEnabled() || keepLiveOnDisabled) Follow();
}

void DataSetter<>::OnDisable() {
    // Returning here leaves both the wait and the listener in place, which is why `Follow` checks
    // for an existing one.
    if (keepLiveOnDisabled) return;
    taskWaitDataContextReady.Stop();
    if (data) data->onValueChanged().Remove({this, &DataSetter::Hear});
}

void DataSetter<>::OnDestroy() {
    _onChanged.RemoveAll();
}

void DataSetter<>::Guarded(std::string_view stepName, const std::function<void()>& step,
                           const std::function<std::string()>& values) const {
    try {
        step();
    } catch (const std::exception& error) {
        Engine::Log::Warning(error.what());
        // `values` is called only on failure, so callers pay nothing for that text when the step
        // succeeds.
        Engine::Log::Warning(Engine::Format("[{0}] {1}:: gameObject == null / {2} / {3}",
                                            Engine::ShortTypeName(typeid(*this)), stepName, object().path(), values()));
    }
}

std::any DataSetter<>::ToAny(const DataValue& value) {
    // Visiting a `std::monostate` would give an `any` that holds something; callers need an empty
    // one for "no value".
    if (std::holds_alternative<std::monostate>(value)) return {};
    return std::visit([](const auto& held) { return std::any(held); }, value);
}

void DataSetter<>::WarnUnconverted(const DataValue& value, const std::type_info& type, const std::exception& error) {
    Engine::Log::Warning(Engine::Format(
        "[TAVRIN::DataSetter<T>] {0}:: Couldn't convert new value '{1}' to type '{2}', using default value: {3}",
        "OnValueChanged", ReflectionUtil::TextOf(ToAny(value)), Engine::TypeName(type), error.what()));
}

} // namespace Tavrin
