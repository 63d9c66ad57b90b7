#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/render/images/Texture.h"

/// Finds the colours that make up most of a picture, and clears a plain background from it.
/// A tolerance is the mean difference of red, green and blue, in percent. A null texture throws
/// `std::invalid_argument`.
namespace Tavrin::DominantColors {

struct ColorAmount {
    Engine::Color32 color;
    int amount = 0;
};

/// The commonest colours among the opaque pixels, commonest first; nothing when no pixel is opaque.
///
/// After the first, a colour needs one in `minimiumColorPercentage` of the pixels, and more than
/// `colorLimiterPercentage` percent as many as the last colour taken (five percent, for the runner-up).
std::optional<std::vector<Engine::Color32>> GetColors32FromImage(const Engine::TexturePtr& texture, int maxColorAmount,
                                                                 float colorLimiterPercentage, int toleranceUniteColors,
                                                                 float minimiumColorPercentage);
std::optional<std::vector<std::string>> GetHexColorsFromImage(const Engine::TexturePtr& texture, int maxColorAmount,
                                                              float colorLimiterPercentage, int toleranceUniteColors,
                                                              float minimiumColorPercentage);

/// Adds each entry to every earlier one that it resembles. With `replaceSimilarColors`, the more saturated colour
/// stays.
std::vector<ColorAmount> UniteSimilarColors(const std::vector<ColorAmount>& colorAmounts, int tolerance,
                                            bool replaceSimilarColors);

/// Whether two colours differ by less than the tolerance, alpha apart.
bool ColorTest(Engine::Color32 a, Engine::Color32 b, float tolerance);
double GetColorSaturation(Engine::Color32 color);
/// "#RRGGBB".
std::string ColorToHex(Engine::Color32 color);

/// Clears the pixels like `compareColor` that are joined to (x, y), and answers the same texture.
Engine::TexturePtr FloodFill(Engine::TexturePtr texture, Engine::Color32 compareColor, int x, int y, float tolerance);
/// The same from the lower left corner.
Engine::TexturePtr RemoveBorder(Engine::TexturePtr texture, Engine::Color32 compareColor, float tolerance);

} // namespace Tavrin::DominantColors
