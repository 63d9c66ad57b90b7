#pragma once

#include "platform/assets/Fields.h"
#include "platform/base/Enum.h"

namespace Tavrin {

enum class PanelBackdropType { None, Transparent, Gray, Black };
ENGINE_ENUM(PanelBackdropType, None, Transparent, Gray, Black)

/// How one panel behaves on the stack, as its template says.
struct UIPanelControllerConfig {
    void Describe(Engine::Fields& fields) {
        ENGINE_FIELDS(fields, isWholePopup, fixChildPanelDepth, hidePreviousPanels, alwaysShow, backdropType,
                      fixBackdropSize, manuallyStart, deactivateOnStart, reuseable, disableBlockerPanel);
    }

    /// A note for authors, like `reuseable`: nothing reads it.
    bool isWholePopup = true;
    /// Toolkit panels inside this one keep their distance in depth from it.
    bool fixChildPanelDepth = false;
    /// While this panel is the top, those below it are hidden.
    bool hidePreviousPanels = false;
    /// No panel above hides this one.
    bool alwaysShow = false;
    PanelBackdropType backdropType = PanelBackdropType::None;
    /// The backdrop takes the size of its hit area.
    bool fixBackdropSize = false;
    /// The panel waits for its own code to call `Open`.
    bool manuallyStart = false;
    /// The children stay inactive and transparent until the opening begins.
    bool deactivateOnStart = false;
    bool reuseable = false;
    /// Pushing and opening the panel leave the touch blocker alone.
    bool disableBlockerPanel = false;
};

} // namespace Tavrin
