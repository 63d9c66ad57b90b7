#pragma once

#include "game/shop/rewards/VPanelCompleteBuy.h"

struct DProduct;
class WidgetServerProductBuy;
namespace Engine {
class Image;
}

/// "new_deco": offers a decoration for watching a video.
class PanelNewDeco : public VPanelCompleteBuy {
public:
    void Describe(Engine::Fields& fields) override;

    /// `id` is the product that the server sells. With `wear`, the player puts it on once it is theirs.
    void Init(int id, bool wear);
    void Init(const ProductInfo& offered) override { Init(offered.id, false); }
    void GoBack() override { OnClick_No(); }

private:
    void OnStart() override;
    void OnClick_Close() override;
    void OnClick_No();
    bool CanClose() const;
    void PB_OnResponse(const Engine::Json& body);
    void PB_OnComplete(const DProduct& bought, bool success);

    Engine::Ref<Engine::Image> sprDeco;
    Engine::Ref<Engine::Button> btnNo;
    Engine::Ref<WidgetServerProductBuy> btnPurchase;
    int decoId = 0;
    bool autoSelect = false;
};
