/*
 * Keeps a fixed set of children on consecutive rows around the middle of the view. Sorting stores
 * the children and reports them from row 0; after that, each move of the scroll view and each
 * layout runs `Wrap`, which puts children on new rows and reports them. Rows grow from the start
 * of the list, while reported indices are negated in a vertical one.
 */
#include "platform/widgets/layout/WrapContent.h"

namespace Engine {

void WrapContent::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, itemSize, minIndex, maxIndex);
}

ScrollView* WrapContent::scrollView() const {
    return object().parent() ? object().parent()->GetComponent<ScrollView>() : nullptr;
}

void WrapContent::OnFirstFrame() {
    fresh = false;
    ScrollView* view = scrollView();
    if (!view) throw std::logic_error(object().path() + " must lie directly under a ScrollView");
    view->onMoved.Add({this, &WrapContent::Wrap});
    SortByPosition();
}

void WrapContent::OnLayout() {
    AlignWithView();
    Wrap();
}

void WrapContent::AlignWithView() {
    const ScrollView* view = scrollView();
    if (!view) return;
    const Rect start = view->panel().rect();
    const float half = float(itemSize) / 2;
    // Index 0 is centred half an item in from the start: with items of 100 and a top edge at 300,
    // it lies at 250.
    const Vec2 place =
        view->isVertical() ? Vec2(start.center().x, start.max().y - half) : Vec2(start.x + half, start.center().y);
    if (place != Vec2(object().localPosition())) object().SetLocalPosition2D(place);
}

void WrapContent::SortByName() {
    std::vector<SceneObject*> children = object().children();
    std::ranges::stable_sort(children, {}, &SceneObject::name);
    Arrange(std::move(children));
}

void WrapContent::SortByPosition() {
    const bool vertical = !scrollView() || scrollView()->isVertical();
    std::vector<SceneObject*> children = object().children();
    std::ranges::stable_sort(children, {}, [vertical](const SceneObject* child) {
        return vertical ? -child->localPosition().y : child->localPosition().x;
    });
    Arrange(std::move(children));
}

void WrapContent::Arrange(std::vector<SceneObject*> sorted) {
    items.assign(sorted.begin(), sorted.end());
    if (!scrollView()) return;
    AlignWithView();
    // Reports from row 0 even if the view is scrolled; the next `Wrap` moves the children to where
    // the view is.
    for (int place = 0; place < int(items.size()); ++place) Put(place, place);
}

void WrapContent::Put(int place, int row) {
    // A child that has been destroyed leaves an empty reference, and its place stays reserved.
    if (!items[place]) return;
    const bool vertical = scrollView()->isVertical();
    const int index = vertical ? -row : row;
    const float distance = float(index) * float(itemSize);
    items[place]->SetLocalPosition(vertical ? Vec3(0, distance, 0) : Vec3(distance, 0, 0));
    // A child on a row outside the limits is still moved there, but not reported, as happens when
    // there are more children than rows.
    if (minIndex == maxIndex || (index >= minIndex && index <= maxIndex)) onPlaceItem(*items[place], place, index);
}

void WrapContent::Wrap() {
    const ScrollView* view = scrollView();
    const int count = int(items.size());
    if (!view || count < 2 || itemSize <= 0 || !enabled()) return;

    // Rows count up from the start of the list, whichever way it runs.
    const int axis = AxisOf(view->movement);
    // The sign turns downward positions into rising rows.
    const float rowsPerUnit = (view->isVertical() ? -1.f : 1.f) / float(itemSize);
    const float middle = (view->panel().viewRect().center()[axis] - object().localPosition()[axis]) * rowsPerUnit;
    // Centres the block of rows: with 5 children and the middle at row 10.2, it starts at row 8
    // and ends at 12.
    int firstRow = RoundToInt(middle - float(count - 1) / 2);
    if (minIndex != maxIndex) {
        // A vertical list negates its indices, so the two limits swap: -19 to 0 becomes rows 0 to
        // 19.
        const auto [least, most] = view->isVertical() ? std::pair(-maxIndex, -minIndex) : std::pair(minIndex, maxIndex);
        // Five children and a last row of 19 let the block start at 15 at most. With too few rows
        // the lower limit wins, so the list still begins at its first row.
        firstRow = std::max(std::min(firstRow, most - count + 1), least);
    }

    // `onPlaceItem` may sort the children anew, so the size is checked again before each place is
    // used.
    for (int place = 0; place < count && count == int(items.size()); ++place) {
        // Finds the row in the block that equals the place modulo the count, so a child keeps its
        // row until it leaves the block. With 5 children and a first row of 8, place 3 gets row 8
        // and place 0 gets row 10. Adding the count keeps the remainder from being negative.
        const int row = firstRow + ((place - firstRow) % count + count) % count;
        if (items[place] && RoundToInt(items[place]->localPosition()[axis] * rowsPerUnit) != row) Put(place, row);
    }
}

std::optional<Rect> WrapContent::extent() const {
    const ScrollView* view = scrollView();
    if (!view || minIndex == maxIndex) return std::nullopt;
    const int axis = AxisOf(view->movement);
    Vec2 least = view->panel().rect().min(), most = view->panel().rect().max();
    // Positions mark item middles, so half an item is added at both ends: indices -19 to 0 at 100
    // units span 2000.
    least[axis] = object().localPosition()[axis] + (float(minIndex) - 0.5f) * float(itemSize);
    most[axis] = object().localPosition()[axis] + (float(maxIndex) + 0.5f) * float(itemSize);
    return Rect::FromCorners(least, most);
}

} // namespace Engine
