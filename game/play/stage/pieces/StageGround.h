#pragma once

#include "game/play/stage/pieces/DistanceGrid.h"
#include "game/play/stage/pieces/Line.h"
#include "platform/render/components/Renderer.h"

/// Room for the snake: a band along a line. A lone point makes a round room.
class Floor : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Line line;
    float width = 7;
    /// Takes in whatever the line encloses.
    bool filled = false;
    /// Takes room away from the floors before it, as an island does.
    bool hole = false;

    /// The flattened line, in the world.
    std::vector<Engine::Vec2> WorldPoints() const;
};

/// The shape of a stage: the union of the floors below it. It builds a wall round that shape and darkens all outside,
/// so a stage is enclosed however its floors lie.
class StageGround : public Engine::Renderer {
public:
    void Describe(Engine::Fields& fields) override;

    /// The floor's colour is for thumbnails: in play, the stage's background shows.
    Engine::Color floorColor, wallColor, outsideColor;

    /// Round all the floors.
    Engine::Rect Extent() const;

protected:
    void OnCreate() override;
    void DrawShapes(Engine::DrawList& list, Engine::Color tint) override;

private:
    void CollectOutside(const DistanceGrid& distances);

    std::vector<Engine::Rect> outside;
};
