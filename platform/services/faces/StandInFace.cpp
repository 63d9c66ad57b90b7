/*
 * Opens a face from a template and reports its answer through a delegate. The buttons, the back
 * key and the timer all end in Close, which destroys the object and passes the answer on.
 */
#include "platform/services/faces/StandInFace.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/Templates.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Input.h"
#include "platform/scene/Time.h"
#include "platform/widgets/controls/ProgressBar.h"
#include "platform/widgets/visuals/Label.h"

namespace Engine {

SceneObject& StandInFace::Open(const std::string& name, Delegate<void(bool)> onClosed) {
    SceneObject& face = Templates::Instantiate("StandIns/" + name);
    face.KeepAcrossScenes();
    face.GetComponent<StandInFace>()->onClosed = std::move(onClosed);
    return face;
}

void StandInFace::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, modal, duration, barElapsed, lblSecondsLeft);
    fields.AddAction("Accept", Action(this, [this] { Close(true); }));
    fields.AddAction("Dismiss", Action(this, [this] { Close(false); }));
}

void StandInFace::OnCreate() {
    if (modal) FrameLoop::On(FrameLoop::Phase::Input).Add({this, &StandInFace::CatchBackKey});
}

void StandInFace::OnFrame() {
    if (duration <= 0) return;
    // Capped, so that a long stall does not move the countdown by its full length.
    elapsed += std::min(Time::unscaledDelta(), Time::LONGEST_FRAME);
    if (elapsed >= duration) return Close(true);
    if (barElapsed) barElapsed->SetValue(elapsed / duration);
    // Rounds up: 3.8 seconds left read as 4. The label never gets to 0, because the face closes
    // first.
    if (lblSecondsLeft) lblSecondsLeft->SetText(std::to_string(int(std::ceil(duration - elapsed))));
}

void StandInFace::CatchBackKey() {
    if (Input::TakeBack()) Close(false);
}

void StandInFace::Close(bool accepted) {
    object().Destroy();
    // Emptied before the call, so that a callback leading back here is not heard twice.
    std::exchange(onClosed, nullptr)(accepted);
}

} // namespace Engine
