/*
 * Hands a message and title to the system's share service; a picture is first encoded as PNG and
 * written under one fixed file name, and the path of that file goes along as a third value.
 */
#include "framework/services/social/SocialShare.h"

#include "framework/storage/device/StreamingAssetUtil.h"
#include "platform/render/images/Texture.h"
#include "platform/services/device/Sharing.h"

namespace Tavrin {

std::string SocialShareImpl::WriteImage(const Engine::Texture& image, const std::string& filepath) {
    return StreamingAssetUtil::WriteBytes(filepath, image.EncodePng());
}

void SocialShareSystem::Share(const Engine::Texture& image, const std::string& message, const std::string& title) {
    Engine::Sharing::current().Share({message, title, WriteImage(image, "shared.png")});
}

void SocialShareSystem::Share(const std::string& message, const std::string& title) {
    Engine::Sharing::current().Share({message, title});
}

} // namespace Tavrin
