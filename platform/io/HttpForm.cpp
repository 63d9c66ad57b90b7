/*
 * Builds the body of a POST and reads URL-encoded ones back. `boundary` decides the format: while
 * it is empty, `contentType` and `body` produce URL-encoded text, and the first `AddFile` switches
 * both to multipart, for the fields added earlier as well. Take both after the last field was
 * added, or they may disagree.
 */
#include "platform/io/HttpForm.h"

#include <algorithm>

#include "platform/io/Crypto.h"
#include "platform/io/Url.h"

namespace Engine {
namespace {

std::string UnescapeField(std::string_view escaped) {
    std::string text(escaped);
    // Before unescaping, so that an escaped plus survives: "a+b%2Bc" becomes "a b+c".
    std::ranges::replace(text, '+', ' ');
    return Url::Unescape(text);
}

} // namespace

HttpForm HttpForm::Parse(std::string_view body) {
    HttpForm form;
    while (!body.empty()) {
        const std::string_view part = body.substr(0, body.find('&'));
        // The last part has no "&" after it, hence the minimum. In "a=1&b", 4 characters go first,
        // then 1 and not 2.
        body.remove_prefix(std::min(part.size() + 1, body.size()));
        if (part.empty()) continue;
        // Only the first "=" separates: "a=b=c" is the field "a" with the value "b=c".
        const size_t equals = part.find('=');
        form.AddField(UnescapeField(part.substr(0, equals)),
                      equals == part.npos ? "" : UnescapeField(part.substr(equals + 1)));
    }
    return form;
}

HttpForm& HttpForm::AddField(std::string name, std::string value) {
    entries.push_back({std::move(name), std::move(value)});
    return *this;
}

HttpForm& HttpForm::AddField(std::string name, long long value) {
    return AddField(std::move(name), std::to_string(value));
}

HttpForm& HttpForm::AddFile(std::string name, std::string bytes, std::string fileName, std::string mimeType) {
    entries.push_back({std::move(name), std::move(bytes), std::move(fileName), std::move(mimeType)});
    // Random, so that file contents will practically never contain it. Later files keep it, since
    // one body has one boundary.
    if (boundary.empty()) boundary = Crypto::Hex(Crypto::RandomBytes(20));
    return *this;
}

std::optional<std::string> HttpForm::Find(std::string_view name) const {
    const auto found = std::ranges::find(entries, name, &Field::name);
    if (found == entries.end()) return std::nullopt;
    return found->value;
}

std::string HttpForm::contentType() const {
    return boundary.empty() ? "application/x-www-form-urlencoded" : "multipart/form-data; boundary=" + boundary;
}

std::string HttpForm::body() const {
    std::string text;
    if (boundary.empty()) {
        for (const Field& field : entries)
            text += (text.empty() ? "" : "&") + Url::Escape(field.name) + "=" + Url::Escape(field.value);
        return text;
    }
    for (const Field& field : entries) {
        text += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + Url::Escape(field.name) + "\"";
        if (!field.fileName.empty()) text += "; filename=\"" + Url::Escape(field.fileName) + "\"";
        if (!field.mimeType.empty()) text += "\r\nContent-Type: " + field.mimeType;
        // The value goes in raw. The line break after it belongs to the next boundary and is not
        // part of the value.
        text += "\r\n\r\n" + field.value + "\r\n";
    }
    return text + "--" + boundary + "--\r\n";
}

} // namespace Engine
