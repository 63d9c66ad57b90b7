#pragma once

#include <memory>
#include <vector>

#include "platform/scene/SceneObject.h"

namespace Tavrin {

class ScrollViewListBase;

/// One pooled row of a recycled list. A subclass draws whichever data it is given in `SetData`. Callback lists can
/// call "SetScale:<scale>", "SetFocus:true" (or false), "MoveVisual:<distance>", "MoveVisualToLeft:<rate>" and
/// "MoveVisualToRight:<rate>".
class ScrollViewItemBase : public Engine::Component {
public:
    /// The base of a row's data. Ids are unique within a list.
    struct DataBase {
        explicit DataBase(int id) : dataId(id) {}
        virtual ~DataBase() = default;
        int dataId;
    };
    using DataPtr = std::shared_ptr<DataBase>;

    void Describe(Engine::Fields& fields) override;
    void Init(int wrapIndex, ScrollViewListBase& scrollView);

    virtual void OnBeforeDestroy() {}
    /// An override calls this first.
    virtual void SetData(const DataPtr& value) { data = value; }
    virtual void SetScale(float scale);
    virtual Engine::SceneObject& GetScaleTarget() { return object(); }
    virtual void SetFocus(bool) {}
    /// Shifts the row's children sideways from where they were authored. It needs a `moveLimitMark`.
    virtual void MoveVisual(float distance);

    /// -1 until it has data.
    int GetDataId() const { return data ? data->dataId : -1; }
    /// Binds the row without drawing it.
    void SetBaseData(const DataPtr& value) { data = value; }
    void MoveVisualToLeft(float rate) { MoveVisual(-moveLimit * rate); }
    void MoveVisualToRight(float rate) { MoveVisual(moveLimit * rate); }

    /// Its place in the pool.
    int wrapIndex = 0;
    /// Its distance from the row's middle is how far the children may be shifted.
    Engine::Ref<Engine::SceneObject> moveLimitMark;
    float moveLimit = 0;
    DataPtr data;

protected:
    Engine::Ref<ScrollViewListBase> scrollView;

private:
    struct Child {
        Engine::Ref<Engine::SceneObject> object;
        float originX;
    };
    std::vector<Child> children;
    float curMoveX = 0;
};

} // namespace Tavrin
