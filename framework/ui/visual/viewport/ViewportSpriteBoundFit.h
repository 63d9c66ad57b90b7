#pragma once

#include "platform/render/components/Camera.h"
#include "platform/render/components/SpriteRenderer.h"

namespace Tavrin {

/// Sizes an orthographic camera, once, so that a sprite fills the screen.
class ViewportSpriteBoundFit : public Engine::Component {
public:
    enum class FitMode {
        Vertical,   ///< The sprite's width spans the screen's.
        Horizontal, ///< The sprite's height spans the screen's.
        Entire,     ///< All of the sprite shows.
    };
    enum class StartMode { OnCreation, OnStart };

    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::SpriteRenderer> cameraBoundSprite;
    Engine::Ref<Engine::Camera> cam;
    FitMode fitMode = FitMode::Entire;
    StartMode startMode = StartMode::OnStart;

    void DoFit();
    void DoVerticalFit() { ShowHeight(heightForSpriteWidth()); }
    void DoHorizontalFit() { ShowHeight(spriteHeight()); }
    void DoEntireFit() { ShowHeight(std::max(spriteHeight(), heightForSpriteWidth())); }

protected:
    /// Makes the camera see that many world units from top to bottom.
    virtual void ShowHeight(float height) { cam->orthographicSize = height / 2; }

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    float spriteHeight() const { return cameraBoundSprite->bounds().size().y; }
    float heightForSpriteWidth() const;
};
ENGINE_ENUM(ViewportSpriteBoundFit::FitMode, Vertical, Horizontal, Entire)
ENGINE_ENUM(ViewportSpriteBoundFit::StartMode, OnCreation, OnStart)

/// The same for a perspective camera, through its field of view.
class ViewportSpriteBoundFitPerspective : public ViewportSpriteBoundFit {
public:
    void Describe(Engine::Fields& fields) override;

    /// Degrees of view for each world unit of height.
    float perspectiveRatio = 23.88f;

protected:
    void ShowHeight(float height) override { cam->fieldOfView = height * perspectiveRatio; }
};

} // namespace Tavrin
