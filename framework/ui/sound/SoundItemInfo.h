#pragma once

#include <string>

namespace Engine {
class FieldReader;
class Fields;
} // namespace Engine

namespace Tavrin {

/// An authored reference to a sound. It is written with its three fields, or as just the item's name.
struct SoundItemInfo {
    SoundItemInfo() = default;
    /// The item in its own category; one that loops is music.
    SoundItemInfo(const std::string& item);
    SoundItemInfo(std::string categoryName, std::string itemId, bool isMusic);

    std::string categoryName;
    /// Empty for silence.
    std::string itemId;
    /// Whether it goes through the music channel.
    bool isMusic = false;
};
void ReadValue(const Engine::FieldReader& reader, SoundItemInfo& info);

/// One row of a keyed sound table.
struct SoundItemEntry {
    std::string key;
    SoundItemInfo value;

    void Describe(Engine::Fields& fields);
};

} // namespace Tavrin
