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
    void Init();
};

/// One look of a prize: its medal, its name and the score that earns it.
class PrizeItemInfo : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Init(const AchieveHelper::AchieveStatus& status);

private:
    Engine::Ref<Engine::Image> sprPrize;
    Engine::Ref<Engine::Label> txtScore, txtName;
};

/// One prize of the grid, locked until its score has been reached.
class PrizeItemCol : public GridCell {
public:
    void Describe(Engine::Fields& fields) override;
    void Init(int id, Engine::Action) override;

private:
    Engine::Ref<PrizeItemInfo> widLocked, widNormal;
};
