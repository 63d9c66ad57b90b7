#pragma once

#include "platform/base/CallbackList.h"
#include "platform/widgets/visuals/ImageAnimation.h"

namespace Tavrin {

/// The toolkit's image animation, with a notice at the end of every pass.
class UISpriteAnimation2 : public Engine::ImageAnimation {
public:
    Engine::CallbackList<> onComplete;

    void ClearEventHandles() { onComplete.Clear(); }

protected:
    void OnFrame() override;
};

} // namespace Tavrin
