#pragma once

#include <cstdint>

#include "framework/runtime/objects/Receiver.h"

/// A layer mask has bit n set for layer n.
namespace Tavrin::LayerExtension {

inline bool Contains(uint32_t layerMask, int layer) {
    return layerMask >> (layer & 31) & 1;
}

/// For an object, or for a collider or any other component on it.
inline bool Contains(uint32_t layerMask, Receiver go) {
    return Contains(layerMask, go->layer);
}

} // namespace Tavrin::LayerExtension
