#pragma once

#include <map>
#include <string>

namespace Tavrin {

/// The keys and identifiers with which a service is started.
using ServiceOptions = std::map<std::string, std::string>;

/// Empty for a missing key.
inline std::string OptionOf(const ServiceOptions& options, const std::string& key) {
    return options.contains(key) ? options.at(key) : std::string();
}

} // namespace Tavrin
