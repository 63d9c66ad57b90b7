// Whatever bytes the protected store holds, each reader answers a value, logs a corrupt block, or throws only the
// parser's errors; and what an array reader answers, its writer stores and reads back the same.
//
// Input: a first line that says how the rest is stored under a key, with a matching integrity record: "text" as it is,
// "bytes" as its Base64 (the form of an array block), or "cipher" enciphered (the form of a guarded value).

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/storage/KeySettings.h"
#include "framework/storage/convert/ConvertUtil.h"
#include "framework/storage/prefs/PreferenceArrays.h"
#include "framework/storage/prefs/SafeData.h"
#include "platform/base/BigInt.h"
#include "platform/base/text/NumberText.h"
#include "platform/io/Base64.h"
#include "platform/io/Preferences.h"
#include "tests/fuzz/Fuzzing.h"

using namespace Engine;
using namespace Tavrin;
using Fuzzing::Tolerating;
using namespace Tavrin::EncryptedPlayerPrefs;
using Fuzzing::Expect;
using SafeData::SyncMode;

namespace {

constexpr const char* KEY = "k";
constexpr const char* COPY = "copy";

/// Stores what was read under another key, and reads it back.
template <class T>
void RoundTrip(const std::vector<T>& items) {
    const std::vector<T> stored = ArraySetter<T>()(COPY, items);
    Expect(stored == items, "an array that a reader answered fits its writer");
    Expect(ArrayGetter<T>()(COPY) == items, "an array that reads back the same");
}

template <class T>
void ReadAs(std::string_view stored) {
    Tolerating([] { SafeData::Get<T>(KEY, T(), SyncMode::Normal); });
    Tolerating([] { SafeData::Get<T>(KEY, T(), SyncMode::Encrypt); });
    SetString(KEY, stored);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        Fuzzing::Scratch();
        Fuzzing::ConfigureKeys();
        return true;
    }();
    (void)ready;

    const auto [how, rest] = Fuzzing::FirstLine(Fuzzing::Text(data, size));
    std::string stored;
    if (how == "text")
        stored = rest;
    else if (how == "bytes")
        stored = Base64::Encode(rest);
    else if (how == "cipher")
        stored = ConvertUtil::EncryptData(rest, KeySettings::TAVRIN_AES_IV(), false);
    else
        return -1;

    Preferences::DeleteAll();
    SetString(KEY, stored);
    // A text that is no block at all throws; any other is read, or logged as corrupt and read as empty.
    Tolerating([] { RoundTrip(GetIntArray(KEY)); });
    Tolerating([] { RoundTrip(GetBoolArray(KEY)); });
    Tolerating([] { RoundTrip(GetStringArray(KEY)); });
    Tolerating([] { GetFloatArray(KEY); });
    Tolerating([] { GetVector2Array(KEY); });
    Tolerating([] { GetVector3Array(KEY); });
    Tolerating([] { GetQuaternionArray(KEY); });
    Tolerating([] { GetColorArray(KEY); });
    Tolerating([] { GetDateTimeArray(KEY); });
    Tolerating([] { GetTimeSpanArray(KEY); });
    Tolerating([] { GetVector3(KEY); });
    Tolerating([] { GetColor(KEY); });
    Tolerating([] { GetDateTime(KEY); });
    Tolerating([] { GetTimeSpan(KEY); });
    GetValueType(KEY, stored);

    ReadAs<int>(stored);
    ReadAs<bool>(stored);
    ReadAs<float>(stored);
    ReadAs<double>(stored);
    ReadAs<BigInt>(stored);
    ReadAs<std::string>(stored);
    Expect(GetString(KEY) == stored, "reading changes nothing that was stored");
    return 0;
}
