/*
 * Lays out the tree below a root once a frame and turns it into a sorted list that both drawing
 * and touch use. `Refresh` runs the layout, lets `Collect` flatten the tree into `entries`, sorts
 * them and cuts them into one batch per panel. `Queue` later hands the batches to the root's own
 * camera, while `HitTest` walks the same entries backwards, from front to back. Batches hold spans
 * into `entries`, so that vector must not change until the batches are rebuilt.
 */
#include "platform/widgets/WidgetRoot.h"

#include <limits>

#include "platform/render/DrawList.h"
#include "platform/render/Graphics.h"
#include "platform/render/components/Camera.h"
#include "platform/scene/Application.h"
#include "platform/scene/FrameLoop.h"
#include "platform/widgets/Painter.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/input/HitArea.h"
#include "platform/widgets/input/Touches.h"
#include "platform/widgets/layout/LayoutHandler.h"

namespace Engine {
namespace {

/// How far a finger may slip off what it holds.
constexpr float HELD_SLACK = 40;

std::vector<WidgetRoot*>& EnabledRoots() {
    static auto* roots = new std::vector<WidgetRoot*>;
    return *roots;
}

Vec2 ScreenPixels() {
    // At least one pixel each way, since `pixelSize` divides by this.
    return glm::max(Vec2(Application::screenSize()), Vec2(1));
}

} // namespace

const std::vector<WidgetRoot*>& WidgetRoot::all() {
    return EnabledRoots();
}

WidgetRoot* WidgetRoot::first() {
    return all().empty() ? nullptr : all().front();
}

Camera* WidgetRoot::CameraForLayer(int layer) {
    for (WidgetRoot* root : all())
        if (root->object().layer == layer) return root->viewer.get();
    return first() ? first()->viewer.get() : nullptr;
}

void WidgetRoot::Describe(Fields& fields) {
    Panel::Describe(fields);
    fields.Add("uiCamera", viewer);
    ENGINE_FIELDS(fields, cameraDepth);
}

void WidgetRoot::OnCreate() {
    if (object().layer == 0) object().layer = LAYER;
    if (!viewer) {
        viewer = SceneObject::Create("uiCamera", &object()).AddComponent<Camera>();
        viewer->depth = cameraDepth;
    }
    // The layer must be settled by now, and the camera must exist before `Panel::OnCreate` applies
    // the anchors, which set its height.
    viewer->layerMask = 1u << object().layer;
    Touches::Install();
    Panel::OnCreate();
}

void WidgetRoot::OnEnable() {
    // The upper bound puts a root behind its equals in the list, so the newest of them is drawn
    // last. The search relies on `cameraDepth` staying unchanged while a root is listed.
    EnabledRoots().insert(std::ranges::upper_bound(EnabledRoots(), cameraDepth, {}, &WidgetRoot::cameraDepth), this);
    FrameLoop::On(FrameLoop::Phase::Layout).Add({this, &WidgetRoot::Refresh});
    Graphics::onCollect().Add({this, &WidgetRoot::Queue});
}

void WidgetRoot::OnDisable() {
    std::erase(EnabledRoots(), this);
    FrameLoop::On(FrameLoop::Phase::Layout).RemoveOwner(this);
    Graphics::onCollect().RemoveOwner(this);
}

void WidgetRoot::ApplyAnchors() {
    // A window of 1000 by 1000 pixels needs 1.92 units a pixel, so 1920 by 1920 units are visible
    // and the canvas is 1440 by 1920.
    size = glm::min(visibleSize(), LARGEST_CANVAS);
    if (viewer) viewer->orthographicSize = visibleSize().y / 2;
}

float WidgetRoot::pixelSize() const {
    const Vec2 needed = CANVAS / ScreenPixels();
    return std::max(needed.x, needed.y);
}

Vec2 WidgetRoot::visibleSize() const {
    return ScreenPixels() * pixelSize();
}

float WidgetRoot::PixelSizeAt(int height) const {
    return visibleSize().y / float(std::max(height, 1));
}

Vec3 WidgetRoot::ScreenToWorld(Vec2 pixel) const {
    return object().position() + Vec3((pixel - ScreenPixels() / 2.f) * pixelSize(), 0);
}

Vec2 WidgetRoot::WorldToScreen(Vec3 point) const {
    return Vec2(point - object().position()) / pixelSize() + ScreenPixels() / 2.f;
}

void WidgetRoot::Refresh() {
    // Positions must be final first, because `Collect` takes clips from world corners.
    LayOut(object());

    entries.clear();
    int panelCount = 0;
    // The lowest possible depth lets the root, itself a panel, open the first panel as long as its
    // depth is greater than that.
    Collect(object(), {.panelDepth = std::numeric_limits<int>::min()}, panelCount);
    // The sort must be stable: entries that tie on all three keys keep the order of the hierarchy.
    std::ranges::stable_sort(entries, {},
                             [](const Entry& e) { return std::tuple(e.panelDepth, e.panelIndex, e.depth); });

    batches.clear();
    for (auto begin = entries.begin(), end = begin; begin != entries.end(); begin = end) {
        // A panel index belongs to one depth, so a panel's entries now lie side by side. The
        // number stored here matches the one that `Queue` counts out later.
        for (; end != entries.end() && end->panelIndex == begin->panelIndex; ++end)
            if (end->widget) end->widget->queue = Material::DEFAULT_RENDER_QUEUE + int(batches.size());
        Batch& batch = batches.emplace_back();
        batch.root = this;
        batch.entries = {begin, end};
    }
}

// `entry` is passed by value, so what one branch adds to depth, alpha or clip never reaches its
// siblings.
void WidgetRoot::Collect(SceneObject& at, Entry entry, int& panelCount) {
    if (at.layer == 0) at.layer = object().layer;
    if (!at.activeSelf() || at.layer != object().layer) return;

    Area* area = at.GetComponent<Area>();
    Widget* widget = dynamic_cast<Widget*>(area);
    if (area) {
        entry.alpha *= area->alpha;
        entry.greyed |= area->greyed;
    }
    if (widget) {
        entry.depth += widget->depth;
    } else if (const auto* panel = dynamic_cast<Panel*>(area)) {
        // A disabled panel drops its whole subtree. A disabled widget still gets an entry, and its
        // children are still visited; `Batch::Draw` skips it alone.
        if (!panel->enabled()) return;
        // Inside a panel of depth 5, one of depth 3 opens no new panel: its widgets keep the outer
        // index and go on adding to the depth reached so far.
        if (panel->depth > entry.panelDepth) {
            entry.panelDepth = panel->depth;
            entry.panelIndex = panelCount++;
            entry.depth = 0;
        }
        if (panel->clip) {
            const auto corners = panel->worldCorners();
            const Rect view = Rect::FromCorners(glm::min(corners[0], corners[2]), glm::max(corners[0], corners[2]));
            entry.clip = entry.clip ? entry.clip->Intersection(view) : view;
        }
    }

    if (HitArea* hitArea = at.GetComponent<HitArea>(); widget || hitArea) {
        // The widget and hit area go into the copy only, so children do not inherit them.
        Entry& own = entries.emplace_back(entry);
        own.widget = widget;
        own.hitArea = hitArea;
    }
    for (int i = 0; i < at.childCount(); ++i) Collect(at.child(i), entry, panelCount);
}

HitArea* WidgetRoot::HitTest(Vec2 pixel, const SceneObject* held) const {
    const Vec3 point = ScreenToWorld(pixel);
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        HitArea* area = entry->hitArea.get();
        // The clip is tested without slack, so even a held object is not reached outside its
        // panel's view.
        if (!area || !area->isActiveAndEnabled() || (entry->clip && !entry->clip->Contains(point))) continue;
        if (area->Contains(point, &area->object() == held ? HELD_SLACK : 0)) return area;
    }
    return nullptr;
}

