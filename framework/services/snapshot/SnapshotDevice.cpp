#include "framework/services/snapshot/SnapshotDevice.h"

#include "framework/storage/convert/ConvertUtil.h"
#include "framework/storage/prefs/PreferenceArrays.h"
#include "framework/ui/assets/PersistentAssetProvider.h"
#include "platform/io/Preferences.h"

namespace Tavrin::SnapshotDevice {
namespace {

namespace Plain = Engine::Preferences;
namespace Protected = EncryptedPlayerPrefs;
using Type = DataSnapshot::ValueType;

template <class T>
std::vector<T> ReadArray(const std::string& key) {
    // Reading a missing key would create it.
    return Protected::HasKey(key) ? Protected::ArrayGetter<T>()(key) : std::vector<T>();
}

struct PreferenceWriter {
    void operator()(float value) const {
        guarded ? void(Protected::SetFloat(key, value)) : Plain::SetFloat(key, value);
    }
    /// Both stores keep a bool as 1 or 0.
    void operator()(int value) const { guarded ? void(Protected::SetInt(key, value)) : Plain::SetInt(key, value); }
    void operator()(const std::string& value) const {
        guarded ? void(Protected::SetString(key, value)) : Plain::SetString(key, value);
    }
    template <class T>
    void operator()(const std::vector<T>& array) const {
        Protected::ArraySetter<T>()(key, array);
    }

    const std::string& key;
    bool guarded;
};

} // namespace

bool Has(const DataSnapshot::Item& item) {
    if (item.type == Type::File) return PersistentAssetProvider::impl->IsExists(item.key);
    // A protected value lies in the plain store too, but is no plain entry: copied as one, it would lose its record.
    return Plain::HasKey(item.key) && Protected::HasKey(item.key) == item.isEncrypted;
}

Value Read(const DataSnapshot::Item& item) {
    const auto& [key, type, guarded] = item;
    switch (type) {
        case Type::Float: return guarded ? Protected::GetFloat(key) : Plain::GetFloat(key);
        case Type::Int: return guarded ? Protected::GetInt(key) : Plain::GetInt(key);
        case Type::Bool: return guarded ? Protected::GetBool(key) : Plain::GetInt(key) == 1;
        case Type::String: return guarded ? Protected::GetString(key) : Plain::GetString(key);
        case Type::FloatArray: return ReadArray<float>(key);
        case Type::IntArray: return ReadArray<int>(key);
        case Type::BoolArray: return ReadArray<bool>(key);
        case Type::StringArray: return ReadArray<std::string>(key);
        default: {
            const std::string text = PersistentAssetProvider::impl->ReadText(key).value_or("");
            return guarded ? ConvertUtil::DecryptData(text) : text;
        }
    }
}

void Write(const DataSnapshot::Item& item, const Value& value) {
    if (item.type != Type::File) return std::visit(PreferenceWriter{item.key, item.isEncrypted}, value);
    const std::string& text = std::get<std::string>(value);
    PersistentAssetProvider::impl->WriteText(item.key, item.isEncrypted ? ConvertUtil::EncryptData(text) : text);
}

} // namespace Tavrin::SnapshotDevice
