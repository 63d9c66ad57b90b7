/*
 * Writes and reads date texts through one pattern language. SplitPattern cuts a pattern into
 * pieces, which ToString turns into text one by one, while the parsers feed them to DateFields in
 * the same order as a ClockScanner moves through the text. Finish then checks what only the whole
 * can tell and builds the DateTime. The pieces are views into the pattern, which must outlive
 * them. ICU serves ToGeneralString alone, for the order and marks of a culture.
 */
#include <unicode/udat.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/base/text/ClockScanner.h"
#include "platform/base/text/DateTime.h"
#include "platform/base/text/Format.h"
#include "platform/base/text/Text.h"

namespace Engine {
namespace {

constexpr std::string_view ROUND_TRIP_PATTERN = "yyyy-MM-ddTHH:mm:ss.fffffffK";
constexpr std::string_view INVARIANT_PATTERN = "MM/dd/yyyy HH:mm:ss";
/// Two-digit years up to this one belong to the 2000s.
constexpr int LAST_SHORT_YEAR = 49;

/// A run of one field letter, or literal text (letter 0).
struct PatternPiece {
    char letter;
    std::string_view text;
};

std::vector<PatternPiece> SplitPattern(std::string_view pattern) {
    if (pattern == "o" || pattern == "O") pattern = ROUND_TRIP_PATTERN;
    std::vector<PatternPiece> pieces;
    while (!pattern.empty()) {
        const char c = pattern[0];
        if (c == '\'') {
            const size_t close = pattern.find('\'', 1);
            if (close == pattern.npos) throw FormatError("The date pattern has an unclosed quote");
            pieces.push_back({0, pattern.substr(1, close - 1)});
            pattern.remove_prefix(close + 1);
            continue;
        }
        // A run is one repeated character, so "yyyy-MM" gives "yyyy", "-" and "MM". The capital T
        // of the round-trip form is no field letter and stays literal.
        const std::string_view run = pattern.substr(0, pattern.find_first_not_of(c));
        const bool field = std::string_view("yMdHhmsftzK").find(c) != pattern.npos;
        if (field && run.size() > ClockScanner::FRACTION_DIGITS) throw FormatError("A date field is too long");
        pieces.push_back({field ? c : '\0', run});
        pattern.remove_prefix(run.size());
    }
    return pieces;
}

std::string OffsetText(DateTime time) {
    const int64_t minutes = (time - time.ToUniversalTime()).ticks / TimeSpan::TICKS_PER_MINUTE;
    // The sign is written apart from the hours, which would lose it below one hour: -30 minutes
    // gives "-00:30".
    return FormatInvariant("{0}{1:D2}:{2:D2}", minutes < 0 ? '-' : '+', std::abs(minutes) / 60, std::abs(minutes) % 60);
}

std::string PieceText(DateTime time, PatternPiece piece) {
    const size_t width = piece.text.size();
    const auto padded = [&](int value) { return ToInvariantText(value, "D" + std::to_string(width)); };
    switch (piece.letter) {
        case 'y': return padded(width <= 2 ? time.year() % 100 : time.year());
        case 'M': return padded(time.month());
        case 'd': return padded(time.day());
        case 'H': return padded(time.hour());
        // Maps 0 and 12 to 12, and 13 to 1.
        case 'h': return padded((time.hour() + 11) % 12 + 1);
        case 'm': return padded(time.minute());
        case 's': return padded(time.second());
        // Padded to seven digits before the cut, so that 0.04 s, which is 400000 ticks, gives
        // "040" for fff. Digits beyond the width are dropped, not rounded.
        case 'f': return ToInvariantText(time.ticks % TimeSpan::TICKS_PER_SECOND, "D7").substr(0, width);
        case 't': return time.hour() < 12 ? "AM" : "PM";
        case 'z': return OffsetText(time);
        case 'K':
            return time.kind == DateTime::Kind::Local ? OffsetText(time) : time.kind == DateTime::Kind::Utc ? "Z" : "";
        default: return std::string(piece.text);
    }
}

/// The fields of a date text, as they are read.
struct DateFields {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, fraction = 0;
    std::optional<bool> afternoon;
    std::optional<TimeSpan> offset;

    void Read(ClockScanner& scanner, PatternPiece piece) {
        const size_t width = piece.text.size();
        // One letter takes one or two digits; a longer run takes exactly as many digits as it has
        // letters.
        const auto number = [&] { return scanner.Number(width, std::max<size_t>(width, 2)); };
        switch (piece.letter) {
            case 'y':
                year = number();
                // "49" becomes 2049 and "50" becomes 1950.
                if (width <= 2) year += year <= LAST_SHORT_YEAR ? 2000 : 1900;
                break;
            case 'M': month = number(); break;
            case 'd': day = number(); break;
            case 'H':
            case 'h': hour = number(); break;
            case 'm': minute = number(); break;
            case 's': second = number(); break;
            case 'f': fraction = scanner.FractionTicks(width, width); break;
            case 't':
                afternoon = scanner.Take("PM");
                scanner.Require(*afternoon || scanner.Take("AM"));
                break;
            case 'z':
            // Where K stands the zone may be absent, as it is for an unspecified time; z demands
            // one.
            case 'K': scanner.Require(ReadZone(scanner) || piece.letter == 'K'); break;
            default:
                scanner.Require(scanner.Take(piece.text));
                // A literal Z in the pattern also makes the result UTC.
                if (piece.text == "Z") offset = TimeSpan();
        }
    }