HitArea* WidgetRoot::topBackdrop() const {
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        HitArea* area = entry->hitArea.get();
        if (!area || !area->isActiveAndEnabled()) continue;
        const Area* shape = area->object().GetComponent<Area>();
        if (area->backdrop || (shape && shape->anchors().coversScreen)) return area;
    }
    return nullptr;
}

void WidgetRoot::Queue(const Camera& looking, DrawQueue& queue) {
    if (&looking != viewer.get()) return;
    // The least nearness puts a renderer that shares a panel's queue in front of that panel.
    int renderQueue = Material::DEFAULT_RENDER_QUEUE;
    for (Batch& batch : batches)
        queue.Add({.renderQueue = renderQueue++, .nearness = std::numeric_limits<float>::lowest()}, batch);
}

void WidgetRoot::Batch::Draw(DrawList& list) {
    list.SetRestingTransform(root->object().localToWorld());
    for (const Entry& entry : entries) {
        Widget* widget = entry.widget.get();
        // Entries made for a hit area alone have no widget.
        if (!widget || !widget->isActiveAndEnabled() || entry.alpha <= 0) continue;
        if (entry.clip) {
            // The clip is in world space, so it is pushed under an identity transform before the
            // widget's own is set.
            list.SetTransform(Mat4(1));
            list.PushClip(*entry.clip);
        }
        list.SetTransform(widget->object().localToWorld());
        list.SetEffect(entry.greyed ? Effect::Grey : Effect::Tint);
        Painter painter(list, std::min(entry.alpha, 1.f));
        Log::Guard([&] { widget->Draw(painter); });
        if (entry.clip) list.PopClip();
    }
}

} // namespace Engine
