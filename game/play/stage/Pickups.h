#pragma once

#include "game/play/GameEventType.h"
#include "platform/scene/SceneObject.h"

namespace Engine {
class SpriteRenderer;
}

/// Something in a stage that the snake's head picks up. Food is tagged "food", and the items "shield".
class VItemT : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Decides which food stays eaten after a continue. The stage numbers whatever is left at -1.
    int id = -1;

    /// What the head dispatches with `HitFood`.
    virtual int code() const = 0;
    /// In world units, as it was created.
    float worldRadius() const { return worldSize() / 2; }
    float worldSize() const { return width; }
    /// Takes it out of the stage at once.
    void Dispose();

protected:
    void OnCreate() override;

private:
    Engine::Ref<Engine::SpriteRenderer> sprBody;
    float width = 0;
};

class FoodT2 : public VItemT {
    int code() const override { return ItemCode::FULL_FOOD; }
};

class ItemShieldT2 : public VItemT {
    int code() const override { return ItemCode::SHIELD; }
};

class ItemBigFoodT2 : public VItemT {
    int code() const override { return ItemCode::BIG_FOOD; }
};

class ItemMagnetT2 : public VItemT {
    int code() const override { return ItemCode::MAGNET; }
};
