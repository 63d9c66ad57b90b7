#pragma once

/// Makes the game's settings types and catalog pictures known to authored files.
void RegisterModelTypes();
