#pragma once

#include <string>
#include <vector>

#include "framework/runtime/tasks/Task.h"
#include "framework/ui/lists/ScrollViewItemBase.h"
#include "framework/ui/lists/UIWrapContentExtend.h"

namespace Engine {
class Button;
class CenterOnChild;
class ScrollBar;
} // namespace Engine

namespace Tavrin {

/// Shows any number of rows through a pool of as many as fit, plus four. It can focus and centre rows, keep a scroll
/// bar and page buttons in step, and scale or shift rows by where they are.
///
/// Its bodies are split by subject over the ScrollViewList*.cpp files. The panel, scroll view and wrap content that a
/// template does not name are looked for from its own object down. Callback lists can call its public operations by
/// name: those that take a number or a flag take it as the argument, as in "CenterOn:3", "Move:-120",
/// "CenterOnNext:false" (only to a pooled row) or "UpdateScrollBar:true" (directly).
class ScrollViewListBase : public Engine::Component {
public:
    using DataPtr = ScrollViewItemBase::DataPtr;
    using DataList = std::vector<DataPtr>;
    enum class InitialFocusType { UseUICenterOnChild, DirectMove };

    struct Config {
        /// The reference, or else the template at the path.
        Engine::Ref<Engine::SceneObject> itemTemplate() const;

        std::string itemTemplatePath;
        Engine::Ref<Engine::SceneObject> itemTemplateRef;
        InitialFocusType initialFocusType = InitialFocusType::UseUICenterOnChild;
        /// The row to start on.
        int dataIndex = 0;
    };

    void Describe(Engine::Fields& fields) override;

    /// Builds the pool as soon as the wrap content has started, and then sets `started`. Without rows it builds
    /// nothing.
    void Init(DataList rows, Config config);
    void SetDepth(int depth);

    // The rows. `GetData` and `RemoveData` throw `std::out_of_range` for an unknown id; the indexes are -1 for one.
    void SetDataList(DataList rows, bool resetPos = false);
    void RemoveData(int dataId);
    /// Redraws the pooled row that shows the data's id, if there is one.
    void UpdateData(const DataPtr& data, bool focus = true);
    void UpdateAllItem();
    void UpdateVisibleItems() { UpdateAllItem(); }
    DataPtr GetData(int dataId) const { return itemDataList.at(GetDataIndex(dataId)); }
    int GetDataIndex(int dataId) const;

    // The pool.
    void CreateItems();
    void ClearItems() { ShrinkPool(0); }
    /// All of the pool, in sight or not.
    const std::vector<Engine::Ref<ScrollViewItemBase>>& GetVisibleItems() const { return itemList; }
    int GetItemIndex(int dataId) const;
    int GetVisibleItemCount() const;
    int GetMaxItemNum() const { return GetVisibleItemCount() + 4; }

    // Focus.
    void FocusItem(int dataIndex, bool isDirect = true);
    /// Acts only on a row that is pooled.
    void CenterOn(int dataId);
    /// Jumps to the row first, wherever it is.
    void CenterOnDirectly(int dataId);
    void CenterOnPrev(bool smooth = true) { CenterOnIndex(focusedDataIndex - 1, smooth); }
    void CenterOnNext(bool smooth = true) { CenterOnIndex(focusedDataIndex + 1, smooth); }
    DataPtr GetFocusedItemData();
    /// Makes the first row that is wholly in sight the focused one.
    void CheckFocusedItemIndex();
    ScrollViewItemBase* GetFirstItemOfShownPerfectly() const;
    DataPtr GetFirstItemDataOfShownPerfectly() const;
    bool IsItemShownPerfectly(int dataId) const;

    // Geometry, in the wrap content's space.
    virtual int GetItemSize() const { return wrapContent->itemSize; }
    virtual float GetItemHalfSize() const { return float(GetItemSize()) * 0.5f; }
    bool IsVertical() const { return scrollView->isVertical(); }
    float GetClipAreaSize() const { return uiPanel->size[axis()]; }
    Engine::Vec3 GetClipAreaBL() const { return {clipArea().min(), 0}; }
    Engine::Vec3 GetClipAreaTR() const { return {clipArea().max(), 0}; }
    float GetClipAreaL() const { return GetClipAreaBL().x; }
    float GetClipAreaR() const { return GetClipAreaTR().x; }
    float GetClipAreaT() const { return GetClipAreaTR().y; }
    float GetClipAreaB() const { return GetClipAreaBL().y; }
    bool IsAllItemInClipArea() const { return scrollRange() <= 0; }
    /// Where the row would be if the pool's first row were the list's first.
    Engine::Vec3 GetItemVirtualLocalPos(int dataId) const;
    /// The point of the view at the scroll view's content pivot.
    Engine::Vec3 GetCenterLocalPos() const;
    /// Whether the last row has reached the edge at which the view starts.
    bool IsLastItemOutsideMin() const;

