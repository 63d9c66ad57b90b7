/*
 * Builds sound references from a bare item name or from separate fields. Every reference read from
 * authored data ends at the same check, so a misspelt item is reported while it is read and not
 * when it should be heard.
 */
#include "framework/ui/sound/SoundItemInfo.h"

#include "platform/assets/Fields.h"
#include "platform/audio/Audio.h"

namespace Tavrin {

SoundItemInfo::SoundItemInfo(const std::string& item)
    : SoundItemInfo(Engine::Audio::CategoryOf(item), item, Engine::Audio::Loops(item)) {}

SoundItemInfo::SoundItemInfo(std::string categoryName, std::string itemId, bool isMusic)
    : categoryName(std::move(categoryName)), itemId(std::move(itemId)), isMusic(isMusic) {}

void ReadValue(const Engine::FieldReader& reader, SoundItemInfo& info) {
    // Bare text converts through the one-argument constructor, so category and music flag are
    // looked up before the check below has run.
    if (reader.IsText()) {
        info = reader.AsText();
    } else {
        auto& [categoryName, itemId, isMusic] = info;
        Engine::Fields fields;
        ENGINE_FIELDS(fields, categoryName, itemId, isMusic);
        fields.Read(reader);
    }
    if (!info.itemId.empty() && !Engine::Audio::HasItem(info.itemId))
        reader.Fail("unknown sound \"" + info.itemId + "\"");
}

void SoundItemEntry::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, key, value);
}

} // namespace Tavrin
