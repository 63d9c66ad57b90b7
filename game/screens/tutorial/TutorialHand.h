#pragma once

#include "platform/base/Enum.h"
#include "platform/scene/SceneObject.h"

class TutorialSnake;
namespace Engine {
class Button;
}

/// A prompt of the stage tutorial. While it shows, the snake waits for the player's tap; the tap also hides it.
class TutorialHand : public Engine::Component {
public:
    /// `finish` ends the tutorial and starts the first stage.
    enum class TutorialAction { turn, next, finish };

    void Describe(Engine::Fields& fields) override;

    /// `onAction` receives the page to which a `next` leads.
    void Init(TutorialSnake& snake, Engine::Delegate<void(int)> onAction);

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void OnClick_Action();
    static void Finish();

    Engine::Ref<Engine::Button> btnAction;
    bool stopSnakeOnEnabled = true;
    TutorialAction action = TutorialAction::turn;
    int pageIndex = -1;

    Engine::Ref<TutorialSnake> snake;
    Engine::Delegate<void(int)> onAction;
};
ENGINE_ENUM(TutorialHand::TutorialAction, turn, next, finish)
