#pragma once

/// Lets templates name the splash, the title and their dialogs.
void RegisterTitleTypes();
