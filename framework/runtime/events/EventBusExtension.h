/*
 * Ties event subscriptions to a scene object by handing them to a subscriber component on it. Each
 * call fetches that component, adding it on first use, and SetSubscribeCaller subscribes the
 * handler and keeps it for later. From then on the component's own lifecycle calls end or renew
 * the subscriptions: creation and destruction for EventBusDestroySubscriber, enabling and
 * disabling for EventBusDisableSubscriber. The forms without a tag forward to the tagged ones with
 * DefaultTag.
 */
#pragma once

#include "framework/runtime/events/EventBusSubscriber.h"
#include "framework/runtime/objects/SceneObjectExtension.h"

/// Subscriptions that end with a scene object. An object may hold any number of them.
///
///     EventBusExtension::BindUntilDestroy<Weather>(object(), {this, &Sail::OnWeather});
namespace Tavrin::EventBusSystem::EventBusExtension {

template <class T>
void BindUntilDestroy(Receiver go, const std::string& tag, OnEvent<T> onEvent) {
    SceneObjectExtension::GetOrAddComponent<EventBusDestroySubscriber>(go).SetSubscribeCaller(tag, std::move(onEvent));
}
// Handlers that take the parameter live in channels of their own and are not called for an event
// dispatched without one.
template <class T>
void BindUntilDestroy(Receiver go, const std::string& tag, OnEventWithParam<T> onEvent) {
    SceneObjectExtension::GetOrAddComponent<EventBusDestroySubscriber>(go).SetSubscribeCaller(tag, std::move(onEvent));
}
template <class T>
void BindUntilDestroy(Receiver go, OnEvent<T> onEvent) {
    BindUntilDestroy<T>(go, DefaultTag, std::move(onEvent));
}
template <class T>
void BindUntilDestroy(Receiver go, OnEventWithParam<T> onEvent) {
    BindUntilDestroy<T>(go, DefaultTag, std::move(onEvent));
}

/// These subscribe again whenever the object is activated.
template <class T>
void BindUntilDisable(Receiver go, const std::string& tag, OnEvent<T> onEvent) {
    SceneObjectExtension::GetOrAddComponent<EventBusDisableSubscriber>(go).SetSubscribeCaller(tag, std::move(onEvent));
}
template <class T>
void BindUntilDisable(Receiver go, const std::string& tag, OnEventWithParam<T> onEvent) {
    SceneObjectExtension::GetOrAddComponent<EventBusDisableSubscriber>(go).SetSubscribeCaller(tag, std::move(onEvent));
}
template <class T>
void BindUntilDisable(Receiver go, OnEvent<T> onEvent) {
    BindUntilDisable<T>(go, DefaultTag, std::move(onEvent));
}
template <class T>
void BindUntilDisable(Receiver go, OnEventWithParam<T> onEvent) {
    BindUntilDisable<T>(go, DefaultTag, std::move(onEvent));
}

} // namespace Tavrin::EventBusSystem::EventBusExtension
