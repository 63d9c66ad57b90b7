#pragma once

#include "framework/runtime/tasks/Task.h"
#include "framework/ui/navigation/ToastMessage.h"

namespace Tavrin {

class AnimationEndListener;

/// A toast that one clip brings in and takes away. It ends with that clip.
class ToastMessageAnim : public ToastMessage {
public:
    void Describe(Engine::Fields& fields) override;

    void Show(Engine::Action onEnded = nullptr) override;
    void Stop() override;

private:
    Engine::Ref<AnimationEndListener> anim;
    /// Where it appears, in the toast layer's container.
    Engine::Vec3 pos;
    Task delayCall;
};

} // namespace Tavrin
