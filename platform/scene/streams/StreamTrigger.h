#pragma once

#include "platform/scene/Component.h"

namespace Engine {

/// A component that feeds streams, which end with it.
class StreamTrigger : public Component {
protected:
    virtual void RaiseOnCompletedOnDestroy() = 0;
    void OnDestroy() override { RaiseOnCompletedOnDestroy(); }
};

} // namespace Engine