    // Scrolling, at once.
    void Move(float amount);
    void Move(Engine::Vec3 targetPos);
    void ResetPosition();
    /// Brings the last row, if it is pooled, to the edge at which the view ends.
    void AttachToMax();
    /// Unless `directly`, the bar goes a fifth of the way.
    void UpdateScrollBar(bool directly = false);
    void OnClick_ScrollUp();
    void OnClick_ScrollDn();

    // The row effects.
    void StartAnimation();
    void StartScaleAnimation();
    void StopScaleAnimation();
    void StartDistanceAnimation();
    void StopDistanceAnimation();

    Engine::Ref<Engine::Panel> uiPanel;
    Engine::Ref<Engine::ScrollView> scrollView;
    Engine::Ref<UIWrapContentExtend> wrapContent;
    Engine::Ref<Engine::ScrollBar> scrollbar;
    /// They turn the pages of a vertical list.
    Engine::Ref<Engine::Button> btnScrollUp, btnScrollDn;
    /// Entries to a row, for subclasses that lay several side by side.
    int columns = 1;
    /// Runs `CheckFocusedItemIndex` after each drag and each stop.
    bool useFocusIndexUpdater = false;
    bool started = false;

    /// Shifts the children of each row by its distance from the centre mark, fully at the other mark's.
    bool itemDistanceAct = false;
    Engine::Ref<Engine::SceneObject> maxDistanceMark, centerMark;
    /// Scales rows by `scaleFactor`, and those within `distLimit` of the world's origin up to `1 + scaleMax` times
    /// that.
    bool itemScaleAct = false;
    float distLimit = 1, scaleMax = 1, scaleFactor = 1;

    Engine::ActionList onDragStarted, onDragFinished, onMoveFinished;
    /// Runs in every frame of a glide.
    Engine::ActionList onMoveStarted;
    /// Gets the row on which a centring will end.
    Engine::CallbackList<const DataPtr&> onMoveWillFinished;

protected:
    void OnCreate() override { FindParts(); }
    void OnEnable() override { StartAnimation(); }
    void OnDisable() override;

    virtual void OnBeforeCreatingItems() { ClearItems(); }
    virtual void OnFocusItem(ScrollViewItemBase&) {}

    Config config;
    DataList itemDataList;
    std::vector<Engine::Ref<ScrollViewItemBase>> itemList;
    int focusedDataIndex = -1;

private:
    void FindParts();
    int axis() const { return IsVertical() ? 1 : 0; }
    int rowCount() const { return int(itemDataList.size()); }
    /// 1 when going further down the list moves the scroll view up its axis, else -1.
    float forward() const { return IsVertical() ? 1 : -1; }
    /// How much longer all the rows are than the view.
    float scrollRange() const { return float(rowCount()) * float(GetItemSize()) - GetClipAreaSize(); }
    Engine::Rect clipArea() const;
    /// The scroll view's position at the start of the list.
    Engine::Vec3 originScrollViewLocalPos() const;
    ScrollViewItemBase* ItemShowing(int dataId) const;
    ScrollViewItemBase* lastItem() const;

    Engine::Routine SetUp();
    void ShrinkPool(size_t size);
    void OnUpdateListItem(Engine::SceneObject& item, int realIndex, int dataIndex);
    /// Runs `moves` without drawing the rows that pass, then draws the pool once.
    void DrawAfter(const std::function<void()>& moves);

    void InitFocusDirect(int dataIndex);
    void InitFocusCenterOn(int dataIndex);
    void CenterOnIndex(int dataIndex, bool smooth);
    void FocusFirstPooled();
    void OnFocusItemObject(Engine::SceneObject& item);

    void OnScrollViewDragStarted() { onDragStarted.Invoke(); }
    void OnScrollViewDragFinished();
    void OnScrollViewMoveStarted() { onMoveStarted.Invoke(); }
    void OnScrollViewMoveFinished();

    void InitScrollBar();
    void OnScrollBarChanged();
    void OnScrollBarPressed(bool isPressed);
    void OnScrollBarDragged(Engine::Vec2) { OnScrollBarChanged(); }
    void OnSpringPanelFinished_SB() { scrollView->RestrictWithinBounds(false); }
    void OnDragStarted_SB();
    void OnDragFinished_SB() { taskUpdateScrollBar.Stop(); }
    void OnMomentumMove_SB() { UpdateScrollBar(false); }
    void OnStoppedMoving_SB() { taskUpdateScrollBar.Stop(); }
    Engine::Routine FollowDrag();
    /// How far the top of each pooled row lies above the top of the view, in rising order.
    std::vector<float> RowTops() const;
    void TurnPage(float amount);

    Engine::Routine AnimateScale();
    Engine::Routine AnimateDistance();

    bool ignoreSetData = false;
    Task setUpTask;
    Engine::Ref<Engine::CenterOnChild> uiCenterOnChild;
    Engine::RoutineHandle taskUpdateScrollBar, doScaleAnimation, doDistanceAnimation;
};
ENGINE_ENUM(ScrollViewListBase::InitialFocusType, UseUICenterOnChild, DirectMove)

} // namespace Tavrin
