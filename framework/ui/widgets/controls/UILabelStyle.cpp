#include "framework/ui/widgets/controls/UILabelStyle.h"

namespace Tavrin {

void UILabelStyle::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, name, font, fontObject, fontSize, fontStyle, fontColor, alignment, useFloatSpacing, spacingX,
                  spacingY, floatSpacingX, floatSpacingY, useGradient, gradientTop, gradientBottom, effectStyle,
                  effectColor, effectDistance, modifier, overflow, overflowEllipsis, overflowWidth, overflowHeight);
}

} // namespace Tavrin
