#pragma once

#include "platform/scene/SceneObject.h"

namespace Engine {
class Image;
}

/// The player's own snake, with what it wears, after a death.
class WidgetFallenSnake : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    void OnEnable() override;

private:
    Engine::Ref<Engine::Image> sprSnakeFail, sprDeco;
};
