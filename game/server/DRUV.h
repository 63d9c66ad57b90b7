#pragma once

#include <string>

#include "framework/runtime/relays/Relay.h"

/// Hands the session back to the web page that opened the game through a link.
///
/// The link's "callback" receives the session token, so it must be one of the addresses in the setting
/// `ALLOWED_CALLBACKS`: the same scheme, host, port and path, with any query.
namespace DRUV {

/// Listens for links, beginning with the one that started the program. Further calls do nothing.
void Init();
/// After each link, once its query has been read.
Tavrin::Relays::IRelayLink<>& onLinkActivated();

/// The last link and two of its query's values; each is empty when there is none.
const std::string& url();
std::string wallet();
std::string callback();

/// There are a wallet and an allowed callback, and the player is signed in.
bool canRedirect();
/// Opens the callback with the session's token, or with the given one. A callback that is not allowed is not opened.
void Redirect();
void Redirect(const std::string& token);

} // namespace DRUV
