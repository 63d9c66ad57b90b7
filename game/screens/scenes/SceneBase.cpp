/*
 * Runs a scene's life from creation to departure. Two routines share the work: one starts the
 * services and wires up navigation, the other waits for it through `startUpEnded` before calling
 * `OnStart`. Pause and resume pass through flags in `G`, which outlive a single scene.
 */
#include "game/screens/scenes/SceneBase.h"

#include <stdexcept>

#include "framework/runtime/events/EventBus.h"
#include "framework/ui/sound/SoundUtil.h"
#include "game/model/G.h"
#include "game/model/GameData.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Application.h"
#include "platform/scene/Time.h"
#include "platform/services/startup/ServicesCore.h"

using namespace Engine;
using namespace Tavrin;

void SceneBase::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, navigationController);
}

void SceneBase::OnCreate() {
    StartRoutine(StartUp());
}

void SceneBase::OnFirstFrame() {
    StartRoutine(Begin());
}

Routine SceneBase::StartUp() {
    GameData::instance();
    try {
        if (ServicesCore::current().state() == ServicesCore::State::Uninitialized)
            co_await ServicesCore::current().Initialize("production");
    } catch (const std::exception&) {
        // The game is playable without the online services, and the next scene tries again.
    }
    // No wait follows this line, so `OnAwake` is reached in the same step, before `Begin` can see
    // the flag.
    startUpEnded = true;

    AssertUINavigationController();
    G::InitEngineSetting();
    object().AddComponent<BackButtonController>().Init(*this);
    if (!navigationController->isInitialized()) navigationController->ManualAwake();
    navigationController->onBeforeChangeScene.AddOnce({this, &SceneBase::OnBeforeChangeScene});
    navigationController->OnChangeScene();
    OnAwake();
}

Routine SceneBase::Begin() {
    // The wait comes first, so `OnStart` is at least one frame late. The state is checked too
    // because `StartUp` does not wait for an initialization that was already under way.
    do co_await NextFrame();
    while (!startUpEnded || ServicesCore::current().state() == ServicesCore::State::Initializing);
    OnStart();
}

void SceneBase::AssertUINavigationController() const {
    if (!navigationController) throw std::logic_error("No UINavigationController found.");
}

bool SceneBase::CanGoBack() {
    return true;
}

void SceneBase::GoBack() {
    if (navigationController->hasOpenedPanel()) {
        // A top panel that refuses swallows the key; the scene does not change behind it.
        if (const auto top = navigationController->topPanel(); top->CanGoBack()) top->GoBack();
    } else if (const SceneInfo* row = UINavigationController::scene(); row && row->canGoBack) {
        navigationController->ChangeScene(row->backScene);
    } else {
        Application::Quit();
    }
}

void SceneBase::OnBeforeChangeScene() {
    EventBusSystem::EventBus::Clear();
    Tweens::KillAll();
}

void SceneBase::OnApplicationPause(bool paused) {
    if (paused) {
        G::isPaused = true;
        // Set before the overridable step, so that an override already sees the new time.
        pausedAt = float(Time::realNow());
        // A resume without a pause before it is ignored once, while `isFirstLoaded` is still set.
        // After a real pause the first test succeeds, and that flag is left as it was.
        ProcApplicationPause();
    } else if (std::exchange(G::isPaused, false) || !std::exchange(G::isFirstLoaded, false)) {
        ProcApplicationResume();
    }
}

void SceneBase::ProcApplicationPause() {
    SoundUtil::Pause();
}

void SceneBase::ProcApplicationResume() {
    SoundUtil::Resume();
}
