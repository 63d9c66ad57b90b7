#pragma once

#include "framework/ui/binding/BindSwitches.h"

namespace Engine {
class PositionTweener;
}

/// A bound switch that depends on the store too: when the store is late, it hears its value again once that answers.
class StoreSwitch : public Tavrin::BindObjectToggle {
protected:
    void OnAwake() override;

private:
    Engine::Routine HearAgainWithStore();
};

/// Slides in while its value is true and the store can be used.
class ButtonNoAds : public StoreSwitch {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnAwake() override;
    void Apply(bool on) override;

    /// By default the one on the same object.
    Engine::Ref<Engine::PositionTweener> uiTween;
};

/// Shows the objects that belong to the store or, `reversed`, hides those that stand in for them.
class ToggleActive_IAP : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnCreate() override;

    Engine::Ref<Engine::SceneObject> target;
    std::vector<Engine::Ref<Engine::SceneObject>> targets;
    bool reversed = false;
};
