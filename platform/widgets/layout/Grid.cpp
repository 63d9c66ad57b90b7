/*
 * Gives each active child a cell by its order and either springs it there or sets it at once. The
 * layout pass compares the active children with the list kept from the last arrangement and
 * rebuilds only if they differ, so a change of cell size or pivot alone needs a call to
 * `Reposition`.
 */
#include "platform/widgets/layout/Grid.h"

#include "platform/widgets/layout/Spring.h"
#include "platform/widgets/tweeners/ValueTweeners.h"

namespace Engine {
namespace {

constexpr float GRID_SPRING_STRENGTH = 15;

std::vector<SceneObject*> ActiveChildren(const SceneObject& parent) {
    std::vector<SceneObject*> children = parent.children();
    std::erase_if(children, [](const SceneObject* child) { return !child->activeSelf(); });
    return children;
}

} // namespace

void Grid::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, arrangement, maxPerLine, cellSize, pivot, smooth, fadeIn);
}

void Grid::OnLayout() {
    if (enabled() && !std::ranges::equal(arranged, ActiveChildren(object()), {}, &Ref<SceneObject>::get)) Reposition();
}

void Grid::Reposition() {
    const std::vector<SceneObject*> children = ActiveChildren(object());
    arranged.assign(children.begin(), children.end());
    ResetPosition(children);
}

void Grid::ResetPosition(const std::vector<SceneObject*>& children) {
    if (children.empty()) return;
    const int count = int(children.size());
    // Caps the line at the number of children, so that the origin is worked out from cells in use.
    const int perLine = maxPerLine > 0 ? std::min(maxPerLine, count) : count;
    const auto cell = [&](int inLine, int line) {
        return cellSize * (arrangement == Direction::Horizontal ? Vec2(inLine, -line) : Vec2(line, -inLine));
    };
    const Vec2 share = PivotOffset(pivot);
    // Three children, two to a line, with cells of 200 span (200, -200). A share of half each way
    // makes the origin (100, -100), and the first child lands at (-100, 100).
    const Vec2 origin = cell(perLine - 1, (count - 1) / perLine) * Vec2(share.x, 1 - share.y);

    for (int i = 0; i < count; ++i) {
        SceneObject& child = *children[i];
        // Depth stays as it was, since the grid decides only x and y.
        const Vec3 place(cell(i % perLine, i / perLine) - origin, child.localPosition().z);
        if (smooth && child.activeInHierarchy() && !(fadeIn && IsAboutToFadeIn(child)))
            Spring::Begin(child, place, GRID_SPRING_STRENGTH);
        else
            child.SetLocalPosition(place);
    }
}

bool Grid::IsAboutToFadeIn(const SceneObject& child) {
    const auto* fade = child.GetComponent<AlphaTweener>();
    return fade && fade->enabled() && fade->progress() == 0 && fade->from == 0 && fade->to == 1;
}

} // namespace Engine
