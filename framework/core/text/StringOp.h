#pragma once

#include <string>
#include <string_view>

#include "platform/base/text/Format.h"
#include "platform/base/text/Text.h"

namespace Tavrin {

/// A text that is built in place: `std::string line = StringOp::i() + "Lives: " + 3;`. Lengths and indexes count
/// UTF-16 units.
class StringOp {
public:
    explicit StringOp(int capacity) { SetCapacity(capacity); }
    static StringOp Create(int capacity) { return StringOp(capacity); }
    static StringOp small() { return StringOp(64); }
    static StringOp medium() { return StringOp(256); }
    static StringOp large() { return StringOp(1024); }

    /// The shared builder, emptied: take its text before asking for it again. It belongs to the first thread that
    /// asks; any other gets an error in the log and a builder of its own.
    static StringOp& i();

    /// Appends the value's text to this very builder, so that additions chain.
    template <class T>
    StringOp& operator+(const T& value) {
        sb += Engine::Text::ToUtf16(Engine::ToText(value));
        return *this;
    }

    int Capacity() const { return int(sb.capacity()); }
    void SetCapacity(int capacity) { sb.reserve(capacity); }
    int Length() const { return int(sb.size()); }
    /// Cuts the text, or pads it with zero characters.
    void SetLength(int length) { sb.resize(length); }
    /// Gives up the buffer too.
    void Clear() { std::u16string().swap(sb); }

    /// Throws `std::out_of_range` when the stretch leaves the text.
    StringOp& Remove(int startIndex, int length);
    StringOp& Replace(std::string_view oldValue, std::string_view newValue);
    StringOp& ToLower();
    StringOp& ToUpper();
    /// These leave a text of nothing but white space as it is.
    StringOp& TrimStart();
    StringOp& TrimEnd();
    StringOp& Trim() { return TrimEnd().TrimStart(); }

    std::string ToString() const { return Engine::Text::FromUtf16(sb); }
    operator std::string() const { return ToString(); }

private:
    StringOp& Assign(std::string_view text);
    StringOp& AssignUnlessEmpty(std::string_view text) { return text.empty() ? *this : Assign(text); }

    std::u16string sb;
};

} // namespace Tavrin
