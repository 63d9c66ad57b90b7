// A snapshot from elsewhere is read, compared and applied without harm: a malformed entry throws only the errors that
// `DataSnapshot` names, a text that was read writes back, and nothing lands outside the data folder.
//
// Input: the entries, "key:type:encrypted:payload" joined with "|", which the target packs as a snapshot. A first line
// of "raw" makes the rest the snapshot text itself.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/services/snapshot/DataSnapshot.h"
#include "framework/storage/convert/ConvertUtil.h"
#include "platform/base/Paths.h"
#include "platform/base/text/NumberText.h"
#include "platform/base/text/Text.h"
#include "platform/io/Preferences.h"
#include "tests/fuzz/Fuzzing.h"

using namespace Engine;
using namespace Tavrin;
using Fuzzing::Expect;
using Fuzzing::Tolerating;
using Type = DataSnapshot::ValueType;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> EntriesOf(const std::string& text) {
    return Text::Split(ConvertUtil::Base64ToString(text), "|");
}

/// Only the data folder, inside a folder that has nothing else.
bool NothingOutside(const fs::path& outer) {
    for (const fs::path& folder : {Fuzzing::Scratch(), outer})
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            if (entry.path() != outer && entry.path() != outer / "data") return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fs::path outer = Fuzzing::Scratch() / "outer";
    static const bool ready = [] {
        Fuzzing::ConfigureKeys();
        fs::create_directories(outer / "data");
        Paths::SetData(outer / "data");
        return true;
    }();
    (void)ready;

    const std::string_view input = Fuzzing::Text(data, size);
    const auto [first, rest] = Fuzzing::FirstLine(input);
    const std::string text = first == "raw" ? std::string(rest) : ConvertUtil::StringToBase64(input);

    DataSnapshot snapshot;
    if (!snapshot.Parse(text)) return 0;
    const int revision = snapshot.revision();

    std::vector<DataSnapshot::Item> items;
    for (const std::string& entry : EntriesOf(text)) {
        const std::string key = entry.substr(0, entry.find(':'));
        Expect(snapshot.HasKey(key), "every entry under its key");
        Tolerating([&] { snapshot.GetString(key); });
        Tolerating([&] { snapshot.GetInt(key); });
        Tolerating([&] { snapshot.GetFloat(key); });
        Tolerating([&] { snapshot.GetBool(key); });
        Tolerating([&] { snapshot.GetStringArray(key); });
        Tolerating([&] { snapshot.GetIntArray(key); });
        Tolerating([&] { snapshot.GetFloatArray(key); });
        Tolerating([&] { snapshot.GetBoolArray(key); });
        for (int type = int(Type::Float); type <= int(Type::File); ++type)
            for (bool encrypted : {true, false}) items.push_back({key, Type(type), encrypted});
    }

    const std::string again = snapshot.ToString();
    DataSnapshot copy;
    Expect(copy.Parse(again), "a snapshot that reads back");
    Expect(copy.revision() == revision + (revision < std::numeric_limits<int>::max()), "the next revision");
    for (const DataSnapshot::Item& item : items) Expect(copy.HasKey(item.key), "every key carried over");

    Tolerating([&] { snapshot.CheckChangedValues(items); });
    Tolerating([&] { snapshot.Apply(); });
    Expect(NothingOutside(outer), "nothing written outside the data folder");

    Preferences::DeleteAll();
    for (const fs::directory_entry& entry : fs::directory_iterator(outer / "data")) fs::remove_all(entry.path());
    return 0;
}
