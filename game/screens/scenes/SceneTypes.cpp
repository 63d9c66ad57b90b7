/*
 * Registers the concrete scene controllers. `ScenePlay` is not among them, since its pure virtual
 * methods keep it from being created.
 */
#include "game/screens/scenes/SceneTypes.h"

#include "game/screens/scenes/MenuScenes.h"
#include "game/screens/scenes/PlayScenes.h"
#include "game/screens/scenes/SceneSplashLight.h"
#include "platform/assets/Types.h"

void RegisterSceneTypes() {
    using Engine::Types::Register;
    Register<SceneGame>();
    Register<SceneGameStage>();
    Register<SceneSplash>();
    Register<SceneSplashLight>();
    Register<SceneTitle>();
}
