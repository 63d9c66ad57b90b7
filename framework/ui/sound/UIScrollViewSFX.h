#pragma once

#include <vector>

#include "framework/ui/sound/SoundPlayBase.h"

namespace Tavrin {

/// Ticks whenever another item of a list arrives at a pivot. Wavering between two neighbours ticks only once.
class UIScrollViewSFX : public SoundPlayBase {
public:
    using Item = Engine::Ref<Engine::SceneObject>;

    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::SceneObject> pivot;
    /// How near an item must be, in world units. An axis with 0 is not looked at.
    float rangeH = 0.1f;
    float rangeV = 0.3f;

    /// Ticks for `item`, and watches the list from now on.
    void Init(std::vector<Item> items, Item item);

protected:
    void OnCreate() override;

private:
    Engine::Routine Watch();
    Item FindItemAtPivot() const;

    std::vector<Item> itemList;
    Item prevItem, currItem;
    bool checkH = false;
    bool checkV = false;
    Engine::RoutineHandle update;
};

} // namespace Tavrin
