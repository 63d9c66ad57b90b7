#pragma once

#include <utility>

#include "framework/core/spawning/ObjectPool.h"

/// The operations of `ObjectPool` that start from a template or a copy, as free functions with the same arguments.
namespace Tavrin::ObjectPoolExtensions {

#define FORWARD_TO_POOL(Operation)                                       \
    template <class... Args>                                             \
    decltype(auto) Operation(Engine::SceneObject& obj, Args&&... args) { \
        return ObjectPool::Operation(obj, std::forward<Args>(args)...);  \
    }

FORWARD_TO_POOL(CreatePool)
FORWARD_TO_POOL(CreatePool_Sound)
FORWARD_TO_POOL(ClearPool)
FORWARD_TO_POOL(Spawn)
FORWARD_TO_POOL(Recycle)
FORWARD_TO_POOL(RecycleAll)
FORWARD_TO_POOL(CountPooled)
FORWARD_TO_POOL(CountSpawned)
FORWARD_TO_POOL(GetPooled)
FORWARD_TO_POOL(GetSpawned)

#undef FORWARD_TO_POOL

} // namespace Tavrin::ObjectPoolExtensions
