/*
 * Finds or makes a raster of a sprite, texture or glyph, and uploads it to a page of the device.
 * Pixels pass through `Prepare`, which applies effect, alpha and padding, and then `Place`, which
 * finds them a spot. Inside `Gathered`, missing sprite art becomes a placeholder and a job
 * instead; `PlacePending` runs the jobs on several threads and fills the placeholders in. Sprites
 * and textures hold their own rasters, glyphs live in a map here, and any raster whose page has
 * lost its image counts as missing.
 */
#include "platform/render/images/RasterCache.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <exception>
#include <numeric>
#include <system_error>
#include <thread>

#include "platform/base/Log.h"
#include "platform/render/Graphics.h"
#include "platform/render/text/Font.h"

namespace Engine {
namespace {

// In texels. The spot is the first thing packed on a shared page, and `WHITE_UV` points at its
// middle.
constexpr int WHITE_SPOT = 4;
/// A soft quad takes in one texel around its picture, and smoothing reaches into the next.
constexpr int PADDING = 2;
/// A picture of more pixels than this gets a page of its own.
constexpr int LARGE_AREA = 640 * 640;
constexpr float SHORTEST_SHARED_SIDE = 8;
constexpr float LONGEST_SIDE = 2560;
constexpr size_t MOST_RASTERS_OF_A_SPRITE = 32;

// For 100 by 100, rasters from 97 to 151 a side serve. For 1000 by 1000, the range is 800 to 2001.
bool IsNear(Vec2 have, Vec2 want) {
    // Large art takes long enough to rasterise that a zoom would stutter, so it puts up with more.
    const bool large = want.x * want.y > LARGE_AREA;
    const Vec2 least = want * (large ? 0.8f : 0.97f);
    const Vec2 most = want * (large ? 2.f : 1.5f) + 1.f;
    return have.x >= least.x && have.y >= least.y && have.x <= most.x && have.y <= most.y;
}

Color32 WithEffect(Color32 pixel, Effect effect) {
    if (effect == Effect::White) return {255, 255, 255, pixel.a};
    if (effect != Effect::Grey) return pixel;
    // The weights add up to 256, so the shift by 8 keeps white at 255.
    const auto grey = uint8_t((pixel.r * 77 + pixel.g * 150 + pixel.b * 29) >> 8);
    return {grey, grey, grey, pixel.a};
}

bool HasClearCorners(const std::vector<Color32>& pixels, Vec2i size) {
    return !(pixels.front().a | pixels[size.x - 1].a | pixels[pixels.size() - size.x].a | pixels.back().a);
}

/// The pixels inside their padding.
std::vector<Color32> Padded(const std::vector<Color32>& pixels, Vec2i size, bool soft) {
    const Vec2i outer = size + 2 * PADDING;
    std::vector<Color32> padded(size_t(outer.x) * outer.y);
    // Soft padding stays clear. Hard padding repeats the outermost pixels, with the clamped row
    // below filling the rows above and below the picture.
    const int repeated = soft ? 0 : PADDING;
    for (int y = -repeated; y < size.y + repeated; ++y) {
        const Color32* from = &pixels[size_t(std::clamp(y, 0, size.y - 1)) * size.x];
        Color32* to = &padded[size_t(y + PADDING) * outer.x + PADDING];
        std::fill_n(to - repeated, repeated, from[0]);
        std::fill_n(std::copy_n(from, size.x, to), repeated, from[size.x - 1]);
    }
    return padded;
}

} // namespace

/// Adds the time of its scope, and the rasters it makes, to the tally.
class RasterCache::Timed {
public:
    Timed(Tally& tally, size_t rasters) : tally(tally), start(std::chrono::steady_clock::now()) {
        tally.rasters += int64_t(rasters);
    }
    ~Timed() { tally.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); }
    Timed(const Timed&) = delete;
    Timed& operator=(const Timed&) = delete;

private:
    Tally& tally;
    std::chrono::steady_clock::time_point start;
};

/// Art set aside to be rasterised off the frame thread. Only `Run` touches it there.
struct RasterCache::Job {
    // Nothing may escape from here, as an exception that leaves a thread's function ends the
    // program. `PlacePending` reports the error later.
    void Run() {
        try {
            art = sprite->Rasterize(size);
        } catch (...) {
            error = std::current_exception();
            // Art that cannot be read is kept as a blank, so that it is reported once and not in every frame.
            art.assign(size_t(size.x) * size.y, {});
        }
        prepared = Prepare(std::move(art), size, effect, edge);
    }

