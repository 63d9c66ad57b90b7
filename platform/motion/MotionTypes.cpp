/*
 * Hands the motion components to `Types::Register` one type at a time; a new component that
 * templates should know needs a line of its own here.
 */
#include "platform/motion/MotionTypes.h"

#include "platform/assets/Types.h"
#include "platform/motion/ClipPlayer.h"
#include "platform/motion/ClipStateMachine.h"
#include "platform/motion/FollowCamera.h"
#include "platform/motion/ParticleEmitter.h"
#include "platform/motion/ParticleWidget.h"

namespace Engine {

void RegisterMotionTypes() {
    Types::Register<CameraDirector>();
    Types::Register<ClipPlayer>();
    Types::Register<ClipStateMachine>();
    Types::Register<FollowCamera>();
    Types::Register<ParticleEmitter>();
    Types::Register<ParticleWidget>();
}

} // namespace Engine
