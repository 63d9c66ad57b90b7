#pragma once

#include <string>

#include "platform/base/Object.h"

namespace Engine {

class Fields;

/// A table of authored values, kept in "settings/<its type's name>.json".
class SettingsAsset : public Object {
public:
    virtual void Describe(Fields& fields) = 0;

    /// Reads "settings/<path>.json". Without such a file it answers false and the defaults stay; a wrong file throws
    /// `AssetError`.
    bool LoadSettings(const std::string& path);
};

} // namespace Engine
