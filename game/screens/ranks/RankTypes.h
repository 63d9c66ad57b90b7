#pragma once

/// Makes the ranking and the season's result known to templates.
void RegisterRankTypes();
