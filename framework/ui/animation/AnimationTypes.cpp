/*
 * Hands the animation components to the engine's type registry, one line for each class.
 */
#include "framework/ui/animation/AnimationTypes.h"

#include "framework/ui/animation/AnimationEndListener.h"
#include "framework/ui/animation/AnimationRandomPlay.h"
#include "framework/ui/animation/AnimationSequence.h"
#include "framework/ui/animation/AnimatorEndListener.h"
#include "framework/ui/animation/SpriteAnimation.h"
#include "framework/ui/animation/SpriteAnimationRandomPlay.h"
#include "framework/ui/animation/UISpriteAnimation2.h"
#include "framework/ui/animation/UISpriteAnimationEx.h"
#include "platform/assets/Types.h"

namespace Tavrin {

// FrameAnimation is not among them because it is abstract; SpriteAnimation and
// UISpriteAnimationEx, which derive from it, are registered instead. A further component needs
// both its include and a line here.
void RegisterAnimationTypes() {
    Engine::Types::Register<AnimationEndListener>();
    Engine::Types::Register<AnimationRandomPlay>();
    Engine::Types::Register<AnimationSequence>();
    Engine::Types::Register<AnimatorEndListener>();
    Engine::Types::Register<SpriteAnimation>();
    Engine::Types::Register<SpriteAnimationRandomPlay>();
    Engine::Types::Register<UISpriteAnimation2>();
    Engine::Types::Register<UISpriteAnimationEx>();
}

} // namespace Tavrin
