#pragma once

#include "platform/widgets/layout/Grid.h"

namespace Tavrin {

/// Lays out the grid on its object at once and again at the end of the frame, when destroyed children are gone.
class UIGridReposition : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override {
        fields.AddAction("Reposition", Engine::Action(this, &UIGridReposition::Reposition));
    }
    /// Offered to callback lists.
    void Reposition() { StartRoutine(LayOutTwice()); }

protected:
    void OnCreate() override { widGrid = object().GetComponent<Engine::Grid>(); }
    void OnFirstFrame() override { Reposition(); }

private:
    Engine::Routine LayOutTwice() {
        widGrid->Reposition();
        co_await Engine::EndOfFrame();
        widGrid->Reposition();
        SetEnabled(false);
    }

    Engine::Ref<Engine::Grid> widGrid;
};

} // namespace Tavrin
