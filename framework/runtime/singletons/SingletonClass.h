#pragma once

#include <mutex>

namespace Tavrin {

/// A plain object, made on first use and never destroyed. With a private constructor, `T` befriends this base.
template <class T>
class SingletonClass {
public:
    static T& instance() {
        const std::lock_guard lock(syncRoot);
        if (!cached) cached = new T;
        return *cached;
    }

private:
    static inline std::recursive_mutex syncRoot;
    static inline T* cached = nullptr;
};

} // namespace Tavrin
