#pragma once

/// Lets templates name the dialogs and widgets that many screens share.
void RegisterCommonScreenTypes();
