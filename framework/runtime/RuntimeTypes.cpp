#include "framework/runtime/RuntimeTypes.h"

#include "framework/runtime/objects/ColliderEventProxy.h"
#include "platform/assets/Types.h"

namespace Tavrin {

void RegisterRuntimeTypes() {
    using Engine::Types::Register;
    Register<ColliderEventProxy>();
}

} // namespace Tavrin
