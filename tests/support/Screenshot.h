#pragma once

#include <filesystem>
#include <fstream>

#include "platform/render/Graphics.h"
#include "platform/scene/Application.h"
#include "platform/sdl/SdlDevice.h"

/// Real pixels for tests, drawn off screen.
namespace Screenshot {

/// Lets the process draw, on a screen of that size. Cameras' render targets and sprites' pixels need it too.
inline void UseScreen(Engine::Vec2i size) {
    Engine::Application::SetScreenSize(size);
    if (!Engine::Graphics::device()) Engine::Graphics::SetDevice(std::make_unique<Engine::SdlDevice>());
}

/// What the screen shows now. Pixel (0, 0) is the lower left one.
inline Engine::TexturePtr Take() {
    UseScreen(Engine::Application::screenSize());
    return Engine::Graphics::CaptureFrame();
}

/// The colour of one pixel as 0xRRGGBB.
inline uint32_t Rgb(const Engine::Texture& picture, int x, int y) {
    const auto pixel = Engine::Color32::From(picture.GetPixel(x, y));
    return pixel.r << 16 | pixel.g << 8 | pixel.b;
}

/// Writes what the screen shows now, to be looked at.
inline void Save(const std::filesystem::path& png) {
    std::ofstream(png, std::ios::binary) << Take()->EncodePng();
}

} // namespace Screenshot
