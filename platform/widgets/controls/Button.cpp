/*
 * Turns touch notices into a `State`, and the state into a sprite, a grey tint and a squashed
 * scale. The notices pass through `SetState`, which applies the look at once, except that a
 * released button eases back to full size in `OnFrame`. Clicks run callbacks and leave the state
 * alone.
 */
#include "platform/widgets/controls/Button.h"

#include "platform/scene/Time.h"
#include "platform/widgets/input/HitArea.h"
#include "platform/widgets/input/Touches.h"
#include "platform/widgets/visuals/Image.h"

namespace Engine {

CallbackList<Button&>& Button::onAnyClick() {
    static auto* list = new CallbackList<Button&>;
    return *list;
}

void Button::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, onClick, pressedScale, greyWhenDisabled, silent);
    fields.Add("targetImage", target);
    fields.Add("normalSprite", normalSprite).Names("sprite");
    fields.Add("pressedSprite", pressedSprite).Names("sprite");
    fields.Add("disabledSprite", disabledSprite).Names("sprite");
}

// The target must be settled before `OnLayout`, which may already put the disabled sprite on it.
void Button::OnCreate() {
    HitArea::Of(object(), HitArea::FINGER);
    if (!target) target = object().GetComponent<Image>();
    OnLayout();
}

void Button::OnEnable() {
    SetState(State::Normal, true);
}

// This also runs when the object is merely hidden while `enabled()` is still true; the button then
// rests as Normal, not Disabled.
void Button::OnDisable() {
    SetState(enabled() ? State::Normal : State::Disabled, true);
}

void Button::OnLayout() {
    // A button that was disabled while hidden heard nothing of it.
    if (!enabled() && current != State::Disabled) SetState(State::Disabled, true);
}

void Button::SetState(State state, bool immediate) {
    const State before = std::exchange(current, state);
    if (state == State::Pressed)
        Squash(pressedScale);
    else if (immediate)
        Squash(1);

    // Only entering or leaving Disabled touches `greyed`, so a value set by other code survives
    // presses and hovers.
    auto* area = object().GetComponent<Area>();
    if (area && greyWhenDisabled && (state == State::Disabled || before == State::Disabled))
        area->greyed = state == State::Disabled;

    if (!target || (pressedSprite.empty() && disabledSprite.empty())) return;
    // The image's first sprite is remembered before the line below can overwrite it.
    if (normalSprite.empty()) normalSprite = target->sprite;
    const std::string& own = state == State::Pressed    ? pressedSprite
                             : state == State::Disabled ? disabledSprite
                                                        : normalSprite;
    target->sprite = own.empty() ? normalSprite : own;
}

// From 0.94 back to 1 takes 0.06 / 0.6 = 0.1 seconds.
void Button::OnFrame() {
    constexpr float RELEASE_SPEED = 0.6f;
    if (current != State::Pressed) Squash(MoveTowards(squash, 1, RELEASE_SPEED * Time::unscaledDelta()));
}

void Button::Squash(float scale) {
    if (scale == squash || scale <= 0) return;
    // The resting scale is read only while unsquashed; otherwise repeated squashes would multiply
    // into each other.
    if (squash == 1) restingScale = object().localScale();
    squash = scale;
    object().SetLocalScale(restingScale * scale);
}

void Button::OnPress(bool pressed) {
    if (enabled()) SetState(pressed ? State::Pressed : State::Normal, false);
}

void Button::OnDragStart() {
    if (enabled() && Touches::isScrolling()) SetState(State::Normal, false);
}

void Button::OnHover(bool isOver) {
    if (enabled() && current != State::Pressed) SetState(isOver ? State::Hover : State::Normal, false);
}

void Button::OnClick() {
    if (!enabled()) return;
    if (!silent) onAnyClick().Invoke(*this);
    onClick.Invoke();
}

} // namespace Engine
