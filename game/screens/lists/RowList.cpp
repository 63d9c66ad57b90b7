/*
 * Opens a recycled list directly on a chosen row and passes focus changes on to the listeners.
 * Focus is compared by data id, so repeated reports of the same row are dropped.
 */
#include "game/screens/lists/RowList.h"

void RowList::Describe(Engine::Fields& fields) {
    ScrollViewListBase::Describe(fields);
    fields.Add(templateField, itemTemplate).Required();
}

void RowList::Start(DataList rows, int focusedIndex) {
    started = false;
    Config settings;
    settings.itemTemplateRef = itemTemplate;
    settings.initialFocusType = InitialFocusType::DirectMove;
    settings.dataIndex = focusedIndex;
    Init(std::move(rows), std::move(settings));
}

void RowList::OnFocusItem(Tavrin::ScrollViewItemBase& item) {
    if (item.GetDataId() == curFocusDataId) return;
    curFocusDataId = item.GetDataId();
    // While the list is starting, a row reaches both delegates, `onInitialize` first.
    if (!started) onInitialize(item.data);
    onFocus(item.data);
}
