#pragma once

#include <queue>

#include "framework/runtime/singletons/SingletonMB.h"

namespace Tavrin {

/// Debug drawings that wait for an authoring tool. The game itself never takes them off the queue.
class GizmosDrawer : public SingletonMB<GizmosDrawer> {
public:
    static void Enqueue(Engine::Action action) { instance().q.push(std::move(action)); }

    std::queue<Engine::Action> q;
};

} // namespace Tavrin
