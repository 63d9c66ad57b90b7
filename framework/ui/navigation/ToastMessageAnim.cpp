/*
 * Plays one clip at a fixed position and runs the end callback after the clip's duration.
 */
#include "framework/ui/navigation/ToastMessageAnim.h"

#include "framework/runtime/tasks/TaskUtil.h"
#include "framework/ui/animation/AnimationEndListener.h"
#include "platform/assets/Fields.h"

namespace Tavrin {

void ToastMessageAnim::Describe(Engine::Fields& fields) {
    ToastMessage::Describe(fields);
    fields.Add("anim", anim).Required();
    ENGINE_FIELDS(fields, pos);
}

void ToastMessageAnim::Show(Engine::Action callback) {
    ToastMessage::Show(callback);
    object().SetLocalPosition(pos);
    anim->Play();
    delayCall = TaskUtil::DelayCall(anim->duration(), std::move(callback));
}

void ToastMessageAnim::Stop() {
    ToastMessage::Stop();
    anim->Stop(false);
    // The delayed call holds its own copy of the callback, which clearing `onEnded` in the base
    // does not reach.
    delayCall.Stop();
}

} // namespace Tavrin
