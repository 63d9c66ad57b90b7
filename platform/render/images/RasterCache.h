#pragma once

#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/render/Device.h"
#include "platform/render/Material.h"
#include "platform/render/images/Sprite.h"

namespace Engine {

class Font;

/// What surrounds a picture on its page, and so what smoothing finds just outside it.
enum class RasterEdge {
    Soft,    ///< Nothing: the outline is smooth at any angle.
    Hard,    ///< Its own edge again: neighbours join without a seam.
    ByShape, ///< Soft when its corners are clear.
};

/// A picture at one size, on a page. It is void once the page has lost its image.
struct Raster {
    std::shared_ptr<Page> page;
    Rect uv;
    Vec2i size;
    /// For a glyph, from the pen to the lower left corner.
    Vec2i offset;
    Effect effect = Effect::Tint;
    RasterEdge edge = RasterEdge::Hard;
    bool soft = false;
    /// Set aside while a picture is gathered: it shows the white spot until its art has been rasterised.
    bool pending = false;
};

/// Rasterises art and glyphs for the sizes at which they appear, and keeps them on shared pages of the device.
/// Between frames, the pages unused for longest make way when all together pass the budget.
class RasterCache {
public:
    static constexpr int PAGE_SIZE = 2048;
    static constexpr int64_t PIXEL_BUDGET = 8 * PAGE_SIZE * PAGE_SIZE;
    /// Where the white spot of a shared page lies.
    static constexpr float WHITE_UV = 2.f / PAGE_SIZE;

    static RasterCache& instance();
    /// The next of the few scales, three to each doubling, that moving things share.
    static float Quantize(float scale);

    /// Unless the size must be `exact`, a raster of about that many pixels serves.
    const Raster& Of(const Sprite& sprite, Vec2 pixels, bool exact, Effect effect, RasterEdge edge);
    const Raster& Of(const Texture& texture, Effect effect);
    /// Without a page for a glyph that leaves no mark.
    const Raster& Of(const Font& font, char32_t character, float size, float shift, float thicken);
    /// The shared page that is being filled.
    const std::shared_ptr<Page>& OpenPage();

    /// Runs `draw`, which builds a picture, with the art that it lacks set aside; then rasterises that art on several
    /// threads at once and, if there was any, runs `draw` again. Glyphs and textures are rasterised as they are met.
    /// Calls may nest: an inner one places all art set aside so far.
    void Gathered(const std::function<void()>& draw);

    /// What has been rasterised so far, so that a measurement can set it apart from the rest of a frame.
    struct Tally {
        int64_t rasters = 0;
        double seconds = 0;
    };
    const Tally& tally() const { return done; }

    void BeginFrame();
    void MarkUsed(Page& page) const { page.lastUse = frame; }
    /// Lets go of every image of the device.
    void Clear();
    int64_t pixelsHeld() const;

private:
    struct Packer;
    struct Job;
    class Timed;
    /// Pixels ready for a page: with their effect, premultiplied and padded.
    struct Prepared {
        std::vector<Color32> padded;
        Vec2i size;
        Effect effect;
        RasterEdge edge;
        bool soft;
    };
    struct Held {
        std::weak_ptr<Page> page;
        int64_t pixels;
    };

    RasterCache();
    ~RasterCache();
    std::shared_ptr<Page> NewPage(Vec2i size);
    static Prepared Prepare(std::vector<Color32> pixels, Vec2i size, Effect effect, RasterEdge edge);
    Raster Place(const Prepared& prepared, bool shared);
    /// Rasterises what has been set aside, and places it in the order in which it was asked for.
    void PlacePending();
    void DropPending();

    std::vector<Held> pages;
    std::shared_ptr<Page> open;
    std::unique_ptr<Packer> packer;
    std::map<std::tuple<char32_t, int, int, int, const Font*>, Raster> glyphs;
    std::vector<Job> pending;
    int gathering = 0;
    int64_t setAside = 0;
    int64_t frame = 0;
    Tally done;
};

} // namespace Engine
