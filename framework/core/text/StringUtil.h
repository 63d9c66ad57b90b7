#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/collections/ListExtension.h"
#include "platform/base/text/Format.h"

/// Builds texts from values of any type that `Engine::ToText` takes, in the current culture.
namespace Tavrin::StringUtil {

/// Empty when there is nothing to fill in.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    return sizeof...(args) == 0 ? std::string() : Engine::Format(format, args...);
}

template <class List>
std::string Join(std::string_view separator, const List& values) {
    return ListExtension::Join(values, separator);
}

template <class... Args>
std::string Concat(const Args&... args) {
    std::string text;
    ((text += Engine::ToText(args)), ...);
    return text;
}

template <class T>
std::string Concat(const std::vector<T>& args) {
    return Join("", args);
}

/// Joins the parts of a path with "/". Empty parts are skipped at the start only.
std::string Combine(const std::vector<std::string>& values);

} // namespace Tavrin::StringUtil
