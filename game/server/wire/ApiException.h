#pragma once

#include <exception>
#include <stdexcept>
#include <string>

/// A reply that arrived and is a refusal. Made inside a `catch`, it keeps that failure as its inner one.
class ApiException : public std::runtime_error, public std::nested_exception {
public:
    explicit ApiException(int code) : ApiException(code, std::to_string(code)) {}
    ApiException(int code, const std::string& message) : std::runtime_error(message), code(code) {}

    int code;
};
