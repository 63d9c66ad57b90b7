/*
 * Sets up the camera of a stage: it sees to a `CameraDirector` on the main camera, instantiates
 * the follow camera, sizes its view by the screen and hands it the target.
 */
#include "game/play/stage/StageCamera.h"

#include "framework/runtime/objects/SceneObjectExtension.h"
#include "game/model/GameSettings.h"
#include "platform/assets/Templates.h"
#include "platform/render/components/Camera.h"
#include "platform/scene/Application.h"

Engine::FollowCamera& StageCamera::Follow(Engine::SceneObject& target) {
    Tavrin::SceneObjectExtension::GetOrAddComponent<Engine::CameraDirector>(
        Engine::Ref(Engine::Camera::main())->object());
    auto& camera = *Engine::Templates::Instantiate("Game/VirtualCam").GetComponent<Engine::FollowCamera>();

    const GameSettings& settings = GameSettings::instance();
    const Engine::Vec2 screen = Engine::Application::screenSize();
    // A taller screen moves toward `orthoSizeMax`. With ratios from 1.5 to 2, a screen of 1000 by
    // 1750 has 1.75 and lands halfway.
    const float tallness = Engine::InverseLerp(settings.ratioMin, settings.ratioMax, screen.y / screen.x);
    camera.orthographicSize = Engine::Lerp(settings.orthoSizeMin, settings.orthoSizeMax, tallness);
    camera.follow = target;
    return camera;
}
