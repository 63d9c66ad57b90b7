#pragma once

#include <vector>

#include "game/server/products/ProductInfo.h"
#include "platform/scene/Component.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

/// One day of the attendance calendar, with up to two of its rewards.
class AttendItemCol : public Engine::Component {
public:
    /// Taken earlier, granted just now, and still to come.
    enum class AttendState { Claimed, Opened, Locked };

    void Describe(Engine::Fields& fields) override;

    void Init(int day, const std::vector<ChestProduct>& rewards, AttendState state);

private:
    using Labels = std::vector<Engine::Ref<Engine::Label>>;
    using Images = std::vector<Engine::Ref<Engine::Image>>;

    static void DrawReward(ChestProduct reward, const Labels& labels, const Images& sprites);

    Labels lblDay, lblAmount, lblAmount2;
    Images sprReward, sprReward2;
    /// Each is shown only when the day has that reward.
    Engine::Ref<Engine::SceneObject> widReward, widReward2;
    Engine::Ref<Engine::SceneObject> widClaimed, widOpened, widLocked;
};
