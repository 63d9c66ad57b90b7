/*
 * Makes, copies and resamples textures, wraps them in sprites, and can turn an object's renderers
 * grey. Resampling goes through ScaleTexture, which fills a new texture pixel by pixel and leaves
 * the source as it was. Only the greying changes objects in the scene.
 */
#include "framework/ui/visual/textures/TextureUtil.h"

#include "framework/ui/visual/textures/MaterialCacheManager.h"

using namespace Engine;

namespace Tavrin {

TexturePtr TextureUtil::CreateTexture2D(int width, int height, Color color) {
    return Texture::Create({width, height}, color);
}

TexturePtr TextureUtil::ScaleTexture(const Texture& source, int targetWidth, int targetHeight) {
    TexturePtr scaled = Texture::Create({targetWidth, targetHeight});
    // The divisor is the full target size, so the sample position stays below 1. With targetWidth
    // 4, x reads at 0, 0.25, 0.5 and 0.75.
    for (int y = 0; y < targetHeight; ++y)
        for (int x = 0; x < targetWidth; ++x)
            scaled->SetPixel(x, y,
                             source.GetPixelBilinear(float(x) / float(targetWidth), float(y) / float(targetHeight)));
    return scaled;
}

MaterialPtr TextureUtil::ChangeColorIntoGray(SceneObject& target) {
    const std::vector<Renderer*> renderers = target.GetComponentsInChildren<Renderer>();
    if (renderers.empty()) return nullptr;
    // One clone serves all the renderers, so those after the first lose their own materials and
    // take on the first one's.
    const MaterialPtr grey = MaterialCacheManager::CloneWithShader(renderers[0]->sharedMaterial,
                                                                   MaterialCacheManager::SHADER_GRAY_SCALE_VERT);
    for (Renderer* renderer : renderers) renderer->sharedMaterial = grey;
    return grey;
}

TexturePtr TextureExtension::Clone(const Texture& src, bool copy) {
    return copy ? Texture::Create(src.size(), src.pixels()) : Texture::Create(src.size());
}

TexturePtr TextureExtension::CreateScaledTexture(const Texture& src, int w, int h) {
    return TextureUtil::ScaleTexture(src, w, h);
}

TexturePtr TextureExtension::CreateScaledTexture(const TexturePtr& src, float scale) {
    // The caller then shares the texture with src, so writing to the result changes the source
    // too.
    if (scale == 1) return src;
    if (scale == 0) return Texture::Black();
    return CreateScaledTexture(*src, RoundToInt(float(src->width()) * scale), RoundToInt(float(src->height()) * scale));
}

SpritePtr TextureExtension::CreateSprite(TexturePtr src, float ppu) {
    return Sprite::FromTexture(std::move(src), ppu);
}

SpritePtr TextureExtension::CreateSprite(TexturePtr src, int w, int h, float ppu, bool useEngineResize) {
    // A texture that already has this size is kept with its pixels, whatever the flag says.
    if (src->size() != Vec2i(w, h)) src = useEngineResize ? Texture::Create({w, h}) : CreateScaledTexture(*src, w, h);
    return CreateSprite(std::move(src), ppu);
}

} // namespace Tavrin
