#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/runtime/singletons/SingletonSO.h"
#include "platform/base/Enum.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace Tavrin {

enum class ViewportOrientation { Both, Portrait, Landscape };
ENGINE_ENUM(ViewportOrientation, Both, Portrait, Landscape)

/// The part of one screen resolution that a camera should draw in.
struct ViewportRule {
    void Describe(Engine::Fields& fields);
    /// In fractions of the screen, from its lower left corner. Nothing when the rule is for another screen.
    std::optional<Engine::Rect> ViewportFor(Engine::Vec2 screen) const;

    /// For the authors alone.
    std::string name;
    float width = 0;
    float height = 0;
    /// With `Both`, the rule also holds for the screen turned on its side.
    ViewportOrientation orientation = ViewportOrientation::Both;
    /// In pixels from the top left corner, or with `isScale` already a viewport.
    Engine::Rect offset;
    bool isScale = false;
};

class ViewportConfig : public SingletonSO<ViewportConfig> {
public:
    void Describe(Engine::Fields& fields) override;

    std::vector<ViewportRule> rules;
};

/// Narrows the camera on its object, once, by the first rule of `ViewportConfig` that fits the screen.
class CameraViewport : public Engine::Component {
protected:
    void OnCreate() override;
};

} // namespace Tavrin
