#pragma once

#include "platform/scene/SceneObject.h"

namespace Engine {
class Image;
}

/// The player's own snake, with what it wears, after a death.
class WidgetFallenSnake : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// The selected snake's thumbnail, as owned.
    static void ShowSnake(Engine::Image& image);
    /// What the selected snake wears, hidden when it wears nothing.
    static void ShowDeco(Engine::Image& image);

protected:
    void OnEnable() override;

private:
    Engine::Ref<Engine::Image> sprSnakeFail, sprDeco;
};
