#pragma once

#include <cstddef>
#include <string_view>

namespace Backend::Front {

/// The bytes of a request's body, given room as they arrive rather than all at once. Its room grows in place where it
/// can: a block as large as the allocator maps on its own (the server makes that 128 KB and more) grows by moving its
/// pages, never by copying its bytes, so a body that grows in steps costs no more than one made whole.
class Body {
public:
    Body() = default;
    Body(Body&& other) noexcept;
    Body& operator=(Body&& other) noexcept;
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;
    ~Body();

    /// Appends `bytes`, first growing the room to `room`, or to what they need if that is more, when they do not fit.
    void Append(std::string_view bytes, size_t room);
    /// Gives back the bytes and their room.
    void Free();

    const char* data() const { return bytes; }
    size_t size() const { return length; }
    /// The room made, which is what it holds.
    size_t capacity() const { return room; }
    operator std::string_view() const { return {bytes, length}; }
    friend bool operator==(const Body& body, std::string_view text) { return std::string_view(body) == text; }

private:
    char* bytes = nullptr;
    size_t length = 0;
    size_t room = 0;
};

} // namespace Backend::Front
