/*
 * Ranks the colours of a texture by counting them, and edits its background in place. The ranking
 * counts exact opaque colours, merges near ones, sorts them by amount and then filters them
 * against limits; the hex variant only converts that result. Merging and flood filling share
 * `ColorTest`, so a tolerance means the same in both. The functions keep no state between calls.
 */
#include "framework/ui/visual/colors/DominantColors.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <unordered_map>

#include "framework/ui/visual/textures/TextureDrawingExtension.h"
#include "platform/base/text/Format.h"

using namespace Engine;

namespace Tavrin::DominantColors {
namespace {

constexpr float RUNNER_UP_PERCENTAGE = 5;

void RequireTexture(const TexturePtr& texture) {
    if (!texture) throw std::invalid_argument("Texture null");
}

/// In order of first appearance.
std::vector<ColorAmount> CountOpaqueColors(const Texture& texture) {
    std::vector<ColorAmount> counts;
    // Holds indices into `counts` rather than pointers, which would dangle once the vector grows.
    // Since alpha is 255 throughout, the packed key tells colours apart by red, green and blue
    // alone.
    std::unordered_map<uint32_t, size_t> places;
    for (Color32 pixel : texture.pixels()) {
        if (pixel.a != 255) continue;
        const auto [place, isNew] = places.try_emplace(std::bit_cast<uint32_t>(pixel), counts.size());
        if (isNew) counts.push_back({pixel});
        ++counts[place->second].amount;
    }
    return counts;
}

} // namespace

std::optional<std::vector<Color32>> GetColors32FromImage(const TexturePtr& texture, int maxColorAmount,
                                                         float colorLimiterPercentage, int toleranceUniteColors,
                                                         float minimiumColorPercentage) {
    RequireTexture(texture);
    if (maxColorAmount <= 0) throw std::invalid_argument("maxColorAmount must be higher than 0");
    // Merging comes before sorting, so a merged group goes by its first colour in pixel order, not
    // by its commonest one.
    std::vector<ColorAmount> table = UniteSimilarColors(CountOpaqueColors(*texture), toleranceUniteColors, false);
    if (table.empty()) return std::nullopt;
    // A stable sort keeps colours of equal amount in order of first appearance, so the same
    // picture gives the same list.
    std::ranges::stable_sort(table, std::greater(), &ColorAmount::amount);
    int64_t total = 0;
    for (const ColorAmount& entry : table) total += entry.amount;

    std::vector<Color32> colors{table[0].color};
    float reference = float(table[0].amount);
    for (size_t i = 1; i < table.size() && std::ssize(colors) < maxColorAmount; ++i) {
        const float amount = float(table[i].amount);
        // With amounts 600, 40 and 30, the second is 6.7 percent of 600 and passes the limit of 5.
        // The third is then measured against 40, which makes 75 percent. A rejected colour leaves
        // `reference` as it was.
        const float limit = i == 1 ? RUNNER_UP_PERCENTAGE : colorLimiterPercentage;
        // The first test divides: with 670 pixels and a `minimiumColorPercentage` of 100, a colour
        // needs at least 6.7 of them.
        if (amount >= float(total) / minimiumColorPercentage && amount / reference * 100 > limit) {
            colors.push_back(table[i].color);
            reference = amount;
        }
    }
    return colors;
}

std::optional<std::vector<std::string>> GetHexColorsFromImage(const TexturePtr& texture, int maxColorAmount,
                                                              float colorLimiterPercentage, int toleranceUniteColors,
                                                              float minimiumColorPercentage) {
    const auto colors = GetColors32FromImage(texture, maxColorAmount, colorLimiterPercentage, toleranceUniteColors,
                                             minimiumColorPercentage);
    if (!colors) return std::nullopt;
    std::vector<std::string> texts;
    for (Color32 color : *colors) texts.push_back(ColorToHex(color));
    return texts;
}

std::vector<ColorAmount> UniteSimilarColors(const std::vector<ColorAmount>& colorAmounts, int tolerance,
                                            bool replaceSimilarColors) {
    std::vector<ColorAmount> united;
    for (const ColorAmount& entry : colorAmounts) {
        bool joined = false;
        for (ColorAmount& kept : united) {
            // The loop goes on after a match, so one entry can count towards several kept colours
            // and the sum of amounts can exceed the pixel count.
            if (!ColorTest(entry.color, kept.color, float(tolerance))) continue;
            if (replaceSimilarColors && GetColorSaturation(kept.color) < GetColorSaturation(entry.color))
                kept.color = entry.color;
            kept.amount += entry.amount;
            joined = true;
        }
        if (!joined) united.push_back(entry);
    }
    return united;
}

bool ColorTest(Color32 a, Color32 b, float tolerance) {
    const auto apart = [](int x, int y) { return float(std::abs(x - y)) / 255; };
    // A difference of 51 in red alone gives 0.2 / 3 * 100, about 6.7: within a tolerance of 7, but
    // not of 6. The comparison is strict, so at 0 not even equal colours match.
    return (apart(a.r, b.r) + apart(a.g, b.g) + apart(a.b, b.b)) / 3 * 100 < tolerance;
}

double GetColorSaturation(Color32 color) {
    const auto [min, max] = std::minmax({color.r, color.g, color.b});
    // Black would divide by zero, so it counts as unsaturated. For (200, 100, 50) the result is 1
    // - 50 / 200 = 0.75.
    return max == 0 ? 0 : 1 - double(min) / max;
}

std::string ColorToHex(Color32 color) {
    return FormatInvariant("#{0:X6}", color.r << 16 | color.g << 8 | color.b);
}

TexturePtr FloodFill(TexturePtr texture, Color32 compareColor, int x, int y, float tolerance) {
    RequireTexture(texture);
    TextureDrawingExtension::FillRegion(*texture, {x, y}, Color32(),
                                        [&](Color32 pixel) { return ColorTest(compareColor, pixel, tolerance); });
    return texture;
}

TexturePtr RemoveBorder(TexturePtr texture, Color32 compareColor, float tolerance) {
    return FloodFill(std::move(texture), compareColor, 0, 0, tolerance);
}

} // namespace Tavrin::DominantColors
