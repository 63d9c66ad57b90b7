#pragma once

#include "game/play/snake/PlayerSnake.h"
#include "game/play/stage/Magnet.h"
#include "game/play/stage/TurnGuides.h"

/// The snake of the stage mode. Its head template carries a `SnakeHeadT2`.
class SnakeT2 : public PlayerSnake {
public:
    explicit SnakeT2(const SnakeRecipe& recipe);

    /// As many steps as the accrued time holds, so its speed is the same at any frame rate.
    void Update(float deltaTime);
    void Move(float stepTime) override;
    void CheckHit() override;

    void SetMagnet(const std::vector<FoodT2*>& foods) { magnet.Start(foods); }
    /// While it lasts, the snake cannot bite itself.
    bool hasMomentaryShield() const { return momentaryShieldDuration > 0; }
    void SetMomentaryShield(float duration) { momentaryShieldDuration = duration; }
    void IncrMomentaryShield(float duration) { SetMomentaryShield(std::max(momentaryShieldDuration, 0.f) + duration); }

    void Hide() { SetShown(false); }
    /// Also updates it once.
    void Show();
    /// Destroys its objects.
    void Dispose();

private:
    void SetShown(bool shown);

    Magnet magnet;
    float momentaryShieldDuration = 0;
    /// Only in the first stages.
    TurnGuides guides;
};
