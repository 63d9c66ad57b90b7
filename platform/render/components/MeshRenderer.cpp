/*
 * Draws flat meshes in a single colour. A primitive is the outline of its solid seen from the
 * front, cut into triangles; it is built on first use and then shared, so it is handed out as
 * const.
 */
#include "platform/render/components/MeshRenderer.h"

#include <map>

#include "platform/assets/Fields.h"
#include "platform/render/DrawList.h"

namespace Engine {
namespace {

constexpr int HALF_CIRCLE_STEPS = 24;

std::vector<Vec2> BoxOutline(Vec2 half) {
    return {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}

/// Two half circles of diameter one, `stretch` apart.
std::vector<Vec2> RoundOutline(float stretch) {
    std::vector<Vec2> outline;
    // The first pass goes over the top from right to left. The second mirrors each point through
    // the centre and returns underneath, which makes one counter-clockwise ring. With a stretch of
    // 1 the top lies at (1 + 1) / 2 = 1, so a capsule is 1 wide and 2 high.
    for (float side : {1.f, -1.f}) {
        for (int i = 0; i <= HALF_CIRCLE_STEPS; ++i) {
            const float angle = PI * float(i) / HALF_CIRCLE_STEPS;
            outline.push_back(Vec2(std::cos(angle), std::sin(angle) + stretch) * side / 2.f);
        }
    }
    return outline;
}

std::vector<Vec2> OutlineOf(PrimitiveType type) {
    // The boxes are given by half their size: a cylinder is 1 by 2, a plane 10 by 10, and the
    // default a unit square.
    switch (type) {
        case PrimitiveType::Sphere: return RoundOutline(0);
        case PrimitiveType::Capsule: return RoundOutline(1);
        case PrimitiveType::Cylinder: return BoxOutline({0.5f, 1});
        case PrimitiveType::Plane: return BoxOutline(Vec2(5));
        default: return BoxOutline(Vec2(0.5f));
    }
}

} // namespace

std::shared_ptr<const Mesh> Mesh::Primitive(PrimitiveType type) {
    static std::map<PrimitiveType, std::shared_ptr<Mesh>> meshes;
    // A reference into the map, so that filling it below also stores the mesh for later calls.
    std::shared_ptr<Mesh>& mesh = meshes[type];
    if (mesh) return mesh;
    mesh = std::make_shared<Mesh>(Mesh{OutlineOf(type)});
    // A fan around the first vertex: a box gives 0, 1, 2 and 0, 2, 3. This fills the outline
    // correctly because each one is convex.
    for (int i = 2; i < int(mesh->vertices.size()); ++i) mesh->triangles.insert(mesh->triangles.end(), {0, i - 1, i});
    return mesh;
}

void MeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    ENGINE_FIELDS(fields, mesh);
}

Rect MeshRenderer::localBounds() const {
    if (!mesh || mesh->vertices.empty()) return {};
    // Starts at a real vertex, since a box begun at the origin would always include it.
    Bounds box{{mesh->vertices.front(), 0}};
    for (Vec2 vertex : mesh->vertices) box.Encapsulate({vertex, 0});
    return Rect::FromCorners(box.min(), box.max());
}

void MeshRenderer::DrawShapes(DrawList& list, Color tint) {
    if (!mesh) return;
    std::vector<Vertex> vertices;
    for (Vec2 position : mesh->vertices) vertices.push_back({position, {}, tint});
    list.AddMesh(vertices, mesh->triangles);
}

void ReadValue(const FieldReader& reader, std::shared_ptr<const Mesh>& mesh) {
    PrimitiveType type{};
    FieldType<PrimitiveType>::Read(reader, type);
    // Authored data can therefore name only a primitive; other meshes are assigned in code.
    mesh = Mesh::Primitive(type);
}

} // namespace Engine
