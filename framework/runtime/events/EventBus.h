#pragma once

#include "framework/runtime/events/EventBusInternal.h"

/// The process-wide event bus. An event is a value of an enumeration; each type under each tag is its own channel.
///
///     EventBus::Subscribe<Weather>({this, &Sail::OnWeather});
///     EventBus::Dispatch(Weather::Gust, 12);
///
/// Subscribing the same handler again changes nothing. `EventBusExtension` ties a subscription to an object.
namespace Tavrin::EventBusSystem::EventBus {

template <class T>
void Dispatch(const std::string& tag, T action, const std::any& param) {
    EventBusInternal::instance().Dispatch(tag, action, param);
}
template <class T>
void Dispatch(T action, const std::any& param = {}) {
    EventBusInternal::instance().Dispatch(action, param);
}

template <class T>
void Subscribe(const std::string& tag, OnEvent<T> eventCallback) {
    EventBusInternal::instance().Subscribe(tag, std::move(eventCallback));
}
template <class T>
void Subscribe(const std::string& tag, OnEventWithParam<T> eventCallback) {
    EventBusInternal::instance().Subscribe(tag, std::move(eventCallback));
}
template <class T>
void Subscribe(OnEvent<T> eventCallback) {
    EventBusInternal::instance().Subscribe(std::move(eventCallback));
}
template <class T>
void Subscribe(OnEventWithParam<T> eventCallback) {
    EventBusInternal::instance().Subscribe(std::move(eventCallback));
}

template <class T>
void Unsubscribe(const std::string& tag, const OnEvent<T>& eventCallback) {
    EventBusInternal::instance().Unsubscribe(tag, eventCallback);
}
template <class T>
void Unsubscribe(const std::string& tag, const OnEventWithParam<T>& eventCallback) {
    EventBusInternal::instance().Unsubscribe(tag, eventCallback);
}
template <class T>
void Unsubscribe(const OnEvent<T>& eventCallback) {
    EventBusInternal::instance().Unsubscribe(eventCallback);
}
template <class T>
void Unsubscribe(const OnEventWithParam<T>& eventCallback) {
    EventBusInternal::instance().Unsubscribe(eventCallback);
}

/// Ends every subscription. Unlike the others, it never creates the bus.
inline void Clear() {
    if (EventBusInternal::IsExistInstance()) EventBusInternal::instance().Clear();
}

} // namespace Tavrin::EventBusSystem::EventBus
