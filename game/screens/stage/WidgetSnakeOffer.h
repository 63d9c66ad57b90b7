#pragma once

#include <optional>

#include "game/server/products/DProduct.h"
#include "platform/scene/SceneObject.h"

class WidgetProduct;
namespace Engine {
class Image;
class Label;
class ProgressBar;
} // namespace Engine

/// The next snake on sale: its price if the player can pay it, or else how near they are.
class WidgetSnakeOffer : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Without a product, the widget hides.
    void Show(const std::optional<DProduct>& product);

private:
    Engine::Ref<Engine::SceneObject> widGatchaOn, widGatchaOff;
    Engine::Ref<WidgetProduct> widGatchaCost;
    Engine::Ref<Engine::Label> lblGatchaProgress;
    Engine::Ref<Engine::ProgressBar> barGatchaProgress;
    Engine::Ref<Engine::Image> sprSnake, sprCurrency;
};
