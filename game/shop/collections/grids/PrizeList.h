#pragma once

#include "game/model/progress/AchieveHelper.h"
#include "game/screens/lists/GridList.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

/// The prizes of the endless mode. It opens on the last one reached.
class PrizeList : public GridList {
public:
    PrizeList() : GridList("itemPrefab") {}

    void Init();
};

/// A row of the prize grid.
class PrizeItem : public GridItem {};

/// One look of a prize: its medal, its name and the score that earns it.
class PrizeItemInfo : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Init(const AchieveHelper::AchieveStatus& status);

private:
    Engine::Ref<Engine::Image> sprPrize;
    Engine::Ref<Engine::Label> txtScore, txtName;
};

/// One prize of the grid, locked until its score has been reached. Nothing in the game selects a prize, so an unlocked
/// cell shows its normal look; the selected one is kept up to date beside it.
class PrizeItemCol : public GridCell {
public:
    void Describe(Engine::Fields& fields) override;
    void Init(int id, Engine::Action) override;
    /// Draws the prize that the status describes.
    void Init(const AchieveHelper::AchieveStatus& status);

    /// The prize's reward id.
    int id() const { return rewardId; }
    /// Only a prize whose progress is whole has been earned.
    bool isUnlocked() const { return unlocked; }
    bool isSelected() const { return selected; }

private:
    /// Shows an unlocked cell in the look that `isSelected` asks for.
    void UpdateSelectState();

    Engine::Ref<PrizeItemInfo> widLocked, widNormal, widSelected;
    int rewardId = 0;
    bool unlocked = false;
    bool selected = false;
};
