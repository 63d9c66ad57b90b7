#pragma once

#include <optional>
#include <vector>

#include "game/screens/common/PanelBase.h"
#include "game/server/products/DProduct.h"

class WidgetSnakePurchase;
namespace Engine {
class Image;
}

/// "new_snake_clear": offers the shop's snake after a cleared stage.
class PanelNewSnakeClear : public PanelBase {
public:
    /// Gets the shop's next offer, which is none once it is sold out.
    using OnPurchase = Engine::Delegate<void(const std::optional<DProduct>& next)>;

    void Describe(Engine::Fields& fields) override;

    /// `onPurchased` runs only if the snake is bought, and before the dialog closes.
    void Init(const DProduct& offer, OnPurchase onPurchased);
    void GoBack() override { OnClick_Close(); }
    void OnBecameTopPanel() override;

private:
    void OnStart() override;
    void OnBeforeClosing() override;
    void OnClick_Close();
    void OnNextProduct(const std::optional<DProduct>& next) { onPurchased(next); }
    void OnPurchased(const std::vector<DReward>& rewards);

    Engine::Ref<Engine::Button> btnClose;
    Engine::Ref<Engine::Image> sprSnake;
    Engine::Ref<WidgetSnakePurchase> widPurchase;
    OnPurchase onPurchased;
};
