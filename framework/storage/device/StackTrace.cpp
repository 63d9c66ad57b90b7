#include "framework/storage/device/StackTrace.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <memory>

#include "platform/base/text/Format.h"
#include "platform/base/text/Text.h"

namespace Tavrin::DeviceUtil {
namespace {

/// A compiled pattern and its latest match.
class FramePattern {
public:
    explicit FramePattern(const std::string& pattern) {
        int error = 0;
        size_t errorOffset = 0;
        code.reset(pcre2_compile(Units(pattern.c_str()), pattern.size(), 0, &error, &errorOffset, nullptr));
        if (!code) throw Engine::FormatError("The frame pattern is malformed");
        match.reset(pcre2_match_data_create_from_pattern(code.get(), nullptr));
    }

    bool MatchesExactlyOnce(std::string_view line) { return Find(line, 0) && !Find(line, bounds()[1]); }

    std::optional<StackFrame> Parse(std::string_view line) {
        if (!Find(line, 0)) return std::nullopt;
        const auto className = Group(line, "class");
        const auto method = Group(line, "method");
        if (!className || !method) return std::nullopt;
        const std::string file = Group(line, "file").value_or(*className);
        if (file == "<filename unknown>") return StackFrame{*className, *method, *className, "0"};
        return StackFrame{*className, *method, file, Group(line, "line").value_or("0")};
    }

private:
    static PCRE2_SPTR Units(const char* text) { return reinterpret_cast<PCRE2_SPTR>(text); }

    const size_t* bounds() const { return pcre2_get_ovector_pointer(match.get()); }

    bool Find(std::string_view line, size_t from) {
        return pcre2_match(code.get(), Units(line.data()), line.size(), from, 0, match.get(), nullptr) > 0;
    }

    std::optional<std::string> Group(std::string_view line, const char* name) const {
        const int group = pcre2_substring_number_from_name(code.get(), Units(name));
        if (group < 0 || bounds()[2 * group] == PCRE2_UNSET) return std::nullopt;
        return std::string(line.begin() + bounds()[2 * group], line.begin() + bounds()[2 * group + 1]);
    }

    std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> code{nullptr, pcre2_code_free};
    std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> match{nullptr, pcre2_match_data_free};
};

} // namespace

std::optional<StackFrame> ParseFrameString(const std::string& pattern, std::string_view line) {
    return FramePattern(pattern).Parse(line);
}

std::vector<StackFrame> ParseStackTrace(std::string_view stackTrace) {
    const std::vector<std::string> lines = Engine::Text::Split(stackTrace, "\n");
    std::vector<StackFrame> frames;
    for (const std::string& candidate : {FrameRegexWithFileInfo, FrameRegexWithoutFileInfo}) {
        FramePattern pattern(candidate);
        if (!pattern.MatchesExactlyOnce(lines.front())) continue;
        for (const std::string& line : lines)
            if (std::optional<StackFrame> frame = pattern.Parse(line)) frames.push_back(std::move(*frame));
        break;
    }
    return frames;
}

std::string ParseStackTraceToString(std::string_view stackTrace) {
    std::string text;
    for (const StackFrame& frame : ParseStackTrace(stackTrace))
        text += Engine::Format("<{0}, L{1}> {2}:: {3}\n", frame.file, frame.line, frame.className, frame.method);
    return text;
}

} // namespace Tavrin::DeviceUtil
