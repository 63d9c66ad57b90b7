#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/images/Sprite.h"

/// The one atlas: "art/<any folder>/<name>.svg" is the sprite <name>. "art/aliases.json" maps further names to those.
namespace Engine::Sprites {

/// Null for an unknown name. Throws `AssetError` for a file that is wrong.
SpritePtr Find(const std::string& name);
/// Like `Find`, but an unknown name throws too.
SpritePtr Get(const std::string& name);
bool Exists(const std::string& name);
/// The names of the files, added sprites and aliases that begin with `prefix`, sorted.
std::vector<std::string> Names(std::string_view prefix = "");

/// Lists a sprite under its own name, in place of any other.
void Add(SpritePtr sprite);

/// Makes the sprite of a name, or answers null. Building SVG text for `Sprite::FromSvg` keeps it sharp at any size.
using Provider = std::function<SpritePtr(const std::string& name)>;
/// Asks `provider` for the unknown names that begin with `prefix`, such as "StageThumbnails/". Its sprites are kept.
void AddProvider(std::string prefix, Provider provider);

} // namespace Engine::Sprites
