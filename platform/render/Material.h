#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/Color.h"
#include "platform/base/Enum.h"
#include "platform/base/Math.h"

namespace Engine {

class FieldReader;
class Fields;

/// The fixed ways of drawing, with the properties that each reads. All are multiplied by the colour.
enum class Effect {
    Tint,     ///< As it is, covered by "_FlashColor" to the degree of "_FlashAmount".
    Grey,     ///< Without its hues.
    White,    ///< Its silhouette.
    Additive, ///< Lightens what is behind it.
    Outline,  ///< Inside a rim of "_OutlineSize" of its own pixels in "_OutlineColor".
    Fill,     ///< In "_FillColor" from the left up to the fraction "_Fill", and in "_BaseColor" from there.
    Pixelate, ///< Shows what is behind it in blocks, "_Size" of them across and down the screen.
};
ENGINE_ENUM(Effect, Tint, Grey, White, Additive, Outline, Fill, Pixelate)

/// Named values for an effect.
class MaterialProperties {
public:
    void SetFloat(const std::string& name, float value) { values[name] = {value, 0, 0, 0}; }
    void SetColor(const std::string& name, Color value) { values[name] = {value.r, value.g, value.b, value.a}; }
    void SetVector(const std::string& name, Vec4 value) { values[name] = value; }

    bool Has(std::string_view name) const { return values.contains(name); }
    bool empty() const { return values.empty(); }
    /// A value that was never set is zero.
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Color GetColor(std::string_view name) const;
    Vec4 GetVector(std::string_view name) const;

private:
    std::map<std::string, Vec4, std::less<>> values;
};

class Material;
using MaterialPtr = std::shared_ptr<Material>;

/// How a renderer looks. Many renderers may share one.
class Material {
public:
    static constexpr int DEFAULT_RENDER_QUEUE = 3000;

    /// The shared material of the packaged "<path>.json". Null without such a file; a wrong one throws `AssetError`.
    static MaterialPtr Load(const std::string& path);
    /// What a renderer starts with. Change a copy, never this.
    static const MaterialPtr& Default();

    void Describe(Fields& fields);

    std::string name;
    Effect effect = Effect::Tint;
    /// A label for the effect, for code that tells apart several uses of one.
    std::string shader;
    Color color;
    /// Orders what has the same sorting layer and order: higher is in front.
    int renderQueue = DEFAULT_RENDER_QUEUE;
    MaterialProperties properties;
};

/// Properties are authored as an object of numbers, lists of numbers and colours.
void ReadValue(const FieldReader& reader, MaterialProperties& properties);
/// A material is authored as its path, or in place: {"effect": "Additive"}.
void ReadValue(const FieldReader& reader, MaterialPtr& material);

} // namespace Engine