    std::shared_ptr<Raster> raster;
    SpritePtr sprite;
    Vec2i size;
    Effect effect;
    RasterEdge edge;
    bool shared;
    std::vector<Color32> art;
    Prepared prepared;
    std::exception_ptr error;
};

// The context points into `nodes`, so a packer must stay where it was initialised. One node per
// texel of width lets it pack without coarser steps.
struct RasterCache::Packer {
    Packer() { stbrp_init_target(&context, PAGE_SIZE, PAGE_SIZE, nodes, PAGE_SIZE); }

    // Packs one rectangle at a time, around those already taken. Nothing is returned when no room
    // is left.
    std::optional<Vec2i> Take(Vec2i size) {
        stbrp_rect rect{0, size.x, size.y};
        if (!stbrp_pack_rects(&context, &rect, 1)) return std::nullopt;
        return Vec2i(rect.x, rect.y);
    }

    stbrp_context context;
    stbrp_node nodes[PAGE_SIZE];
};

RasterCache::RasterCache() = default;
RasterCache::~RasterCache() = default;

RasterCache& RasterCache::instance() {
    static RasterCache& cache = *new RasterCache;
    return cache;
}

// A scale of 1.1 becomes about 1.26, a third of a doubling above 1. The 0.01 keeps a scale that is
// already on a step from being rounded up to the next. The scale must be positive.
float RasterCache::Quantize(float scale) {
    return std::exp2(std::ceil(std::log2(scale) * 3 - 0.01f) / 3);
}

// Returns the first raster that fits, or makes one. The reference lasts while the sprite keeps
// that raster, which a later miss may drop.
const Raster& RasterCache::Of(const Sprite& sprite, Vec2 pixels, bool exact, Effect effect, RasterEdge edge) {
    const Vec2 want = glm::clamp(exact ? glm::round(pixels) : pixels, exact ? 1 : SHORTEST_SHARED_SIDE, LONGEST_SIDE);
    for (const auto& raster : sprite.rasters) {
        // Whether art set aside has clear corners is not known yet.
        const bool edgeFits = edge == RasterEdge::ByShape || raster->pending
                                  ? raster->edge == edge
                                  : raster->soft == (edge == RasterEdge::Soft);
        if (raster->effect != effect || !edgeFits || !raster->page->image) continue;
        // A placeholder still shows the white spot, so it serves only while gathering, when the
        // picture will be drawn again.
        if (raster->pending && !gathering) continue;
        if (exact ? Vec2(raster->size) == want : IsNear(raster->size, want)) return *raster;
    }

    const Vec2 scale = want / sprite.size();
    // A sprite 100 wide wanted at 110 is made at 126, which also serves nearby sizes as it moves.
    // Subtracting 0.01 stops a rounding error from adding a pixel.
    const Vec2 shared = glm::ceil(Vec2(Quantize(scale.x), Quantize(scale.y)) * sprite.size() - 0.01f);
    const Vec2i size = exact ? want : glm::min(shared, LONGEST_SIDE);
    // A long, thin picture fails the second test: 1600 by 100 is small in area but exceeds 1536,
    // three quarters of a page.
    const bool fitsSharedPage = size.x * size.y <= LARGE_AREA && std::max(size.x, size.y) <= PAGE_SIZE * 3 / 4;
    std::erase_if(sprite.rasters,
                  [&](auto& raster) { return !raster->page->image || (raster->pending && !gathering); });
    if (sprite.rasters.size() >= MOST_RASTERS_OF_A_SPRITE) sprite.rasters.erase(sprite.rasters.begin());

    // The job needs shared ownership to keep the sprite alive until it has run. A sprite that no
    // shared pointer owns is rasterised at once.
    if (SpritePtr kept = sprite.weak_from_this().lock(); kept && gathering) {
        auto raster = std::make_shared<Raster>(Raster{.page = OpenPage(),
                                                      .uv = {WHITE_UV, WHITE_UV, 0, 0},
                                                      .size = size,
                                                      .effect = effect,
                                                      .edge = edge,
                                                      .pending = true});
        pending.push_back({.raster = raster,
                           .sprite = std::move(kept),
                           .size = size,
                           .effect = effect,
                           .edge = edge,
                           .shared = fitsSharedPage});
        ++setAside;
        return *sprite.rasters.emplace_back(std::move(raster));
    }

    const Timed timed(done, 1);
    // Art that cannot be read is kept as a blank, so that it is reported once and not in every frame.
    std::vector<Color32> art(size_t(size.x) * size.y);
    Log::Guard([&] { art = sprite.Rasterize(size); });
    return *sprite.rasters.emplace_back(
        std::make_shared<Raster>(Place(Prepare(std::move(art), size, effect, edge), fitsSharedPage)));
}

