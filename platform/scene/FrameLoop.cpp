#include "platform/scene/FrameLoop.h"

#include "platform/base/Mailbox.h"
#include "platform/scene/Application.h"
#include "platform/scene/Input.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"

namespace Engine::FrameLoop {
namespace {

/// Game time that the physics steps have not covered yet.
double physicsBacklog = 0;

void RunPhysicsSteps(World& world) {
    for (physicsBacklog += Time::delta(); physicsBacklog >= Time::PHYSICS_STEP; physicsBacklog -= Time::PHYSICS_STEP) {
        Time::SetInPhysicsStep(true);
        world.RunPhysicsStep();
        On(Phase::Physics).Invoke();
        Time::SetInPhysicsStep(false);
        world.RunFirstFrames();
    }
}

} // namespace

CallbackList<>& On(Phase phase) {
    static auto* lists = new CallbackList<>[int(Phase::End) + 1];
    return lists[int(phase)];
}

void Step(double realSeconds) {
    World& world = World::instance();
    Time::BeginFrame(realSeconds);
    if (Scene::isLoading()) {
        Scene::FinishLoading();
        physicsBacklog = 0; // A scene plays the same, whatever came before it.
        // A back press made before the new scene showed was meant for the one it replaced.
        Input::ForgetBack();
    }
    Mailbox::Deliver();
    Input::BeginFrame();
    On(Phase::Input).Invoke();
    world.RunFirstFrames();

    RunPhysicsSteps(world);
    world.RunFrame();
    world.RunFirstFrames();
    Routines::Resume(Routines::Phase::Frame);
    world.RunFirstFrames();
    On(Phase::Animation).Invoke();
    world.RunFirstFrames();
    world.RunLateFrame();
    world.RunDestructions();
    world.RunFirstFrames();

    On(Phase::Layout).Invoke();
    On(Phase::Draw).Invoke();
    Routines::Resume(Routines::Phase::EndOfFrame);
    On(Phase::End).Invoke();
    world.FreeDestroyed();
}

void Shutdown() {
    World& world = World::instance();
    world.NotifyQuit();
    world.DestroyScene(false);
    world.DestroyScene(true);
    Routines::StopAll();
    world.FreeDestroyed();
    Application::onSuspend().Invoke();
}

} // namespace Engine::FrameLoop
