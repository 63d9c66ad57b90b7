/*
 * Runs the life cycle of pooled objects and leaves their storage to subclasses through `Push`,
 * `Pop` and `Holds`. Getting an object pops a waiting one or creates one, then runs the get
 * callback. Releasing checks it, runs the release callback, and then stores or destroys it. The
 * subclass's `CountInactive` steers all of this, so it must match what `Push` and `Pop` do.
 */
#pragma once

#include <memory>
#include <stdexcept>

#include "framework/core/pool/IObjectPool.h"
#include "platform/base/Delegate.h"

namespace Tavrin::Pool {

inline constexpr int DEFAULT_MAX_SIZE = 10000;

/// The callbacks, the size limit and the check against releasing twice. A subclass decides where objects wait.
template <class T>
class PoolBase : public IObjectPool<T> {
public:
    using Factory = Engine::Delegate<std::shared_ptr<T>()>;
    using Callback = Engine::Delegate<void(T&)>;

    using IObjectPool<T>::Get;
    std::shared_ptr<T> Get() override {
        std::shared_ptr<T> element = this->CountInactive() > 0 ? Pop() : Create();
        actionOnGet(*element);
        return element;
    }

    /// A full pool drops the object. With the check on, one that is waiting already throws `std::logic_error`.
    void Release(std::shared_ptr<T> element) override {
        if (!element) throw std::invalid_argument("element");
        // Comes before the callback, so that a refused object is not reset while it waits in the
        // pool.
        if (collectionCheck && Holds(element))
            throw std::logic_error("Trying to release an object that has already been released to the pool.");
        // Runs for an object that is about to be dropped as well, ahead of its destroy callback.
        actionOnRelease(*element);
        if (this->CountInactive() < maxSize)
            Push(std::move(element));
        else
            actionOnDestroy(*element);
    }

    // Each object leaves the storage before its callback runs. Objects that are handed out are not
    // touched.
    void Clear() override {
        while (this->CountInactive() > 0) actionOnDestroy(*Pop());
    }
    void Dispose() { Clear(); }

protected:
    PoolBase(Factory createFunc, Callback actionOnGet, Callback actionOnRelease, Callback actionOnDestroy,
             bool collectionCheck, int maxSize)
        : createFunc(std::move(createFunc)),
          actionOnGet(std::move(actionOnGet)),
          actionOnRelease(std::move(actionOnRelease)),
          actionOnDestroy(std::move(actionOnDestroy)),
          collectionCheck(collectionCheck),
          maxSize(maxSize) {
        // `this->` matters: the parameter of the same name has already been moved from.
        if (!this->createFunc) throw std::invalid_argument("createFunc");
    }

    virtual std::shared_ptr<T> Create() {
        std::shared_ptr<T> element = createFunc();
        // Lets `Get` dereference the result without a check of its own.
        if (!element) throw std::logic_error("The pool's factory made no object");
        return element;
    }

private:
    virtual void Push(std::shared_ptr<T> element) = 0;
    // Called only while `CountInactive` is above 0.
    virtual std::shared_ptr<T> Pop() = 0;
    virtual bool Holds(const std::shared_ptr<T>& element) const = 0;

    Factory createFunc;
    // These may be left empty, unlike the factory, and are called without a check.
    Callback actionOnGet, actionOnRelease, actionOnDestroy;
    bool collectionCheck;
    // Limits the objects that wait, not those handed out.
    int maxSize;
};

} // namespace Tavrin::Pool
