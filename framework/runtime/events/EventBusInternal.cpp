/*
 * Holds the parts of the bus that do not depend on the type of an event: dropping every channel,
 * and the warning for a dispatch that found none.
 */
#include "framework/runtime/events/EventBusInternal.h"

#include "platform/base/Log.h"
#include "platform/base/TypeName.h"

namespace Tavrin::EventBusSystem {
namespace {

// The cast needs the exact type, so a double or a const char* falls through to the name of its
// type.
std::string TextOfParam(const std::any& param) {
    if (const int* number = std::any_cast<int>(&param)) return Engine::ToInvariantText(*number);
    if (const float* number = std::any_cast<float>(&param)) return Engine::ToInvariantText(*number);
    if (const bool* flag = std::any_cast<bool>(&param)) return Engine::ToInvariantText(*flag);
    if (const auto* text = std::any_cast<std::string>(&param)) return *text;
    return param.has_value() ? Engine::TypeName(param.type()) : "";
}

} // namespace

// The channels themselves go too, so a dispatch warns again until somebody subscribes anew.
void EventBusInternal::Clear() {
    eventObservers.clear();
    eventWithParamObservers.clear();
}

void EventBusInternal::WarnUndelivered(const std::string& tag, const std::string& action, const std::any& param) {
    Engine::Log::Warning(Engine::Format(
        "[TAVRIN::EventBusInternal] {0}:: EventBus.Dispatch failed to send: (tag:{1}, action:{2}, param:{3})",
        "OnValueChanged", tag, action, TextOfParam(param)));
}

} // namespace Tavrin::EventBusSystem
