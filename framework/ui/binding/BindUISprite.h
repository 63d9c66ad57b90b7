#pragma once

#include <string>

#include "framework/ui/binding/DataSetter.h"

namespace Engine {
class Image;
}

namespace Tavrin {

/// Shows the sprite that the value names. A name that no sprite has leaves the old one.
class BindUISprite : public DataSetter<std::string> {
public:
    void Describe(Engine::Fields& fields) override;

    /// Without a pattern, the id is the name.
    std::string GetSpriteName(const std::string& id, const std::string& pattern = {}) const;
    std::string GetSpriteName(int id, const std::string& pattern = {}) const;

    Engine::Ref<Engine::Image> uiSprite;
    /// The value is an integer, so that `format` can pad it: "deco_{0:000}".
    bool isNumeric = true;
    std::string format;
    /// The image takes the size of each sprite.
    bool pixelPerfect = false;

protected:
    using DataSetter<std::string>::OnValueChanged;
    void OnValueChanged(const std::string& id) override;

private:
    std::string spriteName;
};

} // namespace Tavrin
