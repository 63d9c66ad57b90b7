#pragma once

#include "platform/render/Material.h"
#include "platform/render/images/Sprite.h"

namespace Engine {
class SceneObject;
}

namespace Tavrin {

/// Making and resampling textures. They all have one pixel format, so none is asked for.
namespace TextureUtil {

Engine::TexturePtr CreateTexture2D(int width, int height, Engine::Color color);
/// Each new pixel is the source's bilinear sample at that pixel's lower left corner.
Engine::TexturePtr ScaleTexture(const Engine::Texture& source, int targetWidth, int targetHeight);
/// Gives the renderers on and below `target` a grey copy of the first one's material, for good, and answers it. Null
/// when there are none.
Engine::MaterialPtr ChangeColorIntoGray(Engine::SceneObject& target);

} // namespace TextureUtil

namespace TextureExtension {

/// A texture of the same size: with the same pixels, or else clear.
Engine::TexturePtr Clone(const Engine::Texture& src, bool copy);
Engine::TexturePtr CreateScaledTexture(const Engine::Texture& src, int w, int h);
/// A scale of 1 gives `src` itself, and 0 the shared black texture.
Engine::TexturePtr CreateScaledTexture(const Engine::TexturePtr& src, float scale);

/// Over the whole texture, with its pivot in the middle.
Engine::SpritePtr CreateSprite(Engine::TexturePtr src, float ppu);
/// The same at another size. With `useEngineResize` the texture is only given that size, and loses its pixels.
Engine::SpritePtr CreateSprite(Engine::TexturePtr src, int w, int h, float ppu, bool useEngineResize);

} // namespace TextureExtension
} // namespace Tavrin
