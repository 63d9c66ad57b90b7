#include "app/ComponentTypes.h"

#include "framework/core/CoreTypes.h"
#include "framework/services/ServiceTypes.h"
#include "framework/runtime/RuntimeTypes.h"
#include "platform/assets/Types.h"
#include "platform/services/StandInTypes.h"

void RegisterComponentTypes() {
    Tavrin::RegisterCoreTypes();
    Engine::RegisterStandInTypes();
    Tavrin::RegisterServiceTypes();
    Tavrin::RegisterRuntimeTypes();
}
