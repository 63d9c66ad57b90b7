#pragma once

#include <gtest/gtest.h>

#include "app/Program.h"
#include "tests/support/TempFolder.h"

/// The whole game, wired as a repeatable run on a fresh data folder, before any scene.
class GameTest : public testing::Test {
protected:
    TempFolder folder;
    Program program{{.dataDir = folder.path() / "data", .seed = 1}};
};
