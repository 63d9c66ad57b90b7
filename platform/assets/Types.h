#pragma once

#include <memory>
#include <string>

#include "platform/assets/SettingsAsset.h"
#include "platform/base/TypeName.h"
#include "platform/scene/Component.h"

/// The component and settings types that authored files may name.
namespace Engine::Types {

using SettingsFactory = std::unique_ptr<SettingsAsset> (*)();

/// Registering a type again is harmless; giving its name to another type throws `std::logic_error`.
void Add(const std::string& name, ComponentFactory factory);
void Add(const std::string& name, SettingsFactory factory);

/// Null for an unknown name.
ComponentFactory FindComponent(const std::string& name);
SettingsFactory FindSettings(const std::string& name);

template <class T>
std::unique_ptr<SettingsAsset> MakeSettings() {
    return std::unique_ptr<SettingsAsset>(new T);
}

/// Registers a component or settings type, by default under its own name without namespaces.
template <class T>
void Register(const std::string& name = ShortTypeName(typeid(T))) {
    if constexpr (std::derived_from<T, Component>)
        Add(name, &MakeComponent<T>);
    else
        Add(name, &MakeSettings<T>);
}

} // namespace Engine::Types