    bool ReadZone(ClockScanner& scanner) {
        if (scanner.Take("Z")) {
            offset = TimeSpan();
        } else if (const int sign = scanner.Take("+") ? 1 : scanner.Take("-") ? -1 : 0) {
            const int hours = scanner.Number(1, 2);
            // The minutes may follow without a colon or be left out: "+05:30" and "+0530" both
            // give 330 minutes, and "+09" gives 540. After a colon, two digits are required.
            const int minutes = scanner.Take(":") ? scanner.Number(2, 2) : scanner.Number(0, 2);
            scanner.Require(hours < 24 && minutes < 60);
            offset = TimeSpan::FromMinutes(sign * (hours * 60 + minutes));
        }
        return offset.has_value();
    }

    DateTime Finish(const ClockScanner& scanner) const {
        scanner.Require(scanner.done() && (!afternoon || hour <= 12));
        // 12 AM becomes 0, 12 PM stays 12 and 1 PM becomes 13.
        const int hourOfDay = afternoon ? hour % 12 + (*afternoon ? 12 : 0) : hour;
        const auto kind = offset ? DateTime::Kind::Utc : DateTime::Kind::Unspecified;
        try {
            // Subtracting the offset gives UTC: 10:00+02:00 is 08:00. That step can leave the
            // range of years too, so it stands inside the try and is reported as a FormatError
            // like any impossible date.
            return DateTime::FromParts(year, month, day, hourOfDay, minute, second, kind) + TimeSpan{fraction} -
                   offset.value_or(TimeSpan());
        } catch (const std::out_of_range& error) {
            throw FormatError(error.what());
        }
    }
};

DateFields ReadFields(ClockScanner& scanner, std::string_view pattern) {
    DateFields fields;
    for (PatternPiece piece : SplitPattern(pattern)) fields.Read(scanner, piece);
    return fields;
}

} // namespace

DateTime DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    ClockScanner scanner(text);
    return ReadFields(scanner, pattern).Finish(scanner);
}

DateTime DateTime::ParseRoundTrip(std::string_view text) {
    ClockScanner scanner(text);
    DateFields fields = ReadFields(scanner, "yyyy-MM-ddTHH:mm:ss");
    if (scanner.Take(".")) fields.fraction = scanner.FractionTicks();
    // The zone must be read before Finish, which refuses leftover text. "Z" gives UTC, an offset
    // such as "+00:00" gives the same moment on the device's local clock, and no zone leaves the
    // reading unspecified.
    const bool local = fields.ReadZone(scanner) && !text.ends_with('Z');
    const DateTime time = fields.Finish(scanner);
    return local ? time.ToLocalTime() : time;
}

std::string DateTime::ToString(std::string_view pattern) const {
    if (pattern.empty() || pattern == "G") return ToGeneralString(Culture::Current());
    std::string text;
    for (PatternPiece piece : SplitPattern(pattern)) text += PieceText(*this, piece);
    return text;
}

std::string DateTime::ToGeneralString(const Culture& culture) const {
    // The invariant pattern is neither empty nor "G", so ToString does not call back here.
    if (culture.name.empty()) return ToString(INVARIANT_PATTERN);

    UErrorCode status = U_ZERO_ERROR;
    // Without the calendar keyword, Thai, for one, would count its years in the Buddhist era.
    const std::string locale = culture.name + "@calendar=gregorian;numbers=latn";
    // Formatting in UTC shows the ticks as they stand, whatever their kind, and keeps ICU from
    // adding the device's offset. If opening fails, udat_format sees the failed status and does
    // nothing, and the invariant pattern is used instead.
    const std::unique_ptr<UDateFormat, decltype(&udat_close)> format(
        udat_open(UDAT_MEDIUM, UDAT_SHORT, locale.c_str(), u"UTC", -1, nullptr, 0, &status), &udat_close);
    char16_t units[128];
    const UDate moment = TimeSpan{ticks - UNIX_EPOCH_TICKS}.totalMilliseconds();
    const int length = udat_format(format.get(), moment, units, std::size(units), nullptr, &status);
    return U_SUCCESS(status) ? Text::FromUtf16({units, size_t(length)}) : ToString(INVARIANT_PATTERN);
}

} // namespace Engine
