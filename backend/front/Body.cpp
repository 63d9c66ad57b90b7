/*
 * Manages one malloc'd block per body, grown by realloc and handed over by moves that leave the
 * source empty, so no block is freed twice.
 */
#include "backend/front/Body.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace Backend::Front {

Body::Body(Body&& other) noexcept
    : bytes(std::exchange(other.bytes, nullptr)),
      length(std::exchange(other.length, 0)),
      room(std::exchange(other.room, 0)) {}

Body& Body::operator=(Body&& other) noexcept {
    if (this != &other) {
        Free();
        bytes = std::exchange(other.bytes, nullptr);
        length = std::exchange(other.length, 0);
        room = std::exchange(other.room, 0);
    }
    return *this;
}

Body::~Body() {
    std::free(bytes);
}

void Body::Append(std::string_view more, size_t wanted) {
    // With 10 bytes held, room for 16 and 8 more coming, `wanted` 64 gives 64, but `wanted` 12
    // gives 18.
    if (length + more.size() > room) {
        // The allocator's own growth: a mapped block is moved page by page rather than copied.
        const size_t size = std::max(wanted, length + more.size());
        void* grown = std::realloc(bytes, size);
        // A failed realloc leaves the old block valid, and `bytes` still points to it.
        if (!grown) throw std::bad_alloc();
        bytes = static_cast<char*>(grown);
        room = size;
    }
    // An empty view may hold a null pointer, which memcpy must not get.
    if (!more.empty()) std::memcpy(bytes + length, more.data(), more.size());
    length += more.size();
}

void Body::Free() {
    std::free(std::exchange(bytes, nullptr));
    length = room = 0;
}

} // namespace Backend::Front
