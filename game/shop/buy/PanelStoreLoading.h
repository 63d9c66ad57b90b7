#pragma once

#include "game/screens/common/PanelBase.h"
#include "game/shop/ads/Interruption.h"

namespace Engine {
class Label;
}

/// "store_loading": covers the game, and holds it still, while the store's own screens are in front. After a purchase
/// its opener pops it; after a failure it stays until the player closes it.
class PanelStoreLoading : public PanelBase {
public:
    void Describe(Engine::Fields& fields) override;
    void GoBack() override {}
    /// Says that nothing was bought, and why where the store could not keep purchases in a file of this device.
    void OnFailed();

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnClose() override;
    void OnDestroy() override;

private:
    void ShowLook(bool failed);

    Engine::Ref<Engine::SceneObject> widLoading, widFailed;
    Engine::Ref<Engine::Label> lblFailed;
    Engine::Ref<Engine::Button> btnClose;
    Interruption interruption;
};
