#pragma once

#include <string>

#include "game/shop/buy/ServerReply.h"

/// Brings what the store sold to the game server. The store keeps a purchase, across launches too, until the server
/// has acknowledged it, so a report that fails loses nothing.
namespace StorePurchases {

/// Reports the kept purchases of one product, up to the first that fails, and answers the last reply. With none kept,
/// that is a success without a body.
Engine::Async<ServerReply> Report(std::string storeProductId);

/// Quietly reports whatever earlier failures and launches left behind. The player must be signed in. With nothing
/// left, it ends without waiting.
Engine::Routine ResendAll();

} // namespace StorePurchases
