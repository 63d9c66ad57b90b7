#pragma once

#include <memory>
#include <utility>

#include "platform/base/Log.h"

namespace Tavrin::Pool {

template <class T>
class PooledObject;

/// Keeps plain objects for reuse. For the main thread.
template <class T>
class IObjectPool {
public:
    virtual ~IObjectPool() = default;

    /// How many objects are waiting to be reused.
    virtual int CountInactive() const = 0;
    /// The object that was released last, or a new one.
    virtual std::shared_ptr<T> Get() = 0;
    /// Puts the object into `v`, and answers a handle that gives it back.
    [[nodiscard]] PooledObject<T> Get(std::shared_ptr<T>& v) { return {v = Get(), *this}; }
    virtual void Release(std::shared_ptr<T> element) = 0;
    /// Drops the waiting objects.
    virtual void Clear() = 0;
};

/// Gives an object back to its pool, at the latest when it goes out of scope. The pool must outlive it.
template <class T>
class PooledObject {
public:
    PooledObject(std::shared_ptr<T> toReturn, IObjectPool<T>& pool) : toReturn(std::move(toReturn)), pool(pool) {}
    PooledObject(PooledObject&&) = default;
    ~PooledObject() {
        Engine::Log::Guard([this] { Dispose(); });
    }

    void Dispose() {
        if (toReturn) pool.Release(std::exchange(toReturn, nullptr));
    }

private:
    std::shared_ptr<T> toReturn;
    IObjectPool<T>& pool;
};

} // namespace Tavrin::Pool
