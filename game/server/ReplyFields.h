#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/base/Json.h"

/// Reads a reply without trusting its shape. A missing key, or a missing object, reads as null, 0 or the empty text.
/// A value of the wrong kind throws, which inside a success handler ends the call as a network error.
namespace ReplyFields {

/// Use this, never `[]`: on a constant object that is undefined for a missing key.
const Engine::Json& Get(const Engine::Json& object, const std::string& key);
int Int(const Engine::Json& object, const std::string& key);
/// True for exactly 1.
bool Flag(const Engine::Json& object, const std::string& key);
std::string Text(const Engine::Json& object, const std::string& key);

/// A number, or the text of one.
int ToInt(const Engine::Json& value);

/// One record for each element; none for anything but a list.
template <class Record>
std::vector<Record> ListOf(const Engine::Json& list) {
    std::vector<Record> records;
    if (list.is_array())
        for (const Engine::Json& element : list) records.emplace_back(element);
    return records;
}

} // namespace ReplyFields
