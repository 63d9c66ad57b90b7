/*
 * Routes each frame's input events to `TouchHandler` components. `RouteInput` runs in the input
 * phase and hands the events to one `Router`, which finds the target through the roots, front to
 * back, and follows each touch from press through drag to release. A touch that drags inside a
 * list scrolls it and no longer clicks. The router also keeps the selection, the hovered object
 * and the click timing; the public functions at the end read or change that shared state.
 */
#include "platform/widgets/input/Touches.h"

#include <list>

#include "platform/scene/Application.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Input.h"
#include "platform/scene/Time.h"
#include "platform/widgets/WidgetRoot.h"
#include "platform/widgets/controls/TextInput.h"
#include "platform/widgets/input/HitArea.h"
#include "platform/widgets/input/TouchHandler.h"
#include "platform/widgets/layout/ScrollView.h"

namespace Engine::Touches {
namespace {

/// In canvas units: a touch that moves less is still a tap.
constexpr float DRAG_THRESHOLD = 20;
constexpr double DOUBLE_CLICK_SECONDS = 0.35;
constexpr double TOOLTIP_SECONDS = 1;
/// The touch that the play-field key stands for.
constexpr int KEY_TOUCH = -1000;

// One touch that is down. `dragging` is set once it has moved far enough, `scrolling` only if it
// also drives `list`.
struct Touch {
    int id = 0;
    Vec2 start, position;
    Ref<SceneObject> pressed, draggedOver;
    /// The list around what was pressed, which takes the touch over once it drags.
    Ref<ScrollView> list;
    bool dragging = false;
    bool scrolling = false;
};

// Calls one notice on the target's handlers; a null target is skipped, so callers need not check.
template <class... Parameters, class... Arguments>
void Send(const Ref<SceneObject>& target, void (TouchHandler::*notice)(Parameters...), const Arguments&... arguments) {
    if (target) target->Notify<TouchHandler>([&](TouchHandler& handler) { (handler.*notice)(arguments...); });
}

/// The front root that answers the question.
template <class Question>
SceneObject* AskRoots(Question ask) {
    // Walks backwards because the front root is last in the list.
    for (auto root = WidgetRoot::all().rbegin(); root != WidgetRoot::all().rend(); ++root)
        if (const HitArea* area = ask(**root)) return &area->object();
    return nullptr;
}

/// What opened since the last drawing, such as a blocker, must already shield what is behind it.
void RefreshRoots() {
    // Loops over a copy, so a refresh that adds or removes roots cannot invalidate the iteration.
    for (WidgetRoot* root : std::vector(WidgetRoot::all())) root->Refresh();
}

// If the list found cannot be dragged the answer is null; no list further out is tried.
ScrollView* ListAround(const SceneObject* object) {
    auto* list = object ? object->GetComponentInParent<ScrollView>() : nullptr;
    return list && list->canDrag() ? list : nullptr;
}

class Router {
public:
    void RunFrame() {
        for (const InputEvent& event : Input::events()) Handle(event);
        if (hovered && !tooltipShown && Time::realNow() - hoveredSince > TOOLTIP_SECONDS) {
            tooltipShown = true;
            Send(hovered, &TouchHandler::OnTooltip, true);
        }
    }

    void Select(SceneObject* object) {
        if (object == selected.get()) return;
        // The new selection is stored before the old object hears of its loss, so a handler that
        // calls `selected()` already sees the new one.
        Send(std::exchange(selected, object), &TouchHandler::OnSelect, false);
        Send(selected, &TouchHandler::OnSelect, true);
    }

