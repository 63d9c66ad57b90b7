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
        fields.AddAction("ClearEventHandles", Engine::Action(this, &UISpriteAnimation2::ClearEventHandles));
    }

    /// Runs at the end of every pass.
    Engine::ActionList onComplete;

    /// Offered to callback lists.
    void ClearEventHandles() { onComplete.Clear(); }

protected:
    void OnFrame() override;
};

} // namespace Tavrin
