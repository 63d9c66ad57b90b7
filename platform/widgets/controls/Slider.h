#pragma once

#include "platform/widgets/controls/ProgressBar.h"

namespace Engine {

/// A progress bar that follows a touch on its foreground or background.
class Slider : public ProgressBar {
protected:
    void OnCreate() override;
    /// The value for a touch at that fraction of the bar.
    virtual float ValueAt(float fraction) const { return fraction; }

private:
    void FollowTouch();
};

} // namespace Engine
