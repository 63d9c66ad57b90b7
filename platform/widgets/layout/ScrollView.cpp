/*
 * Moves its object along one axis and shifts the panel's clip the opposite way, so that the
 * content slides under a still view. Drag, glide, spring and scroll bar all end in `MoveRelative`,
 * which raises `onMoved`. A drag measures a velocity in each late frame, its release turns that
 * into a decaying glide, and the layout pass brings resting content back within its limits and
 * updates the bar. `Stop` ends a glide and a spring, but leaves a drag going.
 */
#include "platform/widgets/layout/ScrollView.h"

#include <cmath>

#include "platform/scene/Time.h"
#include "platform/widgets/WidgetRoot.h"
#include "platform/widgets/controls/ScrollBar.h"
#include "platform/widgets/input/HitArea.h"
#include "platform/widgets/layout/CenterOnChild.h"
#include "platform/widgets/layout/Spring.h"
#include "platform/widgets/layout/WrapContent.h"

namespace Engine {
namespace {

// Rates of exponential decay, a second.
constexpr float GLIDE_FRICTION = 3.5f;
constexpr float OVERSHOOT_FRICTION = 28;
constexpr float RETURN_STRENGTH = 13;

/// Past an end, the content follows the finger by this share.
constexpr float OVERSHOOT_GIVE = 0.4f;
constexpr float RESTING_SPEED = 10;
/// Below this speed a touch counts as a tap, not as catching the list.
constexpr float CATCHING_SPEED = 300;
// In the object's own units; smaller errors count as being in bounds, and smaller slack as
// fitting.
constexpr float AT_LIMIT = 0.5f;

template <class T>
T* OnDirectChild(const SceneObject& parent) {
    for (int i = 0; i < parent.childCount(); ++i)
        if (T* found = parent.child(i).GetComponent<T>(); found && found->isActiveAndEnabled()) return found;
    return nullptr;
}

} // namespace

void ScrollView::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, movement, contentPivot, restrictWithinPanel, disableDragIfFits, wheelStep, scrollBar);
}

void ScrollView::OnCreate() {
    panel().clip = true;
    HitArea::Of(object());
    if (scrollBar) scrollBar->onChange.Add({this, &ScrollView::FollowBar});
}

void ScrollView::OnDisable() {
    // Cleared here so that a later `EndDrag` finds no drag and starts no glide.
    dragging = false;
    Stop();
}

Panel& ScrollView::panel() const {
    auto* found = object().GetComponent<Panel>();
    if (!found) throw std::logic_error(object().path() + " needs a Panel to scroll");
    return *found;
}

Vec2 ScrollView::Along(float amount) const {
    return isVertical() ? Vec2(0, amount) : Vec2(amount, 0);
}

std::optional<Rect> ScrollView::contentBounds() const {
    // A wrap content needs at least two children to wrap. Without index limits its extent is
    // empty, so the content then has no bounds, is not constrained and can be dragged even with
    // `disableDragIfFits`.
    if (const auto* wrap = OnDirectChild<WrapContent>(object()); wrap && wrap->object().childCount() > 1)
        return wrap->extent();
    return Widget::BoundsOf(object(), object());
}

Vec2 ScrollView::OffsetToConstrain() const {
    const std::optional<Rect> content = contentBounds();
    return content ? Along(panel().OffsetToConstrain(*content, contentPivot)[axis()]) : Vec2();
}

Vec2 ScrollView::OffsetToCenter(Vec3 point) const {
    // Both points are taken in the object's space, where the view's middle shifts with the clip
    // offset.
    return Along(panel().viewRect().center()[axis()] - object().InverseTransformPoint(point)[axis()]);
}

float ScrollView::slack() const {
    const std::optional<Rect> content = contentBounds();
    return content ? content->size()[axis()] - panel().size[axis()] : 0;
}

void ScrollView::MoveRelative(Vec2 offset) {
    // The clip moves by what the position really did, or rounding would let the two drift apart.
    const Vec2 before = object().localPosition();
    object().SetLocalPosition2D(before + offset);
    panel().clipOffset -= Vec2(object().localPosition()) - before;
    onMoved.Invoke();
}

bool ScrollView::RestrictWithinBounds(bool instant) {
    const Vec2 offset = OffsetToConstrain();
    // The tolerance keeps rounding from causing a correction in each layout.
    if (glm::length(offset) < AT_LIMIT) return false;
    if (instant)
        MoveRelative(offset);
    else
        Spring::Begin(object(), object().localPosition() + Vec3(offset, 0), RETURN_STRENGTH);
    return true;
}

// Raises neither `onStoppedMoving` nor the spring's `onFinished`, so an interrupted move does not
// report an end.
void ScrollView::Stop() {
    gliding = false;
    velocity = 0;
    if (auto* spring = object().GetComponent<Spring>()) spring->SetEnabled(false);
}

bool ScrollView::isSpringing() const {
    const auto* spring = object().GetComponent<Spring>();
    return spring && spring->enabled();
}

float ScrollView::scrollFraction() const {
    const float range = slack();
    if (range <= 0) return 0;
    // Positive slack implies that there are bounds, so the optional can be read. With a view of
    // 600 and content of 1000, a content top 100 above the view's top gives 100 / 400, or 0.25.
    const Rect view = panel().viewRect(), content = *contentBounds();
    return Clamp01((isVertical() ? content.max().y - view.max().y : view.x - content.x) / range);
}

