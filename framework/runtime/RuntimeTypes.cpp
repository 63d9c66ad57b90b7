/*
 * Registers the framework's runtime types with `Engine::Types` in a single call. The list is
 * written out by hand: each type is named as a template argument, so a new one needs both its
 * header above and a line in `RegisterRuntimeTypes`.
 */
#include "framework/runtime/RuntimeTypes.h"

#include "framework/runtime/diagnostics/MemoryProfiler.h"
#include "framework/runtime/events/EventBusSubscriber.h"
#include "framework/runtime/objects/ColliderEventProxy.h"
#include "framework/runtime/reactive/ObservableUIEventTrigger.h"
#include "framework/runtime/reactive/ObservableUIInputTrigger.h"
#include "framework/runtime/tasks/TaskManager.h"
#include "platform/assets/Types.h"

namespace Tavrin {

void RegisterRuntimeTypes() {
    using Engine::Types::Register;
    Register<ColliderEventProxy>();
    Register<EventBusSystem::EventBusDestroySubscriber>();
    Register<EventBusSystem::EventBusDisableSubscriber>();
    Register<EventBusSystem::EventBusInternal>();
    Register<MemoryProfiler>();
    Register<Reactive::ObservableUIEventTrigger>();
    Register<Reactive::ObservableUIInputTrigger>();
    Register<TaskManager>();
}

} // namespace Tavrin
