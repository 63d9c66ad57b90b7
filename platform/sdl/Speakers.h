#pragma once

namespace Engine {

/// While one lives, the game is heard on the default sound device. Without a device it does nothing.
class Speakers {
public:
    Speakers();
    Speakers(const Speakers&) = delete;
    ~Speakers();
};

} // namespace Engine
