#include "framework/storage/convert/ReflectionUtil.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/core/numbers/NumericExtension.h"
#include "platform/base/BigInt.h"
#include "platform/base/TypeName.h"
#include "platform/base/text/Format.h"
#include "platform/base/text/Text.h"

namespace Tavrin::ReflectionUtil {
namespace {

/// What every number passes through on its way to another type.
using Widest = long double;
static_assert(std::numeric_limits<Widest>::digits >= 64, "Every 64-bit integer must pass unchanged");

template <class T>
T Narrow(Widest number) {
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        number = std::nearbyint(number);
        if (!(number >= std::numeric_limits<T>::min() && number <= std::numeric_limits<T>::max()))
            throw std::overflow_error("The number does not fit");
    }
    return static_cast<T>(number);
}

template <class T>
T ParseText(const std::string& text) {
    if constexpr (std::is_same_v<T, bool>) {
        return ParseBool(text);
    } else if constexpr (std::is_same_v<T, char>) {
        if (text.size() != 1) throw Engine::FormatError("The text is not one character");
        return text[0];
    } else if constexpr (std::is_floating_point_v<T>) {
        return Engine::Parse<std::conditional_t<std::is_same_v<T, float>, float, double>>(text);
    } else {
        return Narrow<T>(Engine::Parse<std::conditional_t<std::is_signed_v<T>, int64_t, uint64_t>>(text));
    }
}

/// The ways into and out of one built-in type.
struct Primitive {
    const std::type_info& type;
    Widest (*toNumber)(const std::any&);
    std::string (*toText)(const std::any&);
    std::any (*fromNumber)(Widest);
    std::any (*fromText)(const std::string&);

    template <class T>
    static Primitive Of() {
        return {typeid(T), [](const std::any& value) { return static_cast<Widest>(std::any_cast<T>(value)); },
                [](const std::any& value) { return Engine::ToText(std::any_cast<T>(value)); },
                [](Widest number) { return std::any(Narrow<T>(number)); },
                [](const std::string& text) { return std::any(ParseText<T>(text)); }};
    }
};

template <class... Types>
const Primitive* FindAmong(const std::type_info& type) {
    static const Primitive TABLE[] = {Primitive::Of<Types>()...};
    const auto found = std::ranges::find_if(TABLE, [&](const Primitive& entry) { return entry.type == type; });
    return found == std::end(TABLE) ? nullptr : found;
}

const Primitive* FindPrimitive(const std::type_info& type) {
    return FindAmong<bool, char, signed char, unsigned char, short, unsigned short, int, unsigned, long, unsigned long,
                     long long, unsigned long long, float, double, long double>(type);
}

std::optional<std::string> HeldText(const std::any& value) {
    if (const auto* text = std::any_cast<std::string>(&value)) return *text;
    if (const auto* literal = std::any_cast<const char*>(&value)) return Engine::ToText(*literal);
    return std::nullopt;
}

/// Empty when there is no such conversion. Throws when there is one and it fails.
std::any Convert(const std::any& raw, const std::type_info& type) {
    if (raw.type() == type) return raw;
    const std::optional<std::string> text = HeldText(raw);
    const Primitive* source = FindPrimitive(raw.type());

    if (type == typeid(std::string)) {
        if (const auto* big = std::any_cast<Engine::BigInt>(&raw)) return NumericExtension::FormatNumber(*big);
        if (text || source) return TextOf(raw);
    } else if (const Primitive* target = FindPrimitive(type)) {
        if (text) return target->fromText(*text);
        if (source) return target->fromNumber(source->toNumber(raw));
    }
    return {};
}

} // namespace

bool TryConvertValue(const std::any& raw, const std::type_info& type, std::any& converted) {
    try {
        converted = Convert(raw, type);
    } catch (const std::exception&) {
        converted.reset();
    }
    return converted.has_value();
}

std::any ConvertValue(const std::type_info& type, const std::any& raw) {
    if (!raw.has_value()) {
        const Primitive* target = FindPrimitive(type);
        return target ? target->fromNumber(0) : raw;
    }
    std::any converted;
    return TryConvertValue(raw, type, converted) ? converted : raw;
}

std::string TextOf(const std::any& value) {
    if (!value.has_value()) return "";
    if (const std::optional<std::string> text = HeldText(value)) return *text;
    if (const auto* big = std::any_cast<Engine::BigInt>(&value)) return Engine::ToText(*big);
    const Primitive* primitive = FindPrimitive(value.type());
    return primitive ? primitive->toText(value) : Engine::TypeName(value.type());
}

bool ParseBool(std::string_view text) {
    const std::string word = Engine::Text::ToLower(Engine::Text::Trim(text));
    if (word != "true" && word != "false") throw Engine::FormatError("The text is neither true nor false");
    return word == "true";
}

void ThrowInvalidCast(const std::any& value, const std::type_info& type) {
    throw InvalidCastException(
        Engine::Format("Can't cast value '{0}' to type '{1}'", TextOf(value), Engine::TypeName(type)));
}

} // namespace Tavrin::ReflectionUtil
