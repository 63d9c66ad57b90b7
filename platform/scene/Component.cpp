/*
 * Takes a component through creation, enabling, disabling and destruction. SetEnabled and changes
 * in the object's activity lead to Synchronize, which compares the wanted state with the present
 * one and runs the steps between. Destruction takes the closing steps first, then expires handles
 * and has the host give the component up.
 */
#include "platform/scene/Component.h"

#include "platform/assets/Fields.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace Engine {

void Component::SetEnabled(bool enabled) {
    enabledSelf = enabled;
    Synchronize();
}

bool Component::RunAction(std::string_view name, const std::string& argument) {
    const auto action = Fields::Of(*this).FindAction(name);
    action(argument);
    return bool(action);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!host->activeInHierarchy() || stage == Stage::Destroying) return {};
    if (!routineOwner) routineOwner = std::make_unique<Object>();
    return Routines::Start(routineOwner.get(), std::move(routine));
}

void Component::StopAllRoutines() {
    // Routines hold a Ref to this owner and count as ended once it is gone; the next StartRoutine
    // makes a new one.
    routineOwner.reset();
}

void Component::DestroyComponent() {
    World::instance().DestroyLater({this, &Component::DestroyComponentNow});
}

void Component::DestroyComponentNow() {
    if (stage == Stage::Destroying) return;
    NotifyDestroyed();
    Expire();
    host->Release(*this);
}

void Component::Synchronize() {
    if (stage == Stage::Added && host->activeInHierarchy()) {
        stage = Stage::Creating;
        Log::Guard([this] { OnCreate(); });
        // OnCreate may destroy the component, and Destroying must not be overwritten.
        if (stage == Stage::Creating) stage = Stage::Created;
    }
    const bool shouldRun = stage == Stage::Created && enabledSelf && host->activeInHierarchy();
    if (shouldRun == running) return;
    // Set before the step, so SetEnabled(false) inside OnEnable sees a running component and takes
    // OnDisable at once.
    running = shouldRun;
    if (running) World::instance().Enlist(*this);
    Log::Guard([this] { running ? OnEnable() : OnDisable(); });
}

void Component::NotifyDestroyed() {
    // From here on Synchronize can only switch off. A component still at Added had no OnCreate, so
    // it gets no OnDestroy.
    const Stage reached = std::exchange(stage, Stage::Destroying);
    if (reached == Stage::Added || reached == Stage::Destroying) return;
    Synchronize();
    StopAllRoutines();
    Log::Guard([this] { OnDestroy(); });
}

} // namespace Engine
