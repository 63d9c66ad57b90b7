#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace Engine {

class Label;
class ProgressBar;

/// Something that a stand-in shows. Like the real service's own screens it lies above the whole game, on a widget root
/// of its own, and outlasts scene changes. Its buttons name the actions "Accept" and "Dismiss".
class StandInFace : public Component {
public:
    /// Opens the template "StandIns/<name>". `onClosed` hears once whether it was accepted, unless the object is
    /// destroyed from outside.
    static SceneObject& Open(const std::string& name, Delegate<void(bool accepted)> onClosed = nullptr);

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void OnFrame() override;
    void CatchBackKey();
    void Close(bool accepted);

    /// A modal face takes the back key, which dismisses it.
    bool modal = true;
    /// Real seconds after which it accepts itself; 0 for never.
    float duration = 0;
    Ref<ProgressBar> barElapsed;
    Ref<Label> lblSecondsLeft;

    float elapsed = 0;
    Delegate<void(bool)> onClosed;
};

} // namespace Engine
