#pragma once

#include "game/screens/common/PanelBase.h"

/// Tells the player what became of saved data that was damaged or lost, and what to do now. Its advice may name the
/// data folder, as {0}, since that is where a player would put a file back.
class PanelDataNotice : public PanelBase {
protected:
    void OnAwake() override;
};
