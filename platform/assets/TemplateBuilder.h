#pragma once

#include <string>
#include <vector>

#include "platform/base/Json.h"

namespace Engine {

class Component;
class SceneObject;

/// Turns the JSON of one template file into its object tree.
class TemplateBuilder {
public:
    /// Throws `AssetError`, leaving nothing behind.
    static SceneObject& Build(Json root, const std::string& file, const std::string& defaultName);

private:
    struct Unread;

    explicit TemplateBuilder(std::string fileName);
    ~TemplateBuilder();
    void Fill(SceneObject& object, Json node);
    void AddComponent(SceneObject& object, const std::string& key, Json fields);
    std::string PlaceOf(const SceneObject& object) const;

    std::string file;
    /// Fields are read once the whole tree stands, since they may refer to any part of it.
    std::vector<Unread> unread;
};

} // namespace Engine
