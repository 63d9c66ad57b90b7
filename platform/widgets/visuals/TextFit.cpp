/*
 * Breaks a text into lines for a given room, then retries at smaller sizes until width, height and
 * line count are met. LineBreaker answers these questions for one size at a time, and FitText
 * changes that size between tries. What still does not fit at the last size is cut, and the extent
 * is measured from the lines that remain.
 */
#include "platform/widgets/visuals/TextFit.h"

#include "platform/base/text/Text.h"
#include "platform/render/text/Font.h"

namespace Engine {
namespace {

constexpr float LEAST_SHRINK = 0.5f;
// Sizes tried go from 0.96 down to 0.52 of the original, as the next step, 0.48, is below the
// least.
constexpr float SHRINK_STEP = 0.04f;
// Keeps rounding from rejecting a line that is just as wide as its box.
constexpr float FIT_TOLERANCE = 0.01f;

/// "/home/ana/" as "/", "home/", "ana/".
std::vector<std::string> AfterSlashes(const std::string& word) {
    std::vector<std::string> pieces;
    for (size_t start = 0; start < word.size();) {
        const size_t slash = word.find('/', start);
        // The slash stays with the piece before it, so joining the pieces gives the word back.
        const size_t end = slash == std::string::npos ? word.size() : slash + 1;
        pieces.push_back(word.substr(start, end - start));
        start = end;
    }
    return pieces;
}

class LineBreaker {
public:
    LineBreaker(const TextRoom& room, float size) : room(room), size(size) {}

    bool Fits(const std::string& line) const {
        return room.box.x <= 0 || room.font->Measure(line, size) <= room.box.x + FIT_TOLERANCE;
    }

    std::vector<std::string> Wrap() const {
        std::vector<std::string> lines;
        for (const std::string& paragraph : Text::Split(room.text, "\n")) {
            // A single line is kept whole, so that a cut falls at the last character that fits and
            // not at a word's end.
            if (room.maxLines == 1 || Fits(paragraph)) {
                lines.push_back(paragraph);
                continue;
            }
            // Marks where this paragraph begins, so that its first word does not join the line
            // before.
            const size_t first = lines.size();
            for (const std::string& word : Text::Split(paragraph, " ")) {
                // A path too long for a line of its own goes on from line to line, broken after its slashes, since a
                // player who is told where a file lies needs all of it.
                const bool breaks = !Fits(word) && word.find('/') != std::string::npos;
                std::string_view gap = " ";
                for (const std::string& piece : breaks ? AfterSlashes(word) : std::vector{word}) {
                    if (lines.size() > first && Fits(lines.back() + std::string(gap) + piece))
                        lines.back() += std::string(gap) + piece;
                    else
                        lines.push_back(piece);
                    // Only the first piece is set off by a space; the rest of a path joins on
                    // directly.
                    gap = "";
                }
            }
        }
        return lines;
    }

    std::string Shortened(const std::string& line) const {
        // Cutting by code points keeps a character of several bytes whole. If nothing fits, the
        // ellipsis stands alone.
        std::u32string characters = Text::ToCodePoints(line);
        while (!characters.empty() && !Fits(Text::FromCodePoints(characters) + "…")) characters.pop_back();
        return Text::FromCodePoints(characters) + "…";
    }

    float lineStep() const { return room.font->LineHeight(size) * room.lineSpacing; }

    /// The first line needs only the height of the em.
    size_t lineLimit() const {
        size_t limit = room.maxLines > 0 ? room.maxLines : SIZE_MAX;
        // A height of 100 with size 40 and step 50 gives floor(60.01 / 50) + 1 = 2 lines. A box
        // lower than one em can give 0.
        if (room.box.y > 0 && lineStep() > 0)
            limit =
                std::min<size_t>(limit, std::max(FloorToInt((room.box.y + FIT_TOLERANCE - size) / lineStep()) + 1, 0));
        return limit;
    }

    bool AllFit(const std::vector<std::string>& lines) const {
        return lines.size() <= lineLimit() && std::ranges::all_of(lines, [this](auto& line) { return Fits(line); });
    }

    // Held by reference, so the room must outlive the breaker.
    const TextRoom& room;
    float size;
};

} // namespace

FittedText FitText(const TextRoom& room) {
    LineBreaker breaker(room, room.fontSize);
    std::vector<std::string> lines = breaker.Wrap();
    for (float share = 1 - SHRINK_STEP; room.shrink && share >= LEAST_SHRINK && !breaker.AllFit(lines);
         share -= SHRINK_STEP) {
        breaker.size = room.fontSize * share;
        lines = breaker.Wrap();
    }

    // One line is kept even when the height has room for none.
    if (const size_t limit = std::max<size_t>(breaker.lineLimit(), 1); lines.size() > limit) {
        lines.resize(limit);
        // The last line kept gets an ellipsis even if it fits, since text after it was dropped.
        lines.back() = breaker.Shortened(lines.back());
    }
    Vec2 extent(0, room.font->LineHeight(breaker.size) + float(lines.size() - 1) * breaker.lineStep());
    for (std::string& line : lines) {
        if (!breaker.Fits(line)) line = breaker.Shortened(line);
        extent.x = std::max(extent.x, room.font->Measure(line, breaker.size));
    }
    return {std::move(lines), breaker.size, breaker.lineStep(), extent};
}

} // namespace Engine
