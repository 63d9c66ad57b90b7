#pragma once

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "platform/base/Json.h"
#include "platform/base/text/Text.h"

/// Lists, inside a struct, the members that make up its JSON form. Reading keeps the members that the JSON leaves out,
/// so one object can be laid over another, and throws for a key that is not listed.
#define BACKEND_FIELDS(...)                                                  \
    static const std::vector<std::string>& fieldNames() {                    \
        static const auto names = ::Engine::Text::Split(#__VA_ARGS__, ", "); \
        return names;                                                        \
    }                                                                        \
    auto fields() {                                                          \
        return std::tie(__VA_ARGS__);                                        \
    }                                                                        \
    auto fields() const {                                                    \
        return std::tie(__VA_ARGS__);                                        \
    }

namespace Backend {

using Engine::Json;

template <class T>
concept HasFields = requires {
    T::fieldNames();
};

template <class T, class Visit>
void ForEachField(T& value, Visit visit) {
    auto name = T::fieldNames().begin();
    std::apply([&](auto&... field) { (visit(*name++, field), ...); }, value.fields());
}

template <HasFields T>
void to_json(Json& json, const T& value) {
    ForEachField(value, [&](const std::string& name, const auto& field) { json[name] = field; });
}

template <HasFields T>
void from_json(const Json& json, T& value) {
    for (const auto& entry : json.get_ref<const Json::object_t&>())
        if (!std::ranges::count(T::fieldNames(), entry.first))
            throw std::invalid_argument("unknown key \"" + entry.first + '"');
    ForEachField(value, [&](const std::string& name, auto& field) {
        if (const auto found = json.find(name); found != json.end()) found->get_to(field);
    });
}

} // namespace Backend
