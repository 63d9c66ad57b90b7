#pragma once

#include <vector>

#include "platform/widgets/layout/ScrollView.h"

namespace Engine {

/// Lets a few children stand for a long list: a child that scrolls out of sight moves to the other end and is reported
/// with its new index. It sits directly under a scroll view, and keeps index 0 at the start of the unscrolled view.
///
/// A child's index is its position along the axis over `itemSize`: a vertical list counts 0, -1, -2 downward.
class WrapContent : public Component, public LayoutHandler {
public:
    void Describe(Fields& fields) override;
    void OnLayout() override;

    int itemSize = 100;
    /// Equal bounds mean no limit.
    int minIndex = 0, maxIndex = 0;
    /// Gets the child, its place among the sorted children, and its index.
    Delegate<void(SceneObject&, int place, int index)> onPlaceItem;

    /// These order the children, lay them out from index 0 and report each.
    void SortByName();
    void SortByPosition();
    /// Moves the children that are too far from the view. It runs whenever the view moves.
    virtual void Wrap();

    /// All the rows, in the scroll view's space. Nothing when there is no limit.
    std::optional<Rect> extent() const;

protected:
    void OnFirstFrame() override;

    ScrollView* scrollView() const;
    /// True until the first frame.
    bool fresh = true;

private:
    void Arrange(std::vector<SceneObject*> sorted);
    void AlignWithView();
    /// Moves a child to a row, counted from the start of the list, and reports it.
    void Put(int place, int row);

    std::vector<Ref<SceneObject>> items;
};

} // namespace Engine
