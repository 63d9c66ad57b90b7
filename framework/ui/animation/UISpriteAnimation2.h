#pragma once

#include "platform/assets/ActionList.h"
#include "platform/widgets/visuals/ImageAnimation.h"

namespace Tavrin {

/// The toolkit's image animation, with a notice at the end of every pass.
class UISpriteAnimation2 : public Engine::ImageAnimation {
public:
    void Describe(Engine::Fields& fields) override {
        ImageAnimation::Describe(fields);
        ENGINE_FIELDS(fields, onComplete);
    }

    /// Runs at the end of every pass.
    Engine::ActionList onComplete;

    void ClearEventHandles() { onComplete.Clear(); }

protected:
    void OnFrame() override;
};

} // namespace Tavrin
