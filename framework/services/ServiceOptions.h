#pragma once

#include <map>
#include <string>

namespace Tavrin {

/// The keys and identifiers with which a service is started.
using ServiceOptions = std::map<std::string, std::string>;

} // namespace Tavrin
