/*
 * Tracks the enabled cameras, and maps points and drawing between the world and a camera's pixels.
 * Enabling and disabling keep the list of plain pointers up to date. One zoom factor serves both
 * the matrix for drawing and the way back from screen to world, so the two agree. To draw, a
 * camera clears its rectangle, queues the renderers, lets callbacks add to the queue and then
 * flushes it.
 */
#include "platform/render/components/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/assets/Fields.h"
#include "platform/render/DrawList.h"
#include "platform/render/Graphics.h"
#include "platform/render/components/Renderer.h"
#include "platform/scene/Application.h"

namespace Engine {
namespace {

std::vector<Camera*>& enabledCameras() {
    static auto& cameras = *new std::vector<Camera*>;
    return cameras;
}

/// Pixels for one world unit: at any distance for an orthographic camera, else at a distance of one.
float Zoom(const Camera& camera) {
    // In a rectangle 1080 pixels high, an orthographic size of 5 gives 540 / 5 = 108 pixels per
    // unit. A field of view of 90 gives tan(45°) = 1, so 540 pixels at distance one. The lower
    // limit below prevents a division by zero.
    const float halfView =
        camera.orthographic ? camera.orthographicSize : std::tan(camera.fieldOfView * DEG_TO_RAD / 2);
    return camera.pixelRect().height / 2 / std::max(halfView, 1e-6f);
}

void ReadLayers(const FieldReader& reader, void* mask) {
    uint32_t layers = 0;
    // The list [0, 5] becomes 1 | 32 = 33.
    for (const FieldReader& layer : reader.Items()) layers |= 1u << layer.AsInteger(0, 31);
    *static_cast<uint32_t*>(mask) = layers;
}

} // namespace

Camera* Camera::main() {
    for (Camera* camera : enabledCameras())
        if (camera->object().tag == MAIN_TAG) return camera;
    return nullptr;
}

std::vector<Camera*> Camera::All() {
    // Sorting a copy leaves the order of enabling intact, and lets cameras come and go while a
    // caller loops. Equal depths stay in the order of enabling.
    std::vector<Camera*> cameras = enabledCameras();
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

Camera* Camera::ForLayer(int layer) {
    Camera* found = nullptr;
    for (Camera* camera : enabledCameras())
        if (!camera->target && camera->Sees(layer) && (!found || camera->depth >= found->depth)) found = camera;
    return found;
}

void Camera::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, orthographicSize, orthographic, fieldOfView, depth, clearColor, viewport);
    Field& layers = fields.Add("layers", layerMask);
    // Only reading changes; copying and binding stay those of a plain number. It is static because
    // the field keeps a pointer to it.
    static const Field::Operations AS_LIST{ReadLayers, layers.operations->copy, layers.operations->bind};
    layers.operations = &AS_LIST;
}

Rect Camera::pixelRect() const {
    const Vec2 size = target ? target->size() : Application::screenSize();
    return Rect::FromCorners(viewport.min() * size, viewport.max() * size);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec4 point = worldToPixels() * Vec4(world, 1);
    // A w of zero means a point in the plane of a perspective camera, which has no place on the
    // screen. The z is not divided, so it remains a distance.
    return {point.w != 0 ? Vec2(point) / point.w : Vec2(0), point.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    // Reverses the projection. In perspective, a pixel spans ten times as much world at distance
    // 10 as at distance 1.
    const Vec2 across = (Vec2(screen) - pixelRect().center()) / Zoom(*this) * (orthographic ? 1 : screen.z);
    return object().position() + object().rotation() * Vec3(across, screen.z);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    return ScreenToViewportPoint(WorldToScreenPoint(world));
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    return ScreenToWorldPoint(ViewportToScreenPoint(point));
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
    const Rect rect = pixelRect();
    return {(Vec2(screen) - rect.min()) / glm::max(rect.size(), 1.f), screen.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 point) const {
    const Rect rect = pixelRect();
    return {rect.min() + Vec2(point) * rect.size(), point.z};
}

Mat4 Camera::worldToPixels() const {
    Mat4 projection(1);
    projection[0][0] = projection[1][1] = Zoom(*this);
    const Vec2 centre = pixelRect().center();
    if (orthographic) {
        projection[3] = {centre, 0, 1};
    } else {
        // Copies the distance into w. The centre is multiplied by the distance as well, so that
        // dividing by w restores it: (zoom * x + centre * z) / z = zoom * x / z + centre.
        projection[2] = {centre, 1, 1};
        projection[3] = Vec4(0);
    }
    // The inverse of the camera's pose: its position is taken away first, then its rotation is
    // undone.
    return projection * glm::translate(glm::mat4_cast(glm::conjugate(object().rotation())), -object().position());
}

void Camera::Draw(DrawList& list) const {
    const Rect rect = pixelRect();
    if (clearColor) {
        list.SetView(Mat4(1), rect);
        list.AddRect(rect, *clearColor);
    }
    list.SetView(worldToPixels(), rect);
    DrawQueue queue;
    Renderer::Collect(*this, queue);
    Graphics::onCollect().Invoke(*this, queue);
    queue.Flush(list);
    onDrawn.Invoke(list);
}

void Camera::RenderTo(const TexturePtr& texture) {
    // The copy is essential: `texture` may refer to `target` itself, which the exchange moves from
    // before it assigns.
    TexturePtr usual = std::exchange(target, TexturePtr(texture));
    // `Paint` starts with the old contents, which would show through a translucent clear colour.
    if (clearColor && viewport == Rect{0, 0, 1, 1}) target->SetPixels(std::vector<Color32>(target->pixels().size()));
    Log::Guard([this] { Graphics::Paint(*target, [this](DrawList& list) { Draw(list); }); });
    target = std::move(usual);
}

void Camera::OnEnable() {
    enabledCameras().push_back(this);
}

void Camera::OnDisable() {
    std::erase(enabledCameras(), this);
}

} // namespace Engine
