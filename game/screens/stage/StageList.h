#pragma once

#include "game/screens/lists/GridList.h"

/// The grid of all stages, which opens on the picked one.
class StageList : public GridList {
public:
    void Init();
};
