#pragma once

#include <vector>

#include "game/screens/lists/RowList.h"

/// One cell of a grid. It is recycled, so `Init` must draw everything that differs from one id to another.
class GridCell : public Engine::Component {
public:
    /// `onChanged` has every cell drawn again, for one that has changed what the others show.
    virtual void Init(int id, Engine::Action onChanged) = 0;
};

/// One row of a grid. Cells for which it has no id are hidden.
class GridItem : public Tavrin::ScrollViewItemBase {
public:
    struct Data : DataBase {
        using DataBase::DataBase;
        std::vector<int> columns;
        Engine::Action onChanged;
    };

    void Describe(Engine::Fields& fields) override;
    void SetData(const DataPtr& value) override;

protected:
    const Data& realData() const { return static_cast<const Data&>(*data); }

private:
    std::vector<Engine::Ref<GridCell>> columns;
};

/// A list of `GridItem` rows, which shows ids `columns` to a row: stages, snakes, decorations or prizes.
class GridList : public RowList {
protected:
    using RowList::RowList;

    DataList RowsOf(const std::vector<int>& ids);
    /// A row without cells, to follow `rows`.
    static DataPtr EmptyRowAfter(const DataList& rows) { return std::make_shared<GridItem::Data>(int(rows.size())); }
    /// How many rows that many cells take. Focusing this index brings the last of those cells into sight.
    int RowsFor(int cells) const { return (cells + columns - 1) / columns; }
    /// `RowsFor` the ids up to that one; 0 when it is not among them.
    int RowsThrough(const std::vector<int>& ids, int id) const;
};
