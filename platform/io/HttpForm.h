#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The fields of a POST, in the order in which they were added. URL-encoded, or multipart once it holds a file.
class HttpForm {
public:
    struct Field {
        std::string name;
        std::string value;
        /// Both empty for a text field.
        std::string fileName;
        std::string mimeType;
    };

    /// Reads a URL-encoded body. A part without "=" is a field with an empty value.
    static HttpForm Parse(std::string_view body);

    HttpForm& AddField(std::string name, std::string value);
    HttpForm& AddField(std::string name, long long value);
    HttpForm& AddFile(std::string name, std::string bytes, std::string fileName,
                      std::string mimeType = "application/octet-stream");

    const std::vector<Field>& fields() const { return entries; }
    /// The value of the first field of that name.
    std::optional<std::string> Find(std::string_view name) const;

    std::string contentType() const;
    std::string body() const;

private:
    std::vector<Field> entries;
    /// Empty until a file is added.
    std::string boundary;
};

} // namespace Engine
