#pragma once

/// Makes the components of both modes known to templates.
void RegisterPlayTypes();
