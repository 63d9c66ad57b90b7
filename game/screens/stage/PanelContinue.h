#pragma once

#include <vector>

#include "game/screens/common/PanelBase.h"
#include "game/server/products/DProduct.h"

class WidgetServerProductBuy;
namespace Engine {
class Image;
class Label;
} // namespace Engine

/// "continue": after a death, offers the continues that the server lists. Its result is true when one was bought.
class PanelContinue : public PanelBase {
public:
    void Describe(Engine::Fields& fields) override;
    void GoBack() override;

protected:
    void OnAwake() override;
    void OnBeforeClosing() override;

private:
    void Fetch();
    void OnList(const Engine::Json& body);
    void OnListFailed(ResponseState state);
    Engine::Routine Build();
    void Offer(WidgetServerProductBuy& button, const DProduct& product);
    void OnPurchaseComplete(const DProduct& product, bool success);

    Engine::Ref<Engine::Button> btnClose, btnExit;
    /// A button for each of two products, or else the single one for the first.
    std::vector<Engine::Ref<WidgetServerProductBuy>> btnPurchaseG1;
    Engine::Ref<WidgetServerProductBuy> btnPurchaseG2;
    Engine::Ref<Engine::SceneObject> widRemain, widLoading;
    Engine::Ref<Engine::Label> lblRemain;
    /// The fallen snake and what it wears, for a template that does not place a `WidgetWornSnake`.
    Engine::Ref<Engine::Image> sprSnakeFail, sprDeco;

    /// The continues still allowed in this run.
    int limit = 0;
    std::vector<DProduct> products;
    bool canContinue = false;
};
