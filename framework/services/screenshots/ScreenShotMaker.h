#pragma once

#include <vector>

#include "framework/services/screenshots/ScreenShotOption.h"
#include "platform/render/components/Camera.h"

namespace Tavrin {

/// Takes small pictures of what a fixed set of cameras sees, cropped and with an overlay if so authored.
/// Without a drawing device they are black.
class ScreenShotMaker : public Engine::Component {
public:
    /// The maker that was created last; empty once that one is gone.
    static inline Engine::Ref<ScreenShotMaker> instance;

    void Describe(Engine::Fields& fields) override;

    /// Drawn in this order.
    std::vector<Engine::Ref<Engine::Camera>> cameras;
    /// The width of a capture in pixels, before cropping.
    int size = 320;
    ScreenShotOption crop;
    Engine::TexturePtr overlay;
    /// Where the overlay goes.
    ScreenShotOption merge;
    Engine::TexturePtr lastScreenShot;

    bool isEnabled() const { return !cameras.empty(); }

    /// Takes the picture at the end of this frame, unless the maker is gone by then, and keeps it as `lastScreenShot`.
    void TakeScreenShot(Engine::Delegate<void(Engine::TexturePtr)> callback = nullptr);
    /// At once, in the proportions of `width` to `height`.
    Engine::TexturePtr TakeCroppedScreenShot(int width, int height);
    /// At once, captured at just that size.
    Engine::TexturePtr TakeCroppedScreenShot(int width, int height, const ScreenShotOption& option);
    /// Opaque, and neither cropped nor overlaid.
    Engine::TexturePtr CaptureFrame(int width, int height);

    static Engine::TexturePtr CropImage(const Engine::Texture& source, const ScreenShotOption& option);
    static Engine::TexturePtr ResizeImage(const Engine::Texture& source, int width, int height);
    void MergeOverlay(Engine::Texture& source) { MergeOverlay(source, merge); }
    void MergeOverlay(Engine::Texture& source, const ScreenShotOption& option);

    void Clear() { lastScreenShot.reset(); }

protected:
    void OnCreate() override { instance = this; }
    void OnDestroy() override { Clear(); }

private:
    Engine::Routine CaptureAtEndOfFrame(Engine::Delegate<void(Engine::TexturePtr)> callback);
};

} // namespace Tavrin
