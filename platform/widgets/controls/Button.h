#pragma once

#include <string>

#include "platform/assets/ActionList.h"
#include "platform/widgets/input/TouchHandler.h"
#include "platform/widgets/layout/LayoutHandler.h"

namespace Engine {

class Image;

/// Squashes while pressed and runs `onClick`. `SetEnabled(false)` greys it out; it still shields what is behind it.
class Button : public Component, public TouchHandler, public LayoutHandler {
public:
    enum class State { Normal, Hover, Pressed, Disabled };

    /// Runs before the callbacks of any button that is not `silent`: the place for a click sound or haptics.
    static CallbackList<Button&>& onAnyClick();

    void Describe(Fields& fields) override;

    ActionList onClick;
    /// 1 for no squash.
    float pressedScale = 0.94f;
    bool greyWhenDisabled = true;
    bool silent = false;
    /// The image whose sprite follows the state; by default the object's own. An empty name means the normal sprite.
    Ref<Image> target;
    std::string normalSprite, pressedSprite, disabledSprite;

    State state() const { return current; }
    /// `immediate` skips the animation.
    virtual void SetState(State state, bool immediate);

    void OnPress(bool pressed) override;
    void OnClick() override;
    void OnHover(bool isOver) override;
    void OnDragStart() override;
    void OnLayout() override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFrame() override;
    void Squash(float scale);

    State current = State::Normal;
    float squash = 1;
    Vec3 restingScale;
};
ENGINE_ENUM(Button::State, Normal, Hover, Pressed, Disabled)

} // namespace Engine
