/*
 * Shows the overlay for a set time and then runs the stored callback; derived transitions share
 * `onFinished` and `OnFinished`.
 */
#include "framework/ui/navigation/TranstionControllerBase.h"

#include "framework/runtime/objects/SceneObjectExtension.h"
#include "framework/runtime/tasks/TaskUtil.h"
#include "platform/assets/Fields.h"

namespace Tavrin {

void TranstionControllerBase::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, enterDuration, exitDuration);
    fields.AddAction("ToggleVisible", Engine::Fields::NamedAction(this, [this](const std::string& visible) {
                         // Only the exact text "true" counts as true; "True" or "1" is taken as
                         // false.
                         ToggleVisible(visible == "true");
                     }));
    fields.AddAction("Enter", Engine::Action(this, [this] { Enter(); }));
    fields.AddAction("Exit", Engine::Action(this, [this] { Exit(); }));
}

void TranstionControllerBase::ToggleVisible(bool visible) {
    SceneObjectExtension::ToggleActive(*this, visible);
}

void TranstionControllerBase::Play(float duration, Engine::Action callback) {
    onFinished = std::move(callback);
    object().SetActive(true);
    TaskUtil::DelayCall(duration, {this, &TranstionControllerBase::OnFinished});
}

void TranstionControllerBase::OnFinished() {
    // The member is emptied before the call, so a callback that starts another `Enter` or `Exit`
    // can store a new one without losing it.
    std::exchange(onFinished, nullptr)();
}

} // namespace Tavrin
