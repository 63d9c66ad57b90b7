/*
 * Prints a wrapped and shrunk text with its shadow and outline. Drawing, measuring and layout all
 * go through Fit, which describes the text and its room and fits again only when that description
 * has changed. Sides that follow the text are marked at creation and get their size in OnLayout.
 */
#include "platform/widgets/visuals/Label.h"

#include <map>

#include "platform/assets/TextTable.h"
#include "platform/render/DrawList.h"
#include "platform/render/text/Font.h"
#include "platform/widgets/Painter.h"
#include "platform/widgets/visuals/TextFit.h"

namespace Engine {
namespace {

std::map<std::string, std::string>& FontRedirections() {
    static std::map<std::string, std::string> redirections;
    return redirections;
}

const Font& FontNamed(const std::string& name) {
    const auto redirected = FontRedirections().find(name);
    // One redirection is followed, not a chain, and a face that is not found falls back to the
    // default font.
    const std::string& face = redirected == FontRedirections().end() ? name : redirected->second;
    const Font* font = face.empty() ? nullptr : Font::Find(face);
    return font ? *font : Font::Default();
}

} // namespace

struct Label::Fitted {
    TextRoom room;
    FittedText text;
};

// Defined here, where Fitted is complete, since the unique_ptr must be able to delete it.
Label::Label() = default;
Label::~Label() = default;

void Label::RedirectFont(const std::string& name, const std::string& face) {
    FontRedirections()[name] = face;
}

void Label::Describe(Fields& fields) {
    Widget::Describe(fields);
    fields.Add("text", source).Names("text");
    ENGINE_FIELDS(fields, font, fontSize, align, verticalAlign, maxLines, lineSpacing, shrink, maxWidth, shadow,
                  shadowOffset, outline, outlineWidth, followsText);
}

void Label::OnCreate() {
    // Decided once, while the size is still as authored: OnLayout later overwrites the zero that
    // marks a side as following.
    if (size.x == 0 && !(anchors().left && anchors().right)) followsText.x = 1;
    if (size.y == 0 && !(anchors().bottom && anchors().top)) followsText.y = 1;
    Widget::OnCreate();
}

std::string Label::shownText() const {
    return source.starts_with('@') && TextTable::Has(source) ? TextTable::Get(source) : source;
}

const Label::Fitted& Label::Fit() {
    // The smaller limit wins, and zero is none: squeezed to 300, a maxWidth of 200 gives 200 and
    // one of 0 gives 300.
    const float limit = squeezedWidth > 0 && (maxWidth <= 0 || squeezedWidth < maxWidth) ? squeezedWidth : maxWidth;
    const Vec2 box(followsText.x ? limit : size.x, followsText.y ? 0 : size.y);
    TextRoom room{shownText(), &FontNamed(font), fontSize, box, maxLines, lineSpacing, shrink};
    // The room holds the translated text and the resolved font, so a new language, redirection or
    // field value causes a refit without a call from any setter. A refit frees the old result, so
    // references to it must not be kept.
    if (!fitted || fitted->room != room) fitted = std::make_unique<Fitted>(Fitted{room, FitText(room)});
    return *fitted;
}

float Label::fittedFontSize() {
    return Fit().text.fontSize;
}

Vec2 Label::printedSize() {
    return Fit().text.extent;
}

bool Label::SqueezeInto(float width) {
    if (!followsText.x) return false;
    // Zero would mean no limit, hence at least 1.
    squeezedWidth = std::max(width, 1.f);
    OnLayout();
    return true;
}

void Label::OnLayout() {
    // A followed side enters Fit as a limit or zero, not as `size`, so writing it here does not
    // disturb the fit.
    for (int axis : {0, 1})
        if (followsText[axis]) size[axis] = printedSize()[axis];
}

void Label::Draw(Painter& painter) {
    const Font& face = *Fit().room.font;
    const FittedText& block = fitted->text;
    const Rect box = rect();

    // Capitals are what the eye centres, so each line counts as a band of the em's height around them.
    const float height = block.fontSize + float(block.lines.size() - 1) * block.lineStep;
    // The enumerators' order matters: 0, 1 and 2 leave none, half or all of the spare height above
    // the text. `align` works likewise.
    const float top = box.max().y - (box.height - height) * float(verticalAlign) / 2;
    // At size 40 with capitals of 28, the baseline lies 34 below the top, leaving 6 above and 6
    // below them.
    const float firstBaseline = top - (block.fontSize + face.CapHeight(block.fontSize)) / 2;

    const auto print = [&](Color ink, Vec2 offset, float thicken) {
        if (ink.a <= 0) return;
        Vec2 pen(0, firstBaseline);
        for (const std::string& line : block.lines) {
            pen.x = box.x + (box.width - face.Measure(line, block.fontSize)) * float(align) / 2;
            painter.list.AddText(face, line, pen + offset,
                                 {.size = block.fontSize, .color = painter.Faded(ink), .thicken = thicken});
            pen.y -= block.lineStep;
        }
    };
    // Later prints cover earlier ones, so the text goes last. The shadow is as thick as the
    // outlined text, and both fade with `color`.
    print(shadow.WithAlpha(shadow.a * color.a), shadowOffset, outline.a > 0 ? outlineWidth : 0);
    print(outline.WithAlpha(outline.a * color.a), {}, outlineWidth);
    print(color, {}, 0);
}

} // namespace Engine
