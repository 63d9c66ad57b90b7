#pragma once

#include <memory>
#include <string>

namespace Engine {
class Texture;
}

namespace Tavrin {

/// A way of sharing. This one shares nothing.
class SocialShareImpl {
public:
    virtual ~SocialShareImpl() = default;

    virtual void Share(const Engine::Texture& /*image*/, const std::string& /*message*/, const std::string& /*title*/) {
    }
    virtual void Share(const std::string& /*message*/, const std::string& /*title*/) {}

    /// Writes a PNG file in the data folder. Answers its full path, whether or not it could be written.
    static std::string WriteImage(const Engine::Texture& image, const std::string& filepath);
};

/// Shares through the system's `Engine::Sharing`. A picture travels as a file, which the next one replaces.
class SocialShareSystem : public SocialShareImpl {
public:
    void Share(const Engine::Texture& image, const std::string& message, const std::string& title) override;
    void Share(const std::string& message, const std::string& title) override;
};

namespace SocialShare {

/// Nothing is shared until another is assigned.
inline std::unique_ptr<SocialShareImpl> impl = std::make_unique<SocialShareImpl>();

inline void Share(const Engine::Texture& image, const std::string& message, const std::string& title) {
    impl->Share(image, message, title);
}

inline void Share(const std::string& message, const std::string& title) {
    impl->Share(message, title);
}

} // namespace SocialShare
} // namespace Tavrin
