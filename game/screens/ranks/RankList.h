#pragma once

#include <string>
#include <vector>

#include "game/screens/lists/RowList.h"
#include "game/server/records/DSeason.h"

class WidgetProduct;
class WidgetUnitProduct;
namespace Engine {
class Label;
}

/// One player's row of the ranking. It also serves outside a list, for the player's own.
class RankItem : public Tavrin::ScrollViewItemBase {
public:
    struct Data : DataBase {
        Data(int id, DRank user) : DataBase(id), user(std::move(user)) {}
        DRank user;
    };

    /// "-" for a player without a rank.
    static std::string RankText(int rank);

    void Describe(Engine::Fields& fields) override;
    void SetData(const DataPtr& value) override;

private:
    Engine::Ref<Engine::Label> lblRank, lblNick, lblScore;
    /// The backgrounds of the player's own row and of any other.
    Engine::Ref<Engine::SceneObject> widMe, widOther;
    /// One for each of the first places.
    std::vector<Engine::Ref<Engine::SceneObject>> widMedals;
    Engine::Ref<WidgetUnitProduct> widLevel;
    Engine::Ref<WidgetProduct> widReward;
};

/// A stretch of the ranking. It starts on the player's row, if it has one.
class RankList : public RowList {
public:
    void Init(const std::vector<DRank>& ranks);
    void SetRanks(const std::vector<DRank>& ranks, bool focusMe);
};
