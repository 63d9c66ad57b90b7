#pragma once

#include <vector>

#include "game/screens/common/PanelFetching.h"
#include "game/server/products/DReward.h"

class ShopSnakeList;
class WidgetSnakePurchase;

/// "shop": the player's snakes, among which they choose the one to play with, and the next one for sale.
class PanelShopSnake : public PanelFetching {
public:
    /// All the snakes there are. The catalog and the server must agree with it.
    static constexpr size_t COLLECTION_SIZE = 41;

    void Describe(Engine::Fields& fields) override;
    void OnBecameTopPanel() override;

private:
    void OnAwake() override;
    void OnBeforeClosing() override;
    void Read(const Engine::Json& body) override;
    void Build() override;
    void ShowWhatIsLeft();
    void OnPurchased(const std::vector<DReward>& rewards);
    Engine::Routine PresentSnake(int id);

    Engine::Ref<Engine::Button> btnClose;
    Engine::Ref<ShopSnakeList> scrollView;
    Engine::Ref<WidgetSnakePurchase> widPurchase;
    /// In place of the offer: once only prizes are missing, and once nothing is.
    Engine::Ref<Engine::SceneObject> widBuyComplete, widAllComplete;
};
