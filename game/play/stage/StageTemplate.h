#pragma once

#include "platform/scene/SceneObject.h"

namespace Engine {
class SpriteRenderer;
}

/// The root of a stage. The snake starts on a circle about its origin.
class StageTemplate : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::SpriteRenderer* GetBackground() const { return bg.get(); }
    /// Empty without a background.
    Engine::Bounds GetBackgroundBounds() const;

protected:
    /// Lays the food trails and numbers the pickups, the same way each time.
    void OnCreate() override;

private:
    Engine::Ref<Engine::SpriteRenderer> bg;
};

/// A layout aid, which is switched off in play unless `edit_play` is set.
class grid_to_hide : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    void OnCreate() override;

private:
    bool edit_play = true;
};

/// Marks an obstacle as a standard one, for authors.
class Standard_edit_obstcle : public Engine::Component {};
