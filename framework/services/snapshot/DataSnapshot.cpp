#include "framework/services/snapshot/DataSnapshot.h"

#include "framework/services/snapshot/SnapshotDevice.h"
#include "framework/services/snapshot/SnapshotPayload.h"
#include "platform/base/Log.h"

namespace Tavrin {
namespace {

using SnapshotPayload::Decode;
using SnapshotPayload::Encode;
using Type = DataSnapshot::ValueType;

struct SnapshotEntry {
    static SnapshotEntry Parse(const std::string& text) {
        const std::vector<std::string> fields = Engine::Text::Split(text, ":");
        if (fields.size() < 4) throw Engine::FormatError("A snapshot entry has fewer than four fields");
        const Type type{Engine::Parse<int>(fields[1], Engine::Culture::Invariant())};
        return {{fields[0], type, fields[2] == "1"}, fields[3]};
    }

    std::string ToString() const {
        return Engine::FormatInvariant("{0}:{1}:{2}:{3}", item.key, item.type, int(item.isEncrypted), payload);
    }

    DataSnapshot::Item item;
    std::string payload;
};

bool IsKnown(Type type) {
    return type >= Type::Float && type <= Type::File;
}

SnapshotDevice::Value DecodeAs(Type type, const std::string& payload) {
    switch (type) {
        case Type::Float: return Decode<float>(payload);
        case Type::Int: return Decode<int>(payload);
        case Type::Bool: return Decode<bool>(payload);
        case Type::FloatArray: return Decode<std::vector<float>>(payload);
        case Type::IntArray: return Decode<std::vector<int>>(payload);
        case Type::BoolArray: return Decode<std::vector<bool>>(payload);
        case Type::StringArray: return Decode<std::vector<std::string>>(payload);
        default: return Decode<std::string>(payload);
    }
}

} // namespace

template <class T>
T DataSnapshot::Get(Key key) const {
    return HasKey(key) ? Decode<T>(SnapshotEntry::Parse(GetValue(key)).payload) : T();
}

bool DataSnapshot::Parse(const std::string& data) {
    storage.clear();
    return !data.empty() && Engine::Log::Guard([&] {
        for (const std::string& piece : Engine::Text::Split(Decode<std::string>(data), "|"))
            storage[piece.substr(0, piece.find(':'))] = piece;
        std::tie(parsedRevision, parsedTimestamp) = std::pair(GetInt(PF_KEY_REVISION), GetInt(PF_KEY_TIMESTAMP));
    });
}

std::string DataSnapshot::ToString() const {
    if (isEmpty()) return "";
    // A revision from outside may be the largest there is.
    const int next = parsedRevision + (parsedRevision < std::numeric_limits<int>::max());
    std::vector<std::string> entries{SnapshotEntry{{PF_KEY_REVISION, Type::Int}, Encode(next)}.ToString(),
                                     SnapshotEntry{{PF_KEY_TIMESTAMP, Type::Int}, Encode(parsedTimestamp)}.ToString()};
    for (const auto& [key, entry] : storage)
        if (key != PF_KEY_REVISION && key != PF_KEY_TIMESTAMP) entries.push_back(entry);
    return Encode(Engine::Text::Join(entries, "|"));
}

std::string DataSnapshot::GetValue(Key key) const {
    return HasKey(key) ? storage.at(key) : "";
}

std::string DataSnapshot::GetString(Key key) const {
    return Get<std::string>(key);
}

int DataSnapshot::GetInt(Key key) const {
    return Get<int>(key);
}

float DataSnapshot::GetFloat(Key key) const {
    return Get<float>(key);
}

bool DataSnapshot::GetBool(Key key) const {
    return Get<bool>(key);
}

std::vector<std::string> DataSnapshot::GetStringArray(Key key) const {
    return Get<std::vector<std::string>>(key);
}

std::vector<int> DataSnapshot::GetIntArray(Key key) const {
    return Get<std::vector<int>>(key);
}

std::vector<float> DataSnapshot::GetFloatArray(Key key) const {
    return Get<std::vector<float>>(key);
}

std::vector<bool> DataSnapshot::GetBoolArray(Key key) const {
    return Get<std::vector<bool>>(key);
}

bool DataSnapshot::SetString(Key key, const std::string& value, bool isEncrypted) {
    return Store({key, Type::String, isEncrypted}, Encode(value));
}

bool DataSnapshot::SetInt(Key key, int value, bool isEncrypted) {
    return Store({key, Type::Int, isEncrypted}, Encode(value));
}

bool DataSnapshot::SetFloat(Key key, float value, bool isEncrypted) {
    return Store({key, Type::Float, isEncrypted}, Encode(value));
}

bool DataSnapshot::SetBool(Key key, bool value, bool isEncrypted) {
    return Store({key, Type::Bool, isEncrypted}, Encode(value));
}

bool DataSnapshot::SetStringArray(Key key, const std::vector<std::string>& array) {
    return Store({key, Type::StringArray}, Encode(array));
}

bool DataSnapshot::SetIntArray(Key key, const std::vector<int>& array) {
    return Store({key, Type::IntArray}, Encode(array));
}

bool DataSnapshot::SetFloatArray(Key key, const std::vector<float>& array) {
    return Store({key, Type::FloatArray}, Encode(array));
}

bool DataSnapshot::SetBoolArray(Key key, const std::vector<bool>& array) {
    return Store({key, Type::BoolArray}, Encode(array));
}

bool DataSnapshot::SetFileContents(Key key, const std::string& value, bool isEncrypted) {
    return Store({key, Type::File, isEncrypted}, Encode(value));
}

bool DataSnapshot::Capture(const Item& item) {
    const auto encode = [](const auto& value) { return Encode(value); };
    return SnapshotDevice::Has(item) && Store(item, std::visit(encode, SnapshotDevice::Read(item)));
}

bool DataSnapshot::Store(const Item& item, const std::string& payload) {
    if (item.key.find_first_of(":|") != std::string::npos) {
        Engine::Log::Error("A snapshot cannot hold the key \"" + item.key + "\"");
        return false;
    }
    storage[item.key] = SnapshotEntry{item, payload}.ToString();
    return true;
}

std::vector<std::string> DataSnapshot::CheckChangedValues(const std::vector<Item>& items) const {
    const auto differs = [this](const Item& item) {
        if (SnapshotDevice::Has(item) != HasKey(item.key)) return true;
        return HasKey(item.key) && IsKnown(item.type) &&
               SnapshotDevice::Read(item) != DecodeAs(item.type, SnapshotEntry::Parse(GetValue(item.key)).payload);
    };
    std::vector<std::string> changed;
    for (const Item& item : items)
        if (differs(item)) changed.push_back(item.key);
    return changed;
}

void DataSnapshot::Apply() const {
    for (const auto& [key, text] : storage) {
        const auto [item, payload] = SnapshotEntry::Parse(text);
        if (IsKnown(item.type)) SnapshotDevice::Write(item, DecodeAs(item.type, payload));
    }
}

} // namespace Tavrin
