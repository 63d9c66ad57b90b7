#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace Engine {

template <class T>
class Ref;

/// Anything that a `Ref` can point to, and so anything that can own a callback or a routine.
class Object {
public:
    Object() = default;
    /// A copy is a new object: handles keep pointing to the original.
    Object(const Object&) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { Expire(); }

    /// False once the object was destroyed, which may be a while before its memory is freed.
    bool alive() const { return *life; }

protected:
    void Expire() { *life = false; }

private:
    template <class T>
    friend class Ref;
    std::shared_ptr<bool> life = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowDeadRef(const std::type_info& pointerType);

/// A weak handle. It tests false once its target is destroyed, and using it then throws `std::logic_error`.
/// It may be copied on any thread, but is read on the main thread only.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : target(object), life(object ? static_cast<const Object*>(object)->life : nullptr) {}
    Ref(T& object) : Ref(&object) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : target(other.get()), life(other.life) {}

    /// The target, or null when there is none or it was destroyed.
    T* get() const { return life && *life ? target : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* object = get();
        if (!object) ThrowDeadRef(typeid(T*));
        return *object;
    }

    /// The same target as another type; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(get());
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    template <class U>
    friend class Ref;
    T* target = nullptr;
    std::shared_ptr<const bool> life;
};

} // namespace Engine
