#include "app/ComponentTypes.h"

#include "framework/core/CoreTypes.h"
#include "platform/assets/Types.h"

void RegisterComponentTypes() {
    Tavrin::RegisterCoreTypes();
}
