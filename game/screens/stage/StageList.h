#pragma once

#include "game/screens/lists/GridList.h"

/// The grid of all stages, which opens on the picked one.
class StageList : public GridList {
public:
    void Init();

private:
    /// Shows at most one more thumbnail a frame, of those that have come into sight.
    void OnFrame() override;
};
