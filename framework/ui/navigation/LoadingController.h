#pragma once

#include "framework/ui/navigation/LoadingControllerBase.h"

namespace Engine {
class Tweener;
}

namespace Tavrin {

/// A loading curtain that one tweener brings in and takes away.
class LoadingController : public LoadingControllerBase {
public:
    void Describe(Engine::Fields& fields) override;
    void Init(LoadingState state = LoadingState::Opening, Engine::Action callback = nullptr) override;

protected:
    void OnCreate() override;

private:
    void OnFinished();

    Engine::Ref<Engine::Tweener> animMask;
    Engine::Action callback;
};

} // namespace Tavrin
