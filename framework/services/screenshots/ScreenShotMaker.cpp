#include "framework/services/screenshots/ScreenShotMaker.h"

#include "framework/ui/visual/textures/TextureUtil.h"
#include "platform/assets/Fields.h"
#include "platform/scene/Application.h"

using namespace Engine;

namespace Tavrin {

void ScreenShotMaker::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, cameras, size, crop, overlay, merge);
    // Kept as `lastScreenShot`.
    fields.AddAction("TakeScreenShot", {this, [this] { TakeScreenShot(); }});
    fields.AddAction("Clear", {this, &ScreenShotMaker::Clear});
}

void ScreenShotMaker::TakeScreenShot(Delegate<void(TexturePtr)> callback) {
    StartRoutine(CaptureAtEndOfFrame(std::move(callback)));
}

TexturePtr ScreenShotMaker::TakeCroppedScreenShot(int width, int height) {
    return TakeCroppedScreenShot(size, RoundToInt(float(size * height) / float(std::max(width, 1))), crop);
}

TexturePtr ScreenShotMaker::TakeCroppedScreenShot(int width, int height, const ScreenShotOption& option) {
    TexturePtr image = CaptureFrame(width, height);
    const bool whole = option.width == 1 && option.height == 1 && option.offsetX == 0 && option.offsetY == 0;
    if (!whole) image = CropImage(*image, option);
    MergeOverlay(*image);
    return image;
}

TexturePtr ScreenShotMaker::CaptureFrame(int width, int height) {
    const TexturePtr image = Texture::Create({width, height}, BLACK);
    for (const Ref<Camera>& camera : cameras)
        if (camera) camera->RenderTo(image);
    std::vector<Color32> pixels = image->pixels();
    for (Color32& pixel : pixels) {
        pixel = pixel.Premultiplied();
        pixel.a = 255;
    }
    image->SetPixels(std::move(pixels));
    return image;
}

TexturePtr ScreenShotMaker::CropImage(const Texture& source, const ScreenShotOption& option) {
    const PixelWindow window = ScreenShotOptionExtension::Crop(option, source.width(), source.height());
    std::vector<Color32> pixels;
    for (int y = window.y; y < window.y + window.height; ++y) {
        const auto first = source.pixels().begin() + y * source.width() + window.x;
        pixels.insert(pixels.end(), first, first + window.width);
    }
    return Texture::Create({window.width, window.height}, std::move(pixels));
}

TexturePtr ScreenShotMaker::ResizeImage(const Texture& source, int width, int height) {
    return TextureUtil::ScaleTexture(source, width, height);
}

void ScreenShotMaker::MergeOverlay(Texture& source, const ScreenShotOption& option) {
    if (!overlay || overlay->width() == 0) return;
    const int fullHeight = FloorToInt(float(overlay->height()) / float(overlay->width()) * float(source.width()));
    const PixelWindow place =
        ScreenShotOptionExtension::Place(option, source.width(), source.height(), source.width(), fullHeight);
    const TexturePtr scaled = ResizeImage(*overlay, place.width, place.height);
    for (int y = 0; y < place.height; ++y) {
        for (int x = 0; x < place.width; ++x) {
            const Color top = scaled->GetPixel(x, y);
            source.SetPixel(place.x + x, place.y + y, Lerp(source.GetPixel(place.x + x, place.y + y), top, top.a));
        }
    }
}

Routine ScreenShotMaker::CaptureAtEndOfFrame(Delegate<void(TexturePtr)> callback) {
    co_await EndOfFrame();
    lastScreenShot = TakeCroppedScreenShot(Application::screenSize().x, Application::screenSize().y);
    callback(lastScreenShot);
}

} // namespace Tavrin