    // In order of pressing. A list keeps references to its elements valid while others come and
    // go, which `Press` and `Move` need as they send notices.
    std::list<Touch> touches;
    Touch current;
    Ref<SceneObject> fallThrough, selected;

private:
    void Handle(const InputEvent& event) {
        using enum InputEvent::Type;
        switch (event.type) {
            case TouchDown: return Press(event.touchId, event.position);
            case TouchMove: return Move(event.touchId, event.position);
            // The last stretch is applied first, so the release is judged at the final position.
            // An id that is not down must not hover here.
            case TouchUp: Move(event.touchId, event.position, false); return Release(event.touchId, true);
            case TouchCancel: return Release(event.touchId, false);
            case FieldDown:
                // While a text field is selected, the key belongs to typing and presses nothing.
                if (!selected || !selected->GetComponent<TextInput>())
                    Press(KEY_TOUCH, Vec2(Application::screenSize()) / 2.f);
                return;
            case FieldUp: return Release(KEY_TOUCH, true);
            case Wheel: return Scroll(event.position, event.wheel);
            case Text: return Send(keyTarget(), &TouchHandler::OnInput, event.text);
            case Back: return Send(keyTarget(), &TouchHandler::OnKey, Key::Escape);
            case Backspace: return Send(keyTarget(), &TouchHandler::OnKey, Key::Backspace);
            case Submit:
                Send(keyTarget(), &TouchHandler::OnKey, Key::Return);
                return Send(keyTarget(), &TouchHandler::OnSubmit);
            default: return;
        }
    }

    Ref<SceneObject> keyTarget() const { return selected ? selected : fallThrough; }

    // The key touch has no meaningful position, so it asks for a root's backdrop instead of
    // testing a point.
    SceneObject* TargetOf(const Touch& touch, const SceneObject* held = nullptr) const {
        SceneObject* hit = AskRoots([&](const WidgetRoot& root) {
            return touch.id == KEY_TOUCH ? root.topBackdrop() : root.HitTest(touch.position, held);
        });
        return hit ? hit : fallThrough.get();
    }

    void Press(int id, Vec2 position) {
        // A second press with the same id cancels the first, which keeps ids unique for the
        // searches below.
        Release(id, false);
        RefreshRoots();
        HideTooltip();
        Touch& touch = touches.emplace_back(Touch{.id = id, .start = position, .position = position});
        touch.pressed = TargetOf(touch);
        touch.list = ListAround(touch.pressed.get());
        current = touch;

        if (touch.list && touch.list->isGliding()) {
            // Catching a moving list is not a tap on whichever row happened to be passing.
            touch.pressed = nullptr;
            touch.dragging = touch.scrolling = true;
            touch.list->BeginDrag();
            return;
        }
        // A press on nothing clears the selection. The object is selected before it hears of the
        // press.
        Select(touch.pressed.get());
        Send(touch.pressed, &TouchHandler::OnPress, true);
    }

    void Move(int id, Vec2 position, bool mayHover = true) {
        const auto touch = std::ranges::find(touches, id, &Touch::id);
        if (touch == touches.end()) {
            if (mayHover) Hover(TargetOf({.position = position}));
            return;
        }
        Vec2 delta = position - std::exchange(touch->position, position);
        if (delta == Vec2(0)) return;
        current = *touch;
        // Until the threshold is passed nothing is sent, and then the whole way from the start is.
        // With a pixel size of 1, three moves of 8 pixels reach 8, 16 and 24: the third begins the
        // drag and sends 24, not 8.
        if (!touch->dragging) {
            delta = position - touch->start;
            const float pixelSize = WidgetRoot::first() ? WidgetRoot::first()->pixelSize() : 1;
            if (glm::length(delta) * pixelSize < DRAG_THRESHOLD) return;
            BeginDrag(*touch);
        }
        if (touch->scrolling && touch->list) touch->list->Drag(delta);
        Send(touch->pressed, &TouchHandler::OnDrag, delta);

        if (SceneObject* over = TargetOf(*touch); over != touch->draggedOver.get()) {
            Send(std::exchange(touch->draggedOver, over), &TouchHandler::OnDragOut, touch->pressed.get());
            Send(touch->draggedOver, &TouchHandler::OnDragOver, touch->pressed.get());
        }
    }

    void BeginDrag(Touch& touch) {
        touch.dragging = true;
        // A list already dragged by another touch is left to it; this touch then drags without
        // scrolling.
        touch.scrolling = touch.list && !touch.list->isDragging();
        // Refreshed before the notice, since handlers such as `Button::OnDragStart` ask
        // `isScrolling()`.
        current = touch;
        if (touch.scrolling) touch.list->BeginDrag();
        Send(touch.pressed, &TouchHandler::OnDragStart);
    }

