#pragma once

#include <string>
#include <string_view>

/// Builds an operation's parameter text: "&key=value" for each `Add`, with "%", "&" and "=" percent-encoded.
class RequestBody {
public:
    RequestBody& Add(std::string_view key, std::string_view value);
    RequestBody& Add(std::string_view key, int value);
    RequestBody& Add(std::string_view key, float value);

    const std::string& ToString() const { return encBody; }

private:
    std::string encBody;
};
