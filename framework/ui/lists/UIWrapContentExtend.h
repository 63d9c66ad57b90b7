#pragma once

#include "platform/widgets/layout/WrapContent.h"

namespace Tavrin {

/// The wrap content of a recycled list, which always springs back inside its bounds.
class UIWrapContentExtend : public Engine::WrapContent {
public:
    /// True until it has had its first frame.
    bool firstTime() const { return fresh; }

    void Wrap() override {
        WrapContent::Wrap();
        if (Engine::ScrollView* view = scrollView()) view->restrictWithinPanel = true;
    }
};

} // namespace Tavrin
