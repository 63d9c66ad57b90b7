#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "platform/assets/SettingsAsset.h"
#include "platform/base/TypeName.h"

namespace Tavrin {

/// A settings table, read on first use from "settings/<its type's name>.json" and kept for the life of the process.
/// Without such a file its fields keep their defaults.
template <class T>
class SingletonSO : public Engine::SettingsAsset {
public:
    static T& instance() { return cached ? *cached : GetInstance(); }

    /// `path` is a folder under "settings". It matters only to the first use.
    static T& GetInstance(const std::string& path = {}) {
        const std::lock_guard lock(syncRoot);
        if (!cached) {
            std::unique_ptr<T> asset(new T);
            asset->LoadSettings((path.empty() ? "" : path + "/") + Engine::ShortTypeName(typeid(T)));
            cached = asset.release();
        }
        return *cached;
    }

    static bool IsExistInstance() { return cached != nullptr; }

protected:
    SingletonSO() = default;

private:
    static inline std::recursive_mutex syncRoot;
    static inline T* cached = nullptr;
};

} // namespace Tavrin
