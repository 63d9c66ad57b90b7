#pragma once

#include <span>
#include <vector>

#include "platform/render/DrawQueue.h"
#include "platform/widgets/Panel.h"

namespace Engine {

class Camera;
class HitArea;
class Widget;

/// The top of an interface: it sizes the canvas to the window, lays out and draws what is below it, and owns the camera
/// that shows it. One unit of the canvas is one unit of the world, with the origin in the middle.
///
/// The canvas is never smaller than `CANVAS`, and grows with the window's shape up to `LARGEST_CANVAS`. In a window of
/// a more extreme shape it stays in the middle, and only areas that cover the screen reach the edges.
class WidgetRoot : public Panel {
public:
    static constexpr Vec2 CANVAS{1080, 1920};
    static constexpr Vec2 LARGEST_CANVAS{1440, 2520};
    /// The layer that a root gives to everything below it that is still on layer 0. What is on another is passed over.
    static constexpr int LAYER = 5;

    /// The enabled roots from back to front: by `cameraDepth`, and then oldest first.
    static const std::vector<WidgetRoot*>& all();
    static WidgetRoot* first();
    /// The camera of the root on that layer, or else of the first root.
    static Camera* CameraForLayer(int layer);

    void Describe(Fields& fields) override;
    void ApplyAnchors() override;

    /// A root with a greater one is drawn over the others and touched before them. It is read on creation.
    float cameraDepth = 100;

    Camera& camera() const { return *viewer; }
    /// The whole window, in canvas units.
    Vec2 visibleSize() const;
    /// Canvas units to a pixel.
    float pixelSize() const;
    /// Canvas units to a pixel in a window of this shape that is `height` pixels high.
    float PixelSizeAt(int height) const;
    Vec3 ScreenToWorld(Vec2 pixel) const;
    Vec2 WorldToScreen(Vec3 point) const;

    /// Applies anchors and layouts, and works out the drawing order. It happens once a frame, before drawing.
    void Refresh();
    /// What a touch at that pixel reaches, as of the last `Refresh`. The object that the touch already
    /// holds counts as a little larger.
    HitArea* HitTest(Vec2 pixel, const SceneObject* held = nullptr) const;
    /// The front one of the hit areas that are backdrops or cover the screen.
    HitArea* topBackdrop() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// An object in drawing order, with what it inherits from above.
    struct Entry {
        Ref<Widget> widget;
        Ref<HitArea> hitArea;
        int panelDepth = 0;
        int panelIndex = 0;
        int depth = 0;
        float alpha = 1;
        bool greyed = false;
        /// In world space.
        std::optional<Rect> clip;
    };

    /// The entries of one panel, which the camera draws in one go.
    struct Batch final : Drawable {
        void Draw(DrawList& list) override;

        const WidgetRoot* root = nullptr;
        std::span<const Entry> entries;
    };

    void Collect(SceneObject& at, Entry inherited, int& panelCount);
    void Queue(const Camera& looking, DrawQueue& queue);

    Ref<Camera> viewer;
    std::vector<Entry> entries;
    std::vector<Batch> batches;
};

} // namespace Engine