// A texture is kept at its own size, one raster per effect, on a page of its own.
const Raster& RasterCache::Of(const Texture& texture, Effect effect) {
    std::erase_if(texture.rasters, [](auto& raster) { return !raster->page->image; });
    for (const auto& raster : texture.rasters)
        if (raster->effect == effect) return *raster;
    const Timed timed(done, 1);
    return *texture.rasters.emplace_back(
        std::make_shared<Raster>(Place(Prepare(texture.pixels(), texture.size(), effect, RasterEdge::Hard), false)));
}

const Raster& RasterCache::Of(const Font& font, char32_t character, float size, float shift, float thicken) {
    // Sizes and shifts are told apart by sixteenths: 12.03 and 12 both give 192 and share a glyph,
    // made with the values that were asked for first.
    const auto [entry, isNew] =
        glyphs.try_emplace({character, RoundToInt(size * 16), RoundToInt(shift * 16), RoundToInt(thicken * 4), &font});
    if (!isNew) return entry->second;

    const Timed timed(done, 1);
    const Font::Coverage coverage = font.Rasterize(character, size, shift, thicken);
    // The entry stays without a page, so a space is not rasterised again at each use.
    if (coverage.values.empty()) return entry->second;
    std::vector<Color32> pixels;
    pixels.reserve(coverage.values.size());
    for (uint8_t value : coverage.values) pixels.push_back({255, 255, 255, value});
    entry->second = Place(Prepare(std::move(pixels), coverage.size, Effect::Tint, RasterEdge::Soft), true);
    entry->second.offset = coverage.offset;
    return entry->second;
}

// Replaces a page that is absent or has lost its image, together with its packer, since the two
// describe the same space.
const std::shared_ptr<Page>& RasterCache::OpenPage() {
    if (open && open->image) return open;
    open = NewPage(Vec2i(PAGE_SIZE));
    packer = std::make_unique<Packer>();
    const std::vector<Color32> white(WHITE_SPOT * WHITE_SPOT, {255, 255, 255, 255});
    open->image->Upload(*packer->Take(Vec2i(WHITE_SPOT)), Vec2i(WHITE_SPOT), white.data());
    open->hasWhite = true;
    return open;
}

// `draw` must bear being run twice. The second run of the outermost call is outside gathering, so
// anything still missing is then rasterised on the spot.
void RasterCache::Gathered(const std::function<void()>& draw) {
    const int64_t before = setAside;
    ++gathering;
    try {
        draw();
    } catch (...) {
        // Only the outermost call drops the jobs. An inner one leaves them, as a caller may catch
        // the exception and carry on.
        if (--gathering == 0) DropPending();
        throw;
    }
    --gathering;
    // Jobs that an outer call set aside earlier do not count here, and wait for that call.
    if (setAside == before) return;
    PlacePending();
    draw();
}

void RasterCache::PlacePending() {
    std::vector<Job> jobs = std::exchange(pending, {});
    if (jobs.empty()) return;
    const Timed timed(done, jobs.size());
    // The largest first, so that no thread is left with a large one at the end.
    std::vector<size_t> order(jobs.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(), [&](size_t i) { return int64_t(jobs[i].size.x) * jobs[i].size.y; });
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        // The atomic counter gives each job to one thread, so the jobs need no lock.
        for (size_t i; (i = next++) < order.size();) jobs[order[i]].Run();
    };
    {
        // This thread works too: five jobs on eight cores start four helpers. The core count may
        // be reported as 0, hence the maximum.
        const size_t helpers = std::min<size_t>(order.size(), std::max(1u, std::thread::hardware_concurrency())) - 1;
        // Leaving this block joins the threads, so all jobs are finished before any is placed.
        std::vector<std::jthread> threads;
        try {
            for (size_t i = 0; i < helpers; ++i) threads.emplace_back(work);
        } catch (const std::system_error&) {
            // The threads that did start, and this one, share the rest.
        }
        work();
    }

    for (Job& job : jobs) {
        // Placing stays on this thread because the pages and packer have no lock. It overwrites
        // the raster that the sprite already holds, which also clears `pending`.
        if (job.error) Log::Guard([&] { std::rethrow_exception(job.error); });
        *job.raster = Place(job.prepared, job.shared);
    }
}

