#pragma once

#include "game/play/stage/pieces/Line.h"
#include "platform/scene/Component.h"

/// Food along a line: `count` pieces at even distances, or else one on each of its points.
class FoodTrail : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// In the object's space.
    std::vector<Engine::Vec2> Places() const;
    /// Makes the food, once.
    void Lay();

protected:
    void OnCreate() override { Lay(); }

private:
    Line line;
    int count = 0;
    bool laid = false;
};
