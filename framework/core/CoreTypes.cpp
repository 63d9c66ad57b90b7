/*
 * Adds two components to the engine's type registry, where each type needs its own `Register`
 * call.
 */
#include "framework/core/CoreTypes.h"

#include "framework/core/random/TestPRNG.h"
#include "framework/core/spawning/ObjectPool.h"
#include "platform/assets/Types.h"

namespace Tavrin {

void RegisterCoreTypes() {
    Engine::Types::Register<ObjectPool>();
    Engine::Types::Register<TestPRNG>();
}

} // namespace Tavrin
