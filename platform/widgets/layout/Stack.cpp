/*
 * Gathers the active areas that are free along the line, measures them with their spacing, then
 * places them edge by edge from the lower end of the axis. The object's own size has to be settled
 * before its rectangle is read, and a label squeezed before the starting edge is computed, because
 * both change the alignment.
 */
#include "platform/widgets/layout/Stack.h"

#include "platform/widgets/visuals/Label.h"

namespace Engine {
namespace {

/// Answers by how much the row has become longer.
float SqueezeFirstLabel(const std::vector<Area*>& row, float spare) {
    for (Area* area : row) {
        const float before = area->size.x;
        // Whole units, so that rounding cannot make the label fit its text anew in every frame.
        if (auto* label = dynamic_cast<Label*>(area); label && label->SqueezeInto(std::round(before + spare)))
            return area->size.x - before;
    }
    return 0;
}

} // namespace

void Stack::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, direction, spacing, padding, align, fit);
}

void Stack::OnLayout() {
    if (!enabled()) return;
    const int along = AxisOf(direction), across = 1 - along;
    std::vector<Area*> line;
    float length = 0;
    for (SceneObject* child : object().children())
        if (Area* area = child->activeSelf() ? child->GetComponent<Area>() : nullptr;
            area && !area->anchors().Holds(along)) {
            // Spacing goes between neighbours only, so the first area adds none.
            length += area->size[along] + (line.empty() ? 0 : spacing);
            line.push_back(area);
        }
    // Edges advance upward, so the order is reversed to put the first child on top.
    if (direction == Direction::Vertical) std::ranges::reverse(line);

    // Regroups the padding by axis: left and bottom come before the content, right and top after
    // it.
    const Vec2 before(padding.x, padding.w), after(padding.z, padding.y);
    Area* own = object().GetComponent<Area>();
    if (own && fit) own->size[along] = length + before[along] + after[along];
    const Rect outer = own ? own->rect() : Rect();
    const Rect inner = Rect::FromCorners(outer.min() + before, outer.max() - after);
    const auto alignedEdge = [&](int axis, float extent) {
        // With 500 units inside, an extent of 300 and a share of 0.5, the edge lies 100 in.
        return inner.min()[axis] + (inner.size()[axis] - extent) * PivotOffset(align)[axis];
    };

    // A row of 560 in a width of 500 passes -60, so a label 200 wide is asked to fit 140. The
    // length takes up the change that really happened, which is 0 if no label gives way.
    if (own && !fit && direction == Direction::Horizontal) length += SqueezeFirstLabel(line, inner.width - length);

    float edge = alignedEdge(along, length);
    for (Area* area : line) {
        area->PlaceEdge(along, edge);
        if (!area->anchors().Holds(across)) area->PlaceEdge(across, alignedEdge(across, area->size[across]));
        edge += area->size[along] + spacing;
    }
}

} // namespace Engine
