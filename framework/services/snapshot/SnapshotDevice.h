#pragma once

#include <variant>

#include "framework/services/snapshot/DataSnapshot.h"

/// The device's side of a snapshot: the two preference stores and the data folder.
namespace Tavrin::SnapshotDevice {

using Value = std::variant<float, int, bool, std::string, std::vector<float>, std::vector<int>, std::vector<bool>,
                           std::vector<std::string>>;

bool Has(const DataSnapshot::Item& item);
/// These take an item of a known type, and its value as the matching alternative. A file's is its plain text.
Value Read(const DataSnapshot::Item& item);
void Write(const DataSnapshot::Item& item, const Value& value);

} // namespace Tavrin::SnapshotDevice
