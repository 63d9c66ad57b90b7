#pragma once

/// Makes every component and settings type known to templates.
void RegisterComponentTypes();
