#pragma once

#include "game/shop/rewards/VPanelCompleteBuy.h"

class WidgetProduct;
namespace Engine {
class Image;
}

/// "new_snake": presents a snake, which the player owns from `Init` on, and offers to play with it.
class PanelNewSnake : public VPanelCompleteBuy {
public:
    void Describe(Engine::Fields& fields) override;

    void Init(int id);
    /// The id 0 draws one of the shop's snakes that the player lacks.
    void Init(const ProductInfo& gained) override;

protected:
    void OnStart() override;
    virtual void DrawSnake();

    int snakeId = 0;

private:
    void OnClick_Select();

    Engine::Ref<Engine::Image> sprSnake;
    Engine::Ref<Engine::Button> btnSelect;
};

/// "new_snake2": the one that the snake shop opens.
class PanelNewSnake2 : public PanelNewSnake {};

/// "new_snake_prize": a snake earned in the endless mode, with its medal.
class PanelNewSnakePrize : public PanelNewSnake {
public:
    void Describe(Engine::Fields& fields) override;

    using PanelNewSnake::Init;
    /// Also shows what comes with the snake.
    void Init(int id, ChestProduct reward);

private:
    void DrawSnake() override;

    Engine::Ref<Engine::Image> sprPrize;
    Engine::Ref<WidgetProduct> widReward;
};
