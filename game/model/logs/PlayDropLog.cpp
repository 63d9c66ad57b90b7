/*
 * Keeps the columns as digits in memory and packs each into four bits for sending.
 */
#include "game/model/logs/PlayDropLog.h"

#include "platform/io/Base64.h"

namespace {

// The four bits of an entry, lowest first.
constexpr int FILLED = 1, FOUR = 2, TWO = 4, ONE = 8;

int ShiftOfEntry(size_t index) {
    return index % 2 * 4;
}

} // namespace

PlayDropLog::PlayDropLog(const std::string& bytes) {
    for (size_t i = 0; i < bytes.size() * 2; ++i) {
        // The shift leaves the neighbouring entry or sign bits above the lowest four, which does
        // no harm because only those four are tested.
        const int entry = bytes[i / 2] >> ShiftOfEntry(i);
        if (!(entry & FILLED)) break;
        Add(entry & FOUR ? 4 : (entry & TWO ? 2 : 0) + (entry & ONE ? 1 : 0));
    }
}

void PlayDropLog::Add(int column) {
    if (column >= 0 && column <= 4) digits += char('0' + column);
}

std::string PlayDropLog::ToBytes() const {
    static constexpr int COLUMN_BITS[] = {0, ONE, TWO, TWO | ONE, FOUR};
    // Rounded up, so an odd count leaves the last high half at zero. Its missing `FILLED` bit is
    // what stops the reader there.
    std::string bytes((digits.size() + 1) / 2, 0);
    // Columns 3 and 4 become 13 and 3, which pack into the byte 0x3D, the first column in the low
    // half.
    for (size_t i = 0; i < digits.size(); ++i)
        bytes[i / 2] |= (FILLED | COLUMN_BITS[digits[i] - '0']) << ShiftOfEntry(i);
    return bytes;
}

std::string PlayDropLog::ToBase64() const {
    return Engine::Base64::ToWebSafe(Engine::Base64::Encode(ToBytes()));
}
