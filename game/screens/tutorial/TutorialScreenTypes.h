#pragma once

/// Makes the parts of the stage tutorial available to templates.
void RegisterTutorialScreenTypes();
