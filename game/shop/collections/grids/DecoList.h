#pragma once

#include <vector>

#include "game/screens/lists/GridList.h"

class WidgetProductBuy;
struct ProductInfo;
namespace Engine {
class Image;
}

/// The bare head, and then every decoration of the catalog. It opens on the one that is worn.
class DecoList : public GridList {
public:
    DecoList() : GridList("itemPrefab") {}

    void Init();
};

/// A row of the decoration grid.
class DecoItem : public GridItem {};

/// One decoration of the grid. Tapping one that the player owns puts it on.
class DecoItemCol : public GridCell {
public:
    enum class DecoState { hidden, locked, normal, selected };

    void Describe(Engine::Fields& fields) override;
    void Init(int id, Engine::Action changed) override;

private:
    void OnCreate() override;
    ProductInfo adProduct() const;
    void Draw();
    void OnClick_Action();
    void OnCompleteAd(bool success);

    std::vector<Engine::Ref<Engine::Image>> sprDeco;
    std::vector<Engine::Ref<Engine::SceneObject>> widNewMark;
    /// Marks the entry 0, which has no picture.
    Engine::Ref<Engine::SceneObject> widBare;
    Engine::Ref<Engine::SceneObject> widHidden, widLocked, widNormal, widSelected;
    Engine::Ref<Engine::Button> btnAction;
    Engine::Ref<WidgetProductBuy> btnAd;
    /// A decoration that is not owned is `locked`, and a video unlocks it on this device. Otherwise it is `hidden`.
    bool unlockByAd = false;

    int decoId = -1;
    DecoState state = DecoState::hidden;
    Engine::Action onChanged;
};
