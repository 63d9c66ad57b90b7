/*
 * Turns a bound id into a sprite name and puts that sprite on an image. `GetSpriteName` fills the
 * id into `format`, and the last name is kept, so that an id leading to the same name does not
 * touch the image again.
 */
#include "framework/ui/binding/BindUISprite.h"

#include "framework/ui/localization/Localization2.h"
#include "framework/ui/widgets/WidgetExtension.h"
#include "platform/assets/Fields.h"
#include "platform/base/text/Format.h"
#include "platform/widgets/visuals/Image.h"

namespace Tavrin {

void BindUISprite::Describe(Engine::Fields& fields) {
    DataSetter::Describe(fields);
    ENGINE_FIELDS(fields, uiSprite, isNumeric, pixelPerfect);
    fields.Add("format", format).Names("text");
}

std::string BindUISprite::GetSpriteName(const std::string& id, const std::string& pattern) const {
    if (pattern.empty()) return id;
    const std::string localized = Localization2::GetIfKey(pattern);
    // The id is parsed so that number formats apply: "deco_{0:000}" with "7" gives "deco_007".
    return isNumeric ? Engine::FormatInvariant(localized, Engine::Parse<int>(id))
                     : Engine::FormatInvariant(localized, id);
}

std::string BindUISprite::GetSpriteName(int id, const std::string& pattern) const {
    return GetSpriteName(Engine::ToText(id), pattern);
}

void BindUISprite::OnValueChanged(const std::string& id) {
    const auto update = [&] {
        const std::string name = GetSpriteName(id, format);
        if (std::exchange(spriteName, name) != name) WidgetExtension::ChangeSprite(uiSprite, name, pixelPerfect);
    };
    // If `GetSpriteName` throws, `spriteName` here is still the previous name.
    Guarded("OnValueChanged", update, [&] { return Engine::Format("{0} ({1})", id, spriteName); });
}

} // namespace Tavrin
