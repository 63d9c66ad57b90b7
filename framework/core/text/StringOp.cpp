/*
 * Edits the builder's text in place or by way of a copy: replacing, casing and trimming convert
 * the UTF-16 buffer to a `std::string`, work on that, and write the result back through `Assign`.
 */
#include "framework/core/text/StringOp.h"

#include <stdexcept>
#include <thread>

#include "platform/base/Log.h"

namespace Tavrin {

namespace Text = Engine::Text;

StringOp& StringOp::i() {
    static const std::thread::id singletonThread = std::this_thread::get_id();
    const bool owner = std::this_thread::get_id() == singletonThread;
    if (!owner) Engine::Log::Error("Execute from another thread.");
    // Made once per thread, so the first call on a thread fixes its size. Later calls only cut the
    // text to nothing, which keeps the buffer for reuse.
    thread_local StringOp instance = owner ? large() : small();
    instance.SetLength(0);
    return instance;
}

StringOp& StringOp::Remove(int startIndex, int length) {
    // Subtracting avoids the overflow that `startIndex + length` could have. A start beyond the
    // end makes the right side negative, so even a length of 0 throws.
    if (startIndex < 0 || length < 0 || length > Length() - startIndex)
        throw std::out_of_range("The stretch to remove leaves the text");
    sb.erase(startIndex, length);
    return *this;
}

StringOp& StringOp::Replace(std::string_view oldValue, std::string_view newValue) {
    return Assign(Text::Replace(ToString(), oldValue, newValue));
}

StringOp& StringOp::ToLower() {
    return Assign(Text::ToLower(ToString()));
}

StringOp& StringOp::ToUpper() {
    return Assign(Text::ToUpper(ToString()));
}

StringOp& StringOp::TrimStart() {
    return AssignUnlessEmpty(Text::TrimStart(ToString()));
}

StringOp& StringOp::TrimEnd() {
    return AssignUnlessEmpty(Text::TrimEnd(ToString()));
}

StringOp& StringOp::Assign(std::string_view text) {
    sb.clear();
    return *this + text;
}

} // namespace Tavrin
