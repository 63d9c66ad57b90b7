#pragma once

#include <string>

#include "game/shop/buy/ServerReply.h"

/// Brings what the store sold to the game server. The store keeps a purchase, across launches too, until the server
/// has acknowledged it, so a report that fails loses nothing.
namespace StorePurchases {

/// Reports the latest purchase of that product that is still kept. Without one, the reply is a refusal.
ServerReply Report(const std::string& storeProductId);

/// Quietly reports whatever earlier failures and launches left behind. The player must be signed in. With nothing
/// left, it ends without waiting.
Engine::Routine ResendAll();

} // namespace StorePurchases
