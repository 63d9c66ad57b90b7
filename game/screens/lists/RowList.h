#pragma once

#include "framework/ui/lists/ScrollViewListBase.h"

/// The recycled list of a dialog. It opens directly on one of its rows.
class RowList : public Tavrin::ScrollViewListBase {
public:
    using OnRow = Engine::Delegate<void(const DataPtr&)>;

    void Describe(Engine::Fields& fields) override;

    /// Puts the list above the dialog that holds it.
    void PlaceAbove(int panelDepth) { SetDepth(panelDepth + 2); }

    /// Both hear of each newly focused row; `onInitialize` only until the list has started.
    OnRow onInitialize, onFocus;

protected:
    RowList() = default;
    /// For lists whose templates name the row template differently.
    explicit RowList(const char* templateField) : templateField(templateField) {}

    void Start(DataList rows, int focusedIndex);

private:
    void OnFocusItem(Tavrin::ScrollViewItemBase& item) override;

    const char* templateField = "itemTemplate";
    Engine::Ref<Engine::SceneObject> itemTemplate;
    int curFocusDataId = -1;
};
