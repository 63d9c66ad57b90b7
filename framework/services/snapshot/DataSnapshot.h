#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Tavrin {

/// Chosen preferences and data files, packed into one text that its caller can keep elsewhere and bring back.
///
/// The text is the web-safe Base64 of entries joined with "|", each "key:type:encrypted:payload". The first two hold
/// the revision and the time stamp. `isEncrypted` says where a value lives on the device, in the protected store or an
/// enciphered file; the text itself hides nothing. Floats travel with four decimals.
///
/// Reading or applying a malformed entry throws `Engine::FormatError`, or `std::overflow_error` for too large a number.
class DataSnapshot {
public:
    static constexpr const char* PF_KEY_REVISION = "_CLOUDDATA_REVISION";
    static constexpr const char* PF_KEY_TIMESTAMP = "_CLOUDDATA_TIMESTAMP";

    enum class ValueType { Unknown, Float, Int, Bool, String, FloatArray, IntArray, BoolArray, StringArray, File };

    struct Item {
        std::string key;
        ValueType type = ValueType::Unknown;
        bool isEncrypted = true;
    };

    using Key = const std::string&;

    /// As the last successful `Parse` read them.
    int revision() const { return parsedRevision; }
    int timestamp() const { return parsedTimestamp; }
    bool isEmpty() const { return storage.empty(); }

    /// Replaces the entries. False for an empty text, and for a wrong one, which is logged.
    bool Parse(const std::string& data);
    /// Carries the next revision. Empty without entries.
    std::string ToString() const;

    bool HasKey(Key key) const { return storage.count(key) > 0; }
    /// The whole entry.
    std::string GetValue(Key key) const;

    // An absent key reads as empty, zero or false.
    std::string GetString(Key key) const;
    int GetInt(Key key) const;
    float GetFloat(Key key) const;
    bool GetBool(Key key) const;
    std::vector<std::string> GetStringArray(Key key) const;
    std::vector<int> GetIntArray(Key key) const;
    std::vector<float> GetFloatArray(Key key) const;
    std::vector<bool> GetBoolArray(Key key) const;
    std::string GetFileContents(Key key) const { return GetString(key); }

    // These take the device's value, and answer false when it has none. Arrays are always protected.
    bool SetString(Key key, bool isEncrypted = true) { return Capture({key, ValueType::String, isEncrypted}); }
    bool SetInt(Key key, bool isEncrypted = true) { return Capture({key, ValueType::Int, isEncrypted}); }
    bool SetFloat(Key key, bool isEncrypted = true) { return Capture({key, ValueType::Float, isEncrypted}); }
    bool SetBool(Key key, bool isEncrypted = true) { return Capture({key, ValueType::Bool, isEncrypted}); }
    bool SetStringArray(Key key) { return Capture({key, ValueType::StringArray}); }
    bool SetIntArray(Key key) { return Capture({key, ValueType::IntArray}); }
    bool SetFloatArray(Key key) { return Capture({key, ValueType::FloatArray}); }
    bool SetBoolArray(Key key) { return Capture({key, ValueType::BoolArray}); }
    bool SetFileContents(Key key, bool isEncrypted = true) { return Capture({key, ValueType::File, isEncrypted}); }

    // These take the value given. Every setter refuses a key that holds ":" or "|".
    bool SetString(Key key, const std::string& value, bool isEncrypted = true);
    bool SetInt(Key key, int value, bool isEncrypted = true);
    bool SetFloat(Key key, float value, bool isEncrypted = true);
    bool SetBool(Key key, bool value, bool isEncrypted);
    bool SetStringArray(Key key, const std::vector<std::string>& array);
    bool SetIntArray(Key key, const std::vector<int>& array);
    bool SetFloatArray(Key key, const std::vector<float>& array);
    bool SetBoolArray(Key key, const std::vector<bool>& array);
    bool SetFileContents(Key key, const std::string& value, bool isEncrypted = true);

    // Without these, a literal would pass for the flag.
    bool SetString(Key key, const char* value) { return SetString(key, value, true); }
    bool SetFileContents(Key key, const char* value) { return SetFileContents(key, value, true); }

    /// The keys of the items that only one side has, or whose values differ.
    std::vector<std::string> CheckChangedValues(const std::vector<Item>& items) const;
    /// Writes the entries to the device, in order, up to the first malformed one. A file that would land outside the
    /// data folder is reported and skipped.
    void Apply() const;

private:
    template <class T>
    T Get(Key key) const;
    bool Capture(const Item& item);
    bool Store(const Item& item, const std::string& payload);

    nlohmann::ordered_map<std::string, std::string> storage;
    int parsedRevision = 0;
    int parsedTimestamp = 0;
};

} // namespace Tavrin
