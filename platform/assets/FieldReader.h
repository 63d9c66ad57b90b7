#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Json.h"

namespace Engine {

class Object;
class SceneObject;

/// One authored value, and where it stands. Whatever is wrong with it is thrown as an `AssetError` naming that place.
class FieldReader {
public:
    /// Picks out of an object what a reference wants: the object itself or one of its components. Null if it has none.
    using Pick = Object* (*)(SceneObject&);

    /// `object` is the one whose component is being read; settings have none.
    FieldReader(const Json& json, std::string place, SceneObject* object = nullptr)
        : value(json), where(std::move(place)), context(object) {}

    const Json& json() const { return value; }
    SceneObject* object() const { return context; }
    [[noreturn]] void Fail(const std::string& problem) const;

    bool IsNull() const;
    bool IsText() const;
    bool IsNumber() const;
    bool IsList() const;
    bool Has(const std::string& key) const;

    bool AsBool() const;
    double AsNumber() const;
    int64_t AsInteger(int64_t least, int64_t most) const;
    std::string AsText() const;
    /// A list of `least` to `most` numbers, written over the start of `numbers`.
    void AsNumbers(float* numbers, size_t least, size_t most) const;
    /// The target of a reference: see docs/content.md for the forms.
    Object* AsReference(Pick pick) const;
    /// The nearest object of that name or path that has what `pick` wants.
    Object* Resolve(const std::string& path, Pick pick) const;

    std::vector<FieldReader> Items() const;
    std::vector<std::string> Keys() const;
    FieldReader operator[](const std::string& key) const;

    /// The nearest descendant of that name. Null when there is none; an error when it lacks what `pick` wants.
    Object* FindNamesake(std::string_view name, Pick pick) const;

private:
    const Json& value;
    std::string where;
    SceneObject* context;
};

} // namespace Engine
