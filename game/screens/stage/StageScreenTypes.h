#pragma once

/// Makes the screens of the stage mode available to templates.
void RegisterStageScreenTypes();
