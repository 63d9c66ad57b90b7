#pragma once

#include <vector>

#include "platform/widgets/Widget.h"

namespace Engine {
class Renderer;
}

namespace Tavrin {

/// Keeps the renderers that were below it at its start drawn in front of a widget's panel, or behind it.
class RenderQueueModifier : public Engine::Component {
public:
    enum class RenderType { Front, Back };

    void Describe(Engine::Fields& fields) override;
    void SetTarget(const Engine::Ref<Engine::Widget>& widget) { target = widget; }

    Engine::Ref<Engine::Widget> target;
    RenderType type = RenderType::Front;
    /// In panels: at 0 the renderers are in front of the target's panel and behind the next.
    int queueOffset = 1000;

protected:
    void OnFirstFrame() override;

private:
    void OnPhysicsStep() override;

    std::vector<Engine::Ref<Engine::Renderer>> renderers;
    int lastQueue = 0;
};
ENGINE_ENUM(RenderQueueModifier::RenderType, Front, Back)

} // namespace Tavrin
