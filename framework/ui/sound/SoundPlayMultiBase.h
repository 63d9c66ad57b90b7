#pragma once

#include <map>
#include <stdexcept>
#include <vector>

#include "framework/storage/convert/ReflectionUtil.h"
#include "framework/ui/sound/SoundUtil.h"
#include "platform/assets/Fields.h"

namespace Tavrin {

template <class T = void>
class SoundPlayMultiBase;

/// A component with an authored list of keyed sounds, which a subclass turns into a table when it is created.
template <>
class SoundPlayMultiBase<> : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { ENGINE_FIELDS(fields, items); }

    std::vector<SoundItemEntry> items;

protected:
    virtual void PrepareTable() {}
    /// Does not run when the table could not be built.
    virtual void OnAwake() {}

    void OnCreate() override {
        PrepareTable();
        OnAwake();
    }

    /// An enumeration is written by name. Throws for a text that is no `T`.
    template <class T>
    static T ParseKey(const std::string& text) {
        if constexpr (Engine::NamedEnum<T>) {
            if (const std::optional<T> key = Engine::ParseEnum<T>(text)) return *key;
            throw std::invalid_argument("Unknown sound key \"" + text + "\"");
        } else {
            return ReflectionUtil::GetValue<T>(text);
        }
    }

    /// Offers a table's `Play` and `Stop` to authored callback lists, as "Play:key" and "Stop:key".
    template <class T, class Table>
    static void AddKeyActions(Engine::Fields& fields, Table* table) {
        using Engine::Fields;
        fields.AddAction(
            "Play", Fields::NamedAction(table, [table](const std::string& key) { table->Play(ParseKey<T>(key)); }));
        fields.AddAction(
            "Stop", Fields::NamedAction(table, [table](const std::string& key) { table->Stop(ParseKey<T>(key), 0); }));
    }

    /// Throws at the first key that is wrong or repeated, and leaves the rows before it.
    template <class T>
    void FillTable(std::map<T, SoundItemInfo>& table) const {
        table.clear();
        for (const SoundItemEntry& row : items)
            if (!table.emplace(ParseKey<T>(row.key), row.value).second)
                throw std::invalid_argument("Repeated sound key \"" + row.key + "\"");
    }
};

/// Sounds by key. A key without a row is silently ignored.
template <class T>
class SoundPlayMultiBase : public SoundPlayMultiBase<> {
public:
    void Describe(Engine::Fields& fields) override {
        SoundPlayMultiBase<>::Describe(fields);
        AddKeyActions<T>(fields, this);
    }

    /// Null for a key without a row.
    virtual const SoundItemInfo* GetInfo(T key) const { return table.contains(key) ? &table.at(key) : nullptr; }
    /// Replaces a row, and never adds one.
    virtual void UpdateInfo(T key, const SoundItemInfo& info) {
        if (table.contains(key)) table.at(key) = info;
    }
    virtual void Play(T key) {
        if (table.contains(key)) SoundUtil::Play(table.at(key));
    }
    virtual void Stop(T key, float fadeOut) {
        if (table.contains(key)) SoundUtil::Stop(table.at(key), fadeOut);
    }

protected:
    void PrepareTable() override { FillTable(table); }

    std::map<T, SoundItemInfo> table;
};

} // namespace Tavrin
