#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <string>

#include "framework/storage/prefs/SafeData.h"

namespace Tavrin {

/// What the guarded values share. They hold a number only as its sum with a random offset, so that a search of memory
/// does not find it. With a mode other than `None` a value starts from the store and writes every change back.
class SafeValue {
protected:
    using SyncMode = SafeData::SyncMode;

    SafeValue(std::string key, SyncMode syncMode) : key(std::move(key)), syncMode(syncMode) {}

    template <class T>
    T Load(T defaultValue) const {
        return SafeData::Get(key, std::move(defaultValue), syncMode);
    }

    /// Stores the value and answers it.
    template <class T>
    T Mirror(T value) const {
        SafeData::Set(key, value, syncMode);
        return value;
    }

    bool isMirrored() const { return syncMode != SyncMode::None; }
    static int DrawOffset();

private:
    std::string key;
    SyncMode syncMode;
};

/// A guarded integer: `SafeInt`, which wraps at 32 bits, or `SafeBigInteger`. `Incr` has no lower bound.
template <class T>
class SafeInteger : SafeValue {
public:
    explicit SafeInteger(T n, std::string key = "", SyncMode syncMode = SyncMode::None)
        : SafeValue(std::move(key), syncMode) {
        Reset(Load(std::move(n)));
    }
    SafeInteger() : SafeInteger(T(0)) {}
    SafeInteger(std::string key, SyncMode syncMode) : SafeInteger(T(0), std::move(key), syncMode) {}

    T Get() const { return Sum(fake, -rnd); }
    T Reset(T n) {
        rnd = DrawOffset();
        fake = Sum(n, rnd);
        return Mirror(std::move(n));
    }
    T Incr(const T& amount) { return Reset(Sum(Get(), amount)); }

private:
    static T Sum(const T& a, const T& b) {
        if constexpr (std::same_as<T, int>)
            return static_cast<int>(int64_t{a} + b);
        else
            return a + b;
    }

    int rnd = 0;
    T fake = 0;
};

using SafeInt = SafeInteger<int>;

/// A guarded switch.
class SafeBool : SafeValue {
public:
    /// A template, so that a key is never mistaken for `true`.
    template <std::same_as<bool> Bool>
    explicit SafeBool(Bool isTrue, std::string key = "", SyncMode syncMode = SyncMode::None)
        : SafeValue(std::move(key), syncMode) {
        Reset(Load(isTrue));
    }
    SafeBool() : SafeBool(false) {}
    SafeBool(std::string key, SyncMode syncMode) : SafeBool(false, std::move(key), syncMode) {}

    bool Get() const { return fake == rnd; }
    bool Reset(bool isTrue);
    bool Toggle() { return Reset(!Get()); }

private:
    int rnd = 0;
    int fake = -1;
};

/// A guarded number in fixed point, so that many small increments add up without drift. At the usual precision one
/// argument reaches to about 21474; a larger one counts as that.
class SafeFloat : SafeValue {
public:
    explicit SafeFloat(float n, std::string key = "", SyncMode syncMode = SyncMode::None);
    SafeFloat() : SafeFloat(0.f) {}
    SafeFloat(std::string key, SyncMode syncMode) : SafeFloat(0.f, std::move(key), syncMode) {}

    float Get() const { return static_cast<float>(fake - rnd) / static_cast<float>(precision); }
    float Reset(float n);
    float Incr(float n);
    /// Compares in fixed point.
    bool Equal(float n) const { return fake - rnd == ToFixed(n); }
    /// Changes the number of steps in 1, keeping the value. Throws `std::invalid_argument` unless it is positive.
    void SetPrecision(int precision);

private:
    int ToFixed(float n) const;
    /// Begins a new queue with one part, under a new offset.
    void Restart(int64_t part);

    int rnd = 0;
    int64_t fake = 0;
    int precision = 100000;
    /// The value is the sum of the parts up to `queueIndex`.
    std::array<int64_t, 10> queue{};
    size_t queueIndex = 0;
};

/// A guarded number with three decimals. One that is not finite, or beyond 9e15, throws and changes nothing.
class SafeDouble : SafeValue {
public:
    explicit SafeDouble(double n, std::string key = "", SyncMode syncMode = SyncMode::None);
    SafeDouble() : SafeDouble(0.0) {}
    SafeDouble(std::string key, SyncMode syncMode) : SafeDouble(0.0, std::move(key), syncMode) {}

    double Get() const { return static_cast<double>(static_cast<int64_t>(fake - rnd)) / 1000; }
    double Reset(double n);
    double Incr(double n) { return Reset(Get() + n); }
    bool Equal(double n) const { return Get() == n; }

private:
    int rnd = 0;
    /// In thousandths.
    uint64_t fake = 0;
};

/// A text that, when it is mirrored, lives in the store alone and is read from there each time.
class SafeString : SafeValue {
public:
    explicit SafeString(std::string n, std::string key = "", SyncMode syncMode = SyncMode::None);
    SafeString() : SafeString("") {}

    std::string Get() const { return Load(tmp); }
    std::string Reset(std::string n);

private:
    /// Stays empty in a mirrored value.
    std::string tmp;
};

} // namespace Tavrin
