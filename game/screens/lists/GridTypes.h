#pragma once

/// Makes the grids' row known to templates.
void RegisterGridTypes();
