#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/SettingsAsset.h"

namespace Engine {
class SceneObject;
}

namespace Tavrin {

/// The authored list of the tags that scene objects may carry, read once from "settings/TagData.json".
class TagData : public Engine::SettingsAsset {
public:
    struct Constants {
        static constexpr const char* UNTAGGED = "Untagged";
        static constexpr const char* RESPAWN = "Respawn";
        static constexpr const char* FINISH = "Finish";
        static constexpr const char* EDITORONLY = "EditorOnly";
        static constexpr const char* MAINCAMERA = "MainCamera";
        static constexpr const char* GAMECONTROLLER = "GameController";
        static constexpr const char* PLAYER = "Player";
        static constexpr const char* ROOT = "Root";
    };

    /// An authoring tool's way to change the list.
    class EditorHelper {
    public:
        explicit EditorHelper(TagData& data) : data(data) {}

        TagData& Target() const { return data; }
        const std::vector<std::string>* Tags() const { return data.tags ? &*data.tags : nullptr; }
        void UpdateTags(std::vector<std::string> tags) { data.tags = std::move(tags); }

    private:
        TagData& data;
    };

    static TagData& instance();
    /// Null without an authored list.
    static const std::vector<std::string>* Tags() { return EditorHelper(instance()).Tags(); }
    static bool IsValidTag(std::string_view tag);
    /// True of all the constants but `ROOT`.
    static bool IsDefaultEngineTag(std::string_view tag);

    void Describe(Engine::Fields& fields) override;

    const std::string* begin() const { return tags ? tags->data() : nullptr; }
    const std::string* end() const { return tags ? tags->data() + tags->size() : nullptr; }

private:
    std::optional<std::vector<std::string>> tags;
};

namespace TagExtension {

/// The active objects that carry any of the tags, tag by tag. Tags that `TagData` does not list are passed over.
std::vector<Engine::SceneObject*> FindSceneObjectsWithTags(const std::vector<std::string>& tags);

} // namespace TagExtension
} // namespace Tavrin
