#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/ui/binding/PropertyData.h"

namespace Tavrin {

template <class T = void>
class DataContext;

/// A table of observable values by key, which bound widgets look up and listen to.
template <>
class DataContext<void> : public Engine::Object {
public:
    using ValueChangedDelegate = Engine::Delegate<void(const DataValue& newValue, const DataValue& oldValue)>;

    /// The context that bound widgets use; null until one has been made.
    static inline DataContext* context = nullptr;

    /// A key that exists keeps its provider and its listeners, and takes over the value. Without
    /// `updateValueIfExists` the provider is replaced instead, and its listeners hear no more.
    virtual void AddData(const std::string& type, std::shared_ptr<IDataProvider> dataProvider,
                         bool updateValueIfExists = true);
    /// Null for an unknown key.
    virtual IDataProvider* GetData(std::string_view type) const;
    /// An unknown key is ignored.
    virtual void SetData(std::string_view type, DataValue value);

protected:
    /// The place to add the keys. It runs after the constructor, and before the context becomes the live one.
    virtual void Init() {}

private:
    template <class T>
    friend class DataContext;

    std::map<std::string, std::shared_ptr<IDataProvider>, std::less<>> data;
};

/// The base of a context `T` of which there is one. With a private constructor, `T` befriends this base.
template <class T>
class DataContext : public DataContext<> {
public:
    /// The first call makes the context, and makes it the live one. It is never destroyed.
    static T& instance() {
        if (!cached) {
            std::unique_ptr<T> made(new T);
            static_cast<DataContext<>&>(*made).Init();
            context = cached = made.release();
        }
        return *cached;
    }

private:
    static inline T* cached = nullptr;
};

} // namespace Tavrin
