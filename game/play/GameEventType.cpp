/*
 * Forwards game events, with or without an int, to the event bus.
 */
#include "game/play/GameEventType.h"

#include "framework/runtime/events/EventBus.h"

void Dispatch(GameEventType event) {
    Tavrin::EventBusSystem::EventBus::Dispatch(event);
}

void Dispatch(GameEventType event, int parameter) {
    Tavrin::EventBusSystem::EventBus::Dispatch(event, parameter);
}
