#pragma once

#include "game/model/GameData.h"
#include "game/screens/common/PanelBase.h"
#include "game/shop/collections/grids/DecoList.h"
#include "game/shop/collections/grids/PrizeList.h"
#include "platform/widgets/controls/Button.h"

/// A dialog that is one grid of what the device already knows.
template <class List>
class PanelCollection : public PanelBase {
public:
    void Describe(Engine::Fields& fields) override {
        PanelBase::Describe(fields);
        ENGINE_FIELDS(fields, btnClose, scrollView);
    }

private:
    /// Before the opening rather than after it, so that the card does not pop in empty.
    void OnBeforeOpenning() override {
        btnClose->onClick.Add({this, [this] { Close(); }});
        scrollView->PlaceAbove(panelDepth());
        scrollView->Init();
    }

    Engine::Ref<Engine::Button> btnClose;
    Engine::Ref<List> scrollView;
};

/// "deco": the decorations, among which the player chooses one to wear.
class PanelDeco : public PanelCollection<DecoList> {
private:
    void OnBeforeClosing() override { GameData::instance().ClearNewDecos(); }
};

/// "endless": the prizes of the endless mode, and the scores that earn them.
class PanelEndless : public PanelCollection<PrizeList> {};
