#pragma once

#include "framework/storage/prefs/SafeValues.h"
#include "platform/base/BigInt.h"

namespace Tavrin {

/// A guarded integer of any size.
using SafeBigInteger = SafeInteger<Engine::BigInt>;

} // namespace Tavrin
