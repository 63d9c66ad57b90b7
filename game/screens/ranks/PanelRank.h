#pragma once

#include <vector>

#include "game/screens/common/PanelFetching.h"
#include "game/server/records/DSeason.h"

class RankItem;
class RankList;
namespace Engine {
class Label;
}

/// "rank": the running season's best hundred under the player's own row. A player ranked below them can switch between
/// that list and their neighbours.
class PanelRank : public PanelFetching {
public:
    void Describe(Engine::Fields& fields) override;

private:
    enum class Tab { Top100, Around };

    void OnAwake() override;
    void Read(const Engine::Json& body) override;
    void Build() override;
    /// Offers the button to the other tab, and answers this one's rows.
    const std::vector<DRank>& Select(Tab tab);

    Engine::Ref<Engine::Button> btnClose, btnAround, btnTop100;
    Engine::Ref<RankList> scrollView;
    Engine::Ref<RankItem> widMe;
    Engine::Ref<Engine::SceneObject> widTabs;
    /// Stands in for a list without rows.
    Engine::Ref<Engine::SceneObject> widEmpty;
    Engine::Ref<Engine::Label> lblTotal;

    int total = 0;
    std::vector<DRank> rankTop100, rankAround;
    DRank me;
};
