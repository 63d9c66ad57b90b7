#pragma once

#include <string>
#include <vector>

#include "framework/runtime/singletons/SingletonMB.h"
#include "platform/render/components/Renderer.h"

namespace Tavrin {

/// Gives all renderers on and below an object one copy of the first one's material, with a special shader, and can give
/// them that first material back. Renderers that are added after an object was registered are left alone.
class MaterialCacheManager : public SingletonMB<MaterialCacheManager> {
public:
    static constexpr const char* SHADER_GRAY_ALPHA = "TAVRIN/MobileGrayAlpha";
    static constexpr const char* SHADER_GRAY_SCALE_VERT = "TAVRIN/MobileGrayscaleVert";
    static constexpr const char* SHADER_WHITE = "TAVRIN/MobileWhite";
    static constexpr const char* SHADER_UNLIT_ALPHA = "TAVRIN/UnlitAlpha";
    static constexpr const char* SHADER_TINT = "TAVRIN/UnlitTint";

    /// A shader that is none of the above draws plainly.
    static Engine::MaterialPtr CloneWithShader(const Engine::MaterialPtr& material, const std::string& shaderName);

    /// Makes the copy, without showing it. False when the object has one with that shader already, or no renderer.
    bool RegisterMaterial(Engine::SceneObject& target, const std::string& shaderName);
    /// Throws `std::logic_error` for an object that is not registered.
    void SetMaterial(Engine::SceneObject& target, const Engine::MaterialPtr& material);
    void RevertMaterial(const Engine::Ref<Engine::SceneObject>& target);

    void SetGray(Engine::SceneObject& target);
    void SetBrightness(Engine::SceneObject& target, float rate);
    void SetWhite(Engine::SceneObject& target, float alpha);
    void SetTint(Engine::SceneObject& target, Engine::Color color);
    /// Fades whichever copy the object has. From 1 up it shows the first material, and keeps the copy.
    void SetAlpha(Engine::SceneObject& target, float alpha);

private:
    struct Record {
        Engine::Ref<Engine::SceneObject> target;
        Engine::MaterialPtr origin;
        Engine::MaterialPtr clone;
        std::vector<Engine::Ref<Engine::Renderer>> renderers;
    };

    Record* Find(const Engine::SceneObject& target);
    /// Shows the object's copy with that shader, and answers it. Null when the object has no renderer.
    Engine::Material* Show(Engine::SceneObject& target, const char* shaderName);

    std::vector<Record> records;
};

/// Changes to a material's main colour.
namespace MaterialExtension {

inline void SetColor(Engine::Material& material, Engine::Color color) {
    material.color = color;
}
inline void SetAlpha(Engine::Material& material, float alpha) {
    material.color.a = alpha;
}
inline void SetBrightness(Engine::Material& material, float rate) {
    material.color = {rate, rate, rate, material.color.a};
}

} // namespace MaterialExtension
} // namespace Tavrin
