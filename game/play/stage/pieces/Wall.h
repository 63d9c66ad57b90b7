#pragma once

#include <optional>

#include "game/play/stage/pieces/Line.h"
#include "platform/render/components/Renderer.h"
#include "platform/render/images/Sprite.h"

/// A lethal band with round ends along a line; a lone point makes a post. It gives its object the tag and the collider.
class Wall : public Engine::Renderer {
public:
    static constexpr float DEFAULT_WIDTH = 0.8f;

    Wall();
    void Describe(Engine::Fields& fields) override;

    Line line;
    float width = DEFAULT_WIDTH;
    /// Without one it takes the ground's.
    std::optional<Engine::Color> color;
    /// Shown along it, behind or on top: the spikes of a blade, the bolts of a gate.
    Engine::SpritePtr spike, stud;
    /// What is drawn. Unless it is given before creation, it is the flattened line, like the collider.
    std::vector<Engine::Vec2> drawnPoints;

    Engine::Color ColorInStage() const;

protected:
    void OnCreate() override;
    void DrawShapes(Engine::DrawList& list, Engine::Color tint) override;

private:
    void DrawBand(Engine::DrawList& list, Engine::Vec2 shift, float bandWidth, Engine::Color bandColor) const;
    void DrawAlong(Engine::DrawList& list, const Engine::SpritePtr& sprite, float size, Engine::Color tint) const;

    std::vector<Engine::Vec2> ornaments;
};
