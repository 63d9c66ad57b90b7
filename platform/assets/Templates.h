#pragma once

#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"

/// Authored object trees, from "templates/<path>.json". A template is a scene object that stands outside the scene and
/// never wakes: look at it, or copy it with `SceneObject::Instantiate`. docs/content.md describes the files.
namespace Engine::Templates {

bool Exists(const std::string& path);

/// Read on first use and kept. A missing or wrong file throws `AssetError`.
SceneObject& Get(const std::string& path);
/// The same for "scenes/<name>.json".
SceneObject& GetScene(const std::string& name);

/// A live copy of the template.
SceneObject& Instantiate(const std::string& path, SceneObject* parent = nullptr);

/// Reads a template from JSON text, for tests and tools. `name` stands for the file in errors.
SceneObject& Parse(const std::string& text, const std::string& name = "template");

/// Reads every template, scene and settings file, and answers what is wrong with them.
std::vector<std::string> CheckAll();

} // namespace Engine::Templates
