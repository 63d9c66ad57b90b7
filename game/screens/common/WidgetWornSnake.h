#pragma once

#include "platform/scene/SceneObject.h"

namespace Engine {
class Image;
}

/// The snake that the player wears, and what it wears on its head, wherever a screen shows the player's own snake
/// rather than one of the catalog's: fallen after a death, or in the endless well. The decoration is optional.
class WidgetWornSnake : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// The selected snake's thumbnail, as owned.
    static void ShowSnake(Engine::Image& image);
    /// What the selected snake wears, hidden when it wears nothing.
    static void ShowDeco(Engine::Image& image);

protected:
    void OnEnable() override;

private:
    Engine::Ref<Engine::Image> sprSnake, sprDeco;
};
