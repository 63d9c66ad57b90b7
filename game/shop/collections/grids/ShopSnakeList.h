#pragma once

#include <vector>

#include "game/screens/lists/GridList.h"

namespace Engine {
class Image;
class RotationTweener;
} // namespace Engine

/// Every snake of the catalog. It opens on the selected one.
class ShopSnakeList : public GridList {
public:
    ShopSnakeList() : GridList("itemPrefab") {}

    void Init();
    /// Draws the cells again, and brings the newest snake into sight.
    void OnAddedNewSnake();

private:
    int FocusIndexOf(int snakeId) const;
};

/// A row of the snake grid.
class ShopSnakeItem : public GridItem {};

/// One snake of the grid. Tapping one that the player owns selects it.
class ShopSnakeItemCol : public GridCell {
public:
    void Describe(Engine::Fields& fields) override;
    void Init(int id, Engine::Action changed) override;

private:
    void OnCreate() override;
    void UpdateState();
    void UpdatePictures();
    void OnClick_Action();

    std::vector<Engine::Ref<Engine::Image>> texSnakeLocked, texSnakeUnlocked;
    /// The medal on a prize snake that is owned.
    std::vector<Engine::Ref<Engine::Image>> sprPrize;
    std::vector<Engine::Ref<Engine::SceneObject>> widNewMark;
    Engine::Ref<Engine::SceneObject> widLocked, widNormal, widSelected;
    /// Turns the selected snake, which comes to rest where it is when another is chosen.
    Engine::Ref<Engine::RotationTweener> tweenSelected;
    Engine::Ref<Engine::Button> btnAction;

    int snakeId = -1;
    bool isUnlocked = false;
    bool isSelected = false;
    Engine::Action onChanged;
};