void ScrollView::SetScrollFraction(float fraction) {
    Stop();
    // Content past an end would have its fraction clamped, and the step computed below would then
    // start from the wrong place.
    RestrictWithinBounds(true);
    // Going from 0.25 to 0.75 with a slack of 400 gives 200: upward in a vertical list, to the
    // left in a horizontal one.
    const float forward = (Clamp01(fraction) - scrollFraction()) * std::max(slack(), 0.f);
    MoveRelative(Along(isVertical() ? forward : -forward));
}

void ScrollView::FollowBar() {
    // `OnLayout` sets the bar's value itself. Answering that change would stop a glide or spring.
    if (!settingBar) SetScrollFraction(scrollBar->value());
}

void ScrollView::OnLayout() {
    // At rest, the content is kept in bounds as it or the view changes size. A centred child may lie beyond them.
    const bool first = !std::exchange(laidOut, true);
    const bool resting = !dragging && !gliding && !isSpringing();
    // The first layout constrains a centred list too; later ones would pull a centred end child
    // away from the middle.
    if (restrictWithinPanel && resting && (first || !OnDirectChild<CenterOnChild>(object())))
        RestrictWithinBounds(true);

    if (!scrollBar) return;
    const float view = panel().size[axis()];
    // A view of 600 over content of 1000 gives 0.6. Content that fits gives 1.
    scrollBar->barSize = view > 0 ? view / (view + std::max(slack(), 0.f)) : 1;
    settingBar = true;
    scrollBar->SetValue(scrollFraction());
    settingBar = false;
}

bool ScrollView::canDrag() const {
    return isActiveAndEnabled() && !(disableDragIfFits && contentBounds() && slack() < AT_LIMIT);
}

bool ScrollView::isGliding() const {
    return gliding && std::abs(velocity) > CATCHING_SPEED;
}

Vec2 ScrollView::glideDistance() const {
    return Along(velocity / GLIDE_FRICTION);
}

void ScrollView::BeginDrag() {
    Stop();
    dragging = true;
    draggedThisFrame = 0;
    onDragStarted.Invoke();
}

void ScrollView::Drag(Vec2 pixels) {
    const WidgetRoot* root = panel().root();
    const float scale = object().worldScale()[axis()];
    if (!dragging || !root || scale == 0) return;
    // Screen pixels become canvas units, then units of the object's own scale. A scale of zero was
    // turned away above, as it would divide by zero.
    float amount = pixels[axis()] * root->pixelSize() / scale;
    // The signs differ when the finger pulls further out, and 10 units then move the content by 4.
    // Pulling back inward keeps the full amount.
    if (restrictWithinPanel && OffsetToConstrain()[axis()] * amount < 0) amount *= OVERSHOOT_GIVE;
    draggedThisFrame += amount;
    MoveRelative(Along(amount));
}

void ScrollView::EndDrag() {
    // A second call, or one after the view was disabled, does nothing.
    if (!std::exchange(dragging, false)) return;
    // Set before the callbacks, so that a listener that begins a spring can cancel the glide
    // through `Stop`.
    gliding = true;
    onDragFinished.Invoke();
}

void ScrollView::Wheel(float notches) {
    if (dragging) return;
    // A glide travels its velocity over its friction, so a notch adds 160 * 3.5 = 560 a second to
    // cover about 160 units. The old velocity is read before `Stop` clears it, which lets quick
    // notches add up.
    const float speed = velocity + (isVertical() ? -notches : notches) * wheelStep * GLIDE_FRICTION;
    Stop();
    velocity = speed;
    gliding = true;
}

void ScrollView::OnLateFrame() {
    const float seconds = std::min(Time::unscaledDelta(), Time::LONGEST_FRAME);
    if (seconds <= 0) return;
    // Sums the frame's drags into a speed and blends it in by an amount that depends on the time
    // passed. A finger held still adds zeros, so the velocity fades before release.
    if (dragging)
        velocity = Lerp(velocity, std::exchange(draggedThisFrame, 0) / seconds, 1 - std::exp(-25 * seconds));
    else if (gliding)
        Glide(seconds);
}

void ScrollView::Glide(float seconds) {
    const float overshoot = restrictWithinPanel ? OffsetToConstrain()[axis()] : 0;
    // Opposite signs mean that the content is past an end and still moving outward, where it
    // brakes harder.
    const float friction = overshoot * velocity < 0 ? OVERSHOOT_FRICTION : GLIDE_FRICTION;
    const float kept = std::exp(-friction * seconds);
    // The first term is the exact distance covered under the decay, so a glide does not depend on
    // the frame rate. The second draws back a share of the overshoot.
    const float step = velocity * (1 - kept) / friction + overshoot * (1 - std::exp(-RETURN_STRENGTH * seconds));
    velocity *= kept;

    if (std::abs(velocity) < RESTING_SPEED && std::abs(overshoot) < 4 * AT_LIMIT) {
        // Stops before the callbacks, so that a spring begun by a listener is not cancelled here.
        // The last move closes what overshoot is left, under 2 units.
        Stop();
        MoveRelative(Along(overshoot));
        onStoppedMoving.Invoke();
    } else {
        MoveRelative(Along(step));
        onMomentumMove.Invoke();
    }
}

} // namespace Engine
