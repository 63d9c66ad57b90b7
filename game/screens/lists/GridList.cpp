/*
 * Cuts a flat list of ids into rows and fills recycled rows from them. `RowsOf` builds the row
 * data, `SetData` passes each id on to its cell together with a callback that redraws the whole
 * list, and `RowsThrough` finds the row to focus for an id.
 */
#include "game/screens/lists/GridList.h"

#include <algorithm>

void GridItem::Describe(Engine::Fields& fields) {
    ScrollViewItemBase::Describe(fields);
    ENGINE_FIELDS(fields, columns);
}

void GridItem::SetData(const DataPtr& value) {
    ScrollViewItemBase::SetData(value);
    const Data& row = realData();
    for (size_t i = 0; i < columns.size(); ++i) {
        // Set both ways, since a recycled row may last have been a short one.
        const bool filled = i < row.columns.size();
        columns[i]->object().SetActive(filled);
        if (filled) columns[i]->Init(row.columns[i], row.onChanged);
    }
}

GridList::DataList GridList::RowsOf(const std::vector<int>& ids) {
    DataList rows;
    for (size_t first = 0; first < ids.size(); first += columns) {
        auto row = std::make_shared<GridItem::Data>(int(rows.size()));
        // With 3 columns, 7 ids give rows of 3, 3 and 1; the `min` stops the last one at the end
        // of `ids`.
        row->columns.assign(ids.begin() + first, ids.begin() + std::min(ids.size(), first + columns));
        row->onChanged = {this, &GridList::UpdateAllItem};
        rows.push_back(std::move(row));
    }
    return rows;
}

int GridList::RowsThrough(const std::vector<int>& ids, int id) const {
    const auto found = std::ranges::find(ids, id);
    // With 3 columns, an id at index 4 is the fifth cell, so the answer is 2.
    return found == ids.end() ? 0 : RowsFor(int(found - ids.begin()) + 1);
}
