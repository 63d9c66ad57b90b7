#pragma once

#include <initializer_list>
#include <string>

#include "platform/assets/Assets.h"
#include "tests/support/TempFolder.h"

/// Lays a few files, given as text, over the packaged assets while it lives.
class AssetOverlay {
public:
    struct File {
        const char* path;
        std::string content;
    };

    explicit AssetOverlay(std::initializer_list<File> files) {
        for (const File& file : files) folder.Write(file.path, file.content);
        Engine::Assets::AddRoot(folder.path());
    }

private:
    TempFolder folder;
};