    void Release(int id, bool counts) {
        const auto found = std::ranges::find(touches, id, &Touch::id);
        if (found == touches.end()) return;
        // Works on a copy and erases the entry before any notice, so `count()` is already lower
        // and a handler that changes the touches cannot disturb this release.
        const Touch touch = current = *found;
        touches.erase(found);
        RefreshRoots();
        // Found before the notices go out, so a handler that hides or moves something does not
        // change where the touch ended.
        const Ref<SceneObject> under = TargetOf(touch, touch.pressed.get());

        if (touch.scrolling && touch.list) touch.list->EndDrag();
        if (touch.dragging) {
            Send(touch.draggedOver, &TouchHandler::OnDragOut, touch.pressed.get());
            Send(touch.pressed, &TouchHandler::OnDragEnd);
        }
        Send(touch.pressed, &TouchHandler::OnPress, false);
        // A cancelled or scrolling touch still gets its drag end and release above, but no click
        // or drop.
        if (!counts || touch.scrolling) return;
        // A drag that scrolled nothing and ends on its own object counts as a click.
        if (under == touch.pressed)
            Click(under);
        else if (touch.dragging)
            Send(under, &TouchHandler::OnDrop, touch.pressed.get());
    }

    void Click(const Ref<SceneObject>& target) {
        const bool again = target == lastClicked && Time::realNow() - lastClickTime < DOUBLE_CLICK_SECONDS;
        // Forgetting the target after a double click makes a third quick click start a new pair:
        // clicks at 0, 0.2 and 0.4 seconds give one double click, at 0.2.
        lastClicked = again ? nullptr : target;
        lastClickTime = Time::realNow();
        Send(target, &TouchHandler::OnClick);
        if (again) Send(target, &TouchHandler::OnDoubleClick);
    }

    void Scroll(Vec2 position, float notches) {
        const Ref<SceneObject> target = TargetOf({.position = position});
        if (ScrollView* list = ListAround(target.get())) list->Wheel(notches);
        Send(target, &TouchHandler::OnScroll, notches);
    }

    void Hover(SceneObject* object) {
        if (object == hovered.get()) return;
        // Must come before `hovered` changes, as the old object is the one to be told, and before
        // the time is set, as it resets that too.
        HideTooltip();
        hoveredSince = Time::realNow();
        Send(std::exchange(hovered, object), &TouchHandler::OnHover, false);
        Send(hovered, &TouchHandler::OnHover, true);
    }

    void HideTooltip() {
        // With infinity the waiting time is never reached, so after a press no tooltip appears
        // until the pointer enters another object.
        hoveredSince = std::numeric_limits<double>::infinity();
        if (std::exchange(tooltipShown, false)) Send(hovered, &TouchHandler::OnTooltip, false);
    }

    Ref<SceneObject> hovered, lastClicked;
    double hoveredSince = 0;
    double lastClickTime = 0;
    bool tooltipShown = false;
};

Router& TheRouter() {
    // Created on first use and never destroyed, so it stays usable while other statics are torn
    // down.
    static auto* router = new Router;
    return *router;
}

void RouteInput() {
    TheRouter().RunFrame();
}

} // namespace

SceneObject* HitTest(Vec2 pixel) {
    return AskRoots([&](const WidgetRoot& root) { return root.HitTest(pixel); });
}

void SetFallThrough(SceneObject* receiver) {
    TheRouter().fallThrough = receiver;
    Install();
}

SceneObject* fallThrough() {
    return TheRouter().fallThrough.get();
}

int count() {
    return int(TheRouter().touches.size());
}

Vec2 position(int index) {
    return index >= 0 && index < count() ? std::next(TheRouter().touches.begin(), index)->position : Vec2();
}

Vec2 currentPosition() {
    // `current` is a copy that outlives its touch, so this still answers during and after the
    // release.
    return TheRouter().current.position;
}

bool isScrolling() {
    return TheRouter().current.scrolling;
}

SceneObject* selected() {
    return TheRouter().selected.get();
}

void Select(SceneObject* object) {
    TheRouter().Select(object);
}

void Install() {
    FrameLoop::On(FrameLoop::Phase::Input).Add(&RouteInput);
}

} // namespace Engine::Touches
