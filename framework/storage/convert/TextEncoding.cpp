#include "framework/storage/convert/TextEncoding.h"

#include <unicode/ucnv.h>

#include <stdexcept>
#include <utility>

namespace Tavrin {
namespace {

using namespace std::string_view_literals;

/// The first mark begins like the third, so their order matters.
constexpr std::pair<std::string_view, const char*> BYTE_ORDER_MARKS[] = {{"\xff\xfe\0\0"sv, "UTF-32LE"},
                                                                         {"\0\0\xfe\xff"sv, "UTF-32BE"},
                                                                         {"\xff\xfe", "UTF-16LE"},
                                                                         {"\xfe\xff", "UTF-16BE"},
                                                                         {"\xef\xbb\xbf", "UTF-8"}};

std::string Recode(std::string_view input, const std::string& from, const std::string& to) {
    if (input.empty()) return "";
    const auto convertInto = [&](std::string& output) {
        UErrorCode status = U_ZERO_ERROR;
        const int length = ucnv_convert(to.c_str(), from.c_str(), output.data(), static_cast<int>(output.size()),
                                        input.data(), static_cast<int>(input.size()), &status);
        if (U_FAILURE(status) && status != U_BUFFER_OVERFLOW_ERROR)
            throw std::invalid_argument("Cannot convert a text from " + from + " to " + to);
        return length;
    };
    std::string output;
    output.resize(convertInto(output)); // With no room, it only measures.
    convertInto(output);
    return output;
}

} // namespace

std::string TextEncoding::GetBytes(std::string_view text) const {
    return Recode(text, "UTF-8", name);
}

std::string TextEncoding::GetString(std::string_view bytes) const {
    return Recode(bytes, name, "UTF-8");
}

std::string TextEncoding::GetFileString(std::string_view bytes) const {
    for (const auto& [mark, encoding] : BYTE_ORDER_MARKS)
        if (bytes.starts_with(mark)) return TextEncoding{encoding}.GetString(bytes.substr(mark.size()));
    return GetString(bytes);
}

} // namespace Tavrin
