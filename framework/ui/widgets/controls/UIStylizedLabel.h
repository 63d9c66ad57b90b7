#pragma once

#include "platform/widgets/visuals/Label.h"

namespace Tavrin {

/// A label that marks the place where a `UILabelStyle` could be applied. It behaves as any other.
class UIStylizedLabel : public Engine::Label {
public:
    void CheckStyle() {}
};

} // namespace Tavrin
