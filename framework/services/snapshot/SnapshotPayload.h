#pragma once

#include <concepts>
#include <string>
#include <vector>

#include "framework/storage/convert/ConvertUtil.h"
#include "framework/storage/prefs/StoredNumber.h"
#include "platform/base/text/Format.h"
#include "platform/base/text/Text.h"

/// A value as a snapshot holds it: the web-safe Base64 of its text, or for an array those of its items joined with ";".
namespace Tavrin::SnapshotPayload {

inline std::string Encode(const std::string& text) {
    return ConvertUtil::StringToBase64(text);
}

inline std::string Encode(int value) {
    return Encode(std::to_string(value));
}

inline std::string Encode(float value) {
    return Encode(Engine::ToInvariantText(value, "0.0000"));
}

template <class T>
std::string Encode(const std::vector<T>& array) {
    std::vector<std::string> items;
    for (const T& item : array) items.push_back(Encode(item));
    return Engine::Text::Join(items, ";");
}

/// Numbers are understood with the decimal and minus signs of any culture.
template <class T>
T Decode(const std::string& payload) {
    if constexpr (std::same_as<T, std::string>) {
        return ConvertUtil::Base64ToString(payload);
    } else if constexpr (std::same_as<T, bool>) {
        return Decode<int>(payload) == 1;
    } else if constexpr (std::is_arithmetic_v<T>) {
        return Engine::Parse<T>(StoredNumber::ToInvariant(Decode<std::string>(payload)), Engine::Culture::Invariant());
    } else {
        T array;
        if (payload.empty()) return array;
        for (const std::string& item : Engine::Text::Split(payload, ";"))
            array.push_back(Decode<typename T::value_type>(item));
        return array;
    }
}

} // namespace Tavrin::SnapshotPayload
