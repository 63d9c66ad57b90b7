#include "game/play/endless/FieldSurround.h"

#include "platform/assets/Fields.h"
#include "platform/render/DrawList.h"

using namespace Engine;

void FieldSurround::Describe(Fields& fields) {
    Renderer::Describe(fields);
    ENGINE_FIELDS(fields, radius, reach, topColor, bottomColor);
}

void FieldSurround::DrawShapes(DrawList& list, Color tint) {
    constexpr int SPOKES = 48, RINGS = 9;
    // The colour stops changing past `reach` above and below, which a triangle can only follow along its edges, so the
    // rings crowd together where tall windows show that line. The last ring lies beyond the corners of any window.
    const float distances[RINGS] = {radius,       reach,        1.05f * reach, 1.15f * reach, 1.3f * reach,
                                    1.5f * reach, 1.8f * reach, 2.4f * reach,  10 * reach};
    std::array<Vertex, SPOKES * RINGS> vertices;
    std::vector<int> triangles;
    triangles.reserve(6 * vertices.size());
    for (int spoke = 0; spoke < SPOKES; ++spoke) {
        const float angle = 2 * std::numbers::pi_v<float> * float(spoke) / SPOKES;
        const Vec2 outward(std::cos(angle), std::sin(angle));
        for (int ring = 0; ring < RINGS; ++ring) {
            const int here = spoke * RINGS + ring, beside = (spoke + 1) % SPOKES * RINGS + ring;
            const Vec2 at = outward * distances[ring];
            vertices[size_t(here)] = {at, {}, Lerp(bottomColor, topColor, Clamp01((at.y / reach + 1) / 2)) * tint};
            if (ring > 0) triangles.insert(triangles.end(), {here - 1, here, beside, here - 1, beside, beside - 1});
        }
    }
    list.AddMesh(vertices, triangles);
}
