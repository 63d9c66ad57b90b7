#pragma once

#include <optional>
#include <vector>

#include "framework/runtime/relays/Relay.h"
#include "game/server/products/DProduct.h"
#include "platform/scene/Component.h"

class WidgetProduct;
namespace Engine {
class Button;
class Image;
class Label;
} // namespace Engine

/// Sells the snake that the server offers, for coins or rubies. An offer's first reward is the snake, and its second
/// the bonus that comes with it. Without an offer the widget hides itself.
class WidgetSnakePurchase : public Engine::Component {
public:
    /// The first offer of a reply's "list".
    static std::optional<DProduct> ParseProduct(const Engine::Json& list);
    /// The snake of an offer's or a purchase's rewards; 0 when there are none.
    static int SnakeOf(const std::vector<DReward>& rewards) { return rewards.empty() ? 0 : rewards.front().info; }
    /// Books a purchase on the device: the snake is owned, the achievements count it and the kept offer is stale.
    static void RecordPurchase(const std::vector<DReward>& rewards);

    void Describe(Engine::Fields& fields) override;

    void SetProduct(const Engine::Json& list) { SetProduct(ParseProduct(list)); }
    void SetProduct(std::optional<DProduct> offer);
    /// Enables the button again, or disables it, after the balances have changed.
    void UpdateStatus();
    bool hasProduct() const { return product.has_value(); }

    /// A purchase tells of the next offer first, and then of its rewards.
    Tavrin::Relays::IRelayLink<const std::optional<DProduct>&>& onNextProduct() { return _onNextProduct.link(); }
    Tavrin::Relays::IRelayLink<const std::vector<DReward>&>& onPurchased() { return _onPurchased.link(); }

private:
    void OnCreate() override;
    void OnClick_Coin();
    void OnClick_Ruby();
    void Purchase();
    void OnBought(const Engine::Json& body);

    Engine::Ref<Engine::SceneObject> widCoin, widRuby;
    Engine::Ref<Engine::Button> btnCoin, btnRuby;
    Engine::Ref<Engine::Label> lblCoinAmount, lblRubyAmount;
    Engine::Ref<WidgetProduct> widReward;
    /// Optional: the offered snake.
    Engine::Ref<Engine::Image> sprOffer;
    Tavrin::Relays::Relay<const std::vector<DReward>&> _onPurchased;
    Tavrin::Relays::Relay<const std::optional<DProduct>&> _onNextProduct;
    std::optional<DProduct> product;
};
