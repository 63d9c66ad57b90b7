#pragma once

#include <memory>
#include <vector>

#include "platform/render/components/Renderer.h"

namespace Engine {

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };
ENGINE_ENUM(PrimitiveType, Sphere, Capsule, Cylinder, Cube, Plane, Quad)

/// A flat shape, as triangles of three indices each.
struct Mesh {
    /// The shape as seen from the front: one unit wide, and two high for a capsule or cylinder. A plane is ten by ten.
    static std::shared_ptr<const Mesh> Primitive(PrimitiveType type);

    std::vector<Vec2> vertices;
    std::vector<int> triangles;
};

/// Draws a mesh in its material's colour. It is a quad unless given another.
class MeshRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;

    std::shared_ptr<const Mesh> mesh = Mesh::Primitive(PrimitiveType::Quad);

    Rect localBounds() const override;

protected:
    void DrawShapes(DrawList& list, Color tint) override;
};

/// A mesh is authored as the name of a primitive.
void ReadValue(const FieldReader& reader, std::shared_ptr<const Mesh>& mesh);

} // namespace Engine
