#pragma once

#include "platform/assets/ActionList.h"
#include "platform/widgets/input/TouchHandler.h"

namespace Engine {

class Tweener;

/// On or off, flipped by a click.
class Toggle : public Component, public TouchHandler {
public:
    void Describe(Fields& fields) override;

    /// Runs after every change, and once in the first frame.
    ActionList onChange;
    /// Of the radio toggles under one parent only one is on, and a click never turns one off.
    bool radio = false;
    /// Shown only while on, and only while off.
    Ref<SceneObject> whenOn, whenOff;
    /// Played forward for on and in reverse for off.
    std::vector<Ref<Tweener>> tweeners;

    bool value() const { return on; }
    void SetValue(bool value, bool notify = true);

    void OnClick() override;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void Show(bool animated);

    bool on = false;
    bool started = false;
};

} // namespace Engine
