/*
 * Turns a sprite's bounds into the world height that a camera must show. DoFit runs from one of
 * two start events, picked by startMode, and can also be run by name as an action. Each fit hands
 * its height to the virtual ShowHeight, which the perspective variant overrides.
 */
#include "framework/ui/visual/viewport/ViewportSpriteBoundFit.h"

#include "platform/assets/Fields.h"
#include "platform/scene/Application.h"

using namespace Engine;

namespace Tavrin {

void ViewportSpriteBoundFit::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, cameraBoundSprite, cam, fitMode, startMode);
    fields.AddAction("DoFit", {this, &ViewportSpriteBoundFit::DoFit});
    fields.AddAction("DoVerticalFit", {this, &ViewportSpriteBoundFit::DoVerticalFit});
    fields.AddAction("DoHorizontalFit", {this, &ViewportSpriteBoundFit::DoHorizontalFit});
    fields.AddAction("DoEntireFit", {this, &ViewportSpriteBoundFit::DoEntireFit});
}

void ViewportSpriteBoundFit::DoFit() {
    switch (fitMode) {
        case FitMode::Vertical: return DoVerticalFit();
        case FitMode::Horizontal: return DoHorizontalFit();
        case FitMode::Entire: return DoEntireFit();
    }
}

void ViewportSpriteBoundFit::OnCreate() {
    if (startMode == StartMode::OnCreation) DoFit();
}

void ViewportSpriteBoundFit::OnFirstFrame() {
    if (startMode == StartMode::OnStart) DoFit();
}

float ViewportSpriteBoundFit::heightForSpriteWidth() const {
    const Vec2 screen = Application::screenSize();
    // The height at which the view is just as wide as the sprite: 10 units on a 1000 by 2000
    // screen give 20.
    return cameraBoundSprite->bounds().size().x * screen.y / screen.x;
}

void ViewportSpriteBoundFitPerspective::Describe(Fields& fields) {
    ViewportSpriteBoundFit::Describe(fields);
    ENGINE_FIELDS(fields, perspectiveRatio);
}

} // namespace Tavrin
