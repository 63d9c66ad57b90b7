#pragma once

/// Lets templates use the buy buttons, the currency shops, and the ad and reward dialogs.
void RegisterPurchaseTypes();
