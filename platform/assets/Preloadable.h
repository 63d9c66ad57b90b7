#pragma once

namespace Engine {

/// A component that would otherwise read its sound on first use, and can do so ahead of time.
class Preloadable {
public:
    virtual void Preload() = 0;

protected:
    ~Preloadable() = default;
};

} // namespace Engine
