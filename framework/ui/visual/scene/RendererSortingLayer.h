#pragma once

#include <string>
#include <vector>

#include "platform/render/components/Renderer.h"

namespace Tavrin {

/// Puts renderers in a sorting layer, by its name, before their first frame.
class RendererSortingLayer : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Renderer> target;
    std::vector<Engine::Ref<Engine::Renderer>> targets;
    std::string sortingLayer;
    int sortingOrderInLayer = 0;

protected:
    void OnFirstFrame() override;
};

} // namespace Tavrin