void RasterCache::BeginFrame() {
    ++frame;
    // Expired pages must go first, because the sort below locks each pointer and reads through it.
    std::erase_if(pages, [](const Held& held) { return held.page.expired(); });
    if (pixelsHeld() <= PIXEL_BUDGET) return;

    std::ranges::sort(pages, std::greater(), [](const Held& held) { return held.page.lock()->lastUse; });
    // The least recently used pages are at the back. Only the image is released: rasters may still
    // hold the page, and see from its null image that they are void.
    for (; pixelsHeld() > PIXEL_BUDGET; pages.pop_back()) pages.back().page.lock()->image.reset();
    std::erase_if(glyphs, [](auto& entry) { return !entry.second.page || !entry.second.page->image; });
}

// Rasters held by sprites and textures become void with their pages, and are swept out at the next
// miss. The open page loses its image too, so `OpenPage` starts afresh.
void RasterCache::Clear() {
    for (const Held& held : std::exchange(pages, {}))
        if (const auto page = held.page.lock()) page->image.reset();
    glyphs.clear();
    DropPending();
}

void RasterCache::DropPending() {
    // Without an image, what was set aside is never drawn again, and makes way for the next raster of its sprite.
    const auto none = std::make_shared<Page>();
    for (Job& job : std::exchange(pending, {})) job.raster->page = none;
}

int64_t RasterCache::pixelsHeld() const {
    int64_t total = 0;
    for (const Held& held : pages) total += held.page.expired() ? 0 : held.pixels;
    return total;
}

std::shared_ptr<Page> RasterCache::NewPage(Vec2i size) {
    auto page = std::make_shared<Page>(Page{Graphics::device()->CreateImage(size), false, frame});
    // The list holds pages weakly, so a large picture's page goes as soon as its raster does.
    pages.push_back({page, int64_t(size.x) * size.y});
    return page;
}

// Touches no state of the cache, so that jobs can call it from any thread.
RasterCache::Prepared RasterCache::Prepare(std::vector<Color32> pixels, Vec2i size, Effect effect, RasterEdge edge) {
    const bool soft = edge == RasterEdge::ByShape ? HasClearCorners(pixels, size) : edge == RasterEdge::Soft;
    // The effect comes before the multiplication, or white would lose its alpha. Opaque pixels
    // without an effect are skipped, as multiplying by 255 leaves them unchanged.
    for (Color32& pixel : pixels)
        if (pixel.a < 255 || effect != Effect::Tint) pixel = WithEffect(pixel, effect).Premultiplied();
    return {Padded(pixels, size, soft), size, effect, edge, soft};
}

Raster RasterCache::Place(const Prepared& prepared, bool shared) {
    const Vec2i size = prepared.size;
    Raster raster{.size = size, .effect = prepared.effect, .edge = prepared.edge, .soft = prepared.soft};
    const Vec2i padded = size + 2 * PADDING;
    std::optional<Vec2i> at = Vec2i(0);
    if (shared) {
        OpenPage();
        if (at = packer->Take(padded); !at) {
            // The full page lives on through the rasters that hold it. Dropping it here makes
            // `OpenPage` begin another.
            open.reset();
            OpenPage();
            at = packer->Take(padded);
        }
    }
    raster.page = shared ? open : NewPage(padded);
    // `value` throws if the picture did not fit even on a fresh page. Shared sprites are at most
    // 1540 with padding, and do fit.
    raster.page->image->Upload(at.value(), padded, prepared.padded.data());
    const Vec2 pageSize = shared ? Vec2i(PAGE_SIZE) : padded;
    // Leaves the padding out: a picture 100 wide packed at x = 4 spans 6 / 2048 to 106 / 2048.
    raster.uv = Rect::FromCorners(Vec2(*at + PADDING) / pageSize, Vec2(*at + PADDING + size) / pageSize);
    return raster;
}

} // namespace Engine
