/*
 * Keeps two separate tables from name to factory function, one for components and one for
 * settings, so a name may appear once in each. Both overloads of `Add` and both finders share the
 * templates below, where the factory's type picks the table.
 */
#include "platform/assets/Types.h"

#include <map>
#include <stdexcept>

namespace Engine::Types {
namespace {

template <class Factory>
std::map<std::string, Factory>& factories() {
    // Created on first use, so registering works even during static initialisation.
    static std::map<std::string, Factory> table;
    return table;
}

template <class Factory>
void AddFactory(const std::string& name, Factory factory) {
    // `emplace` leaves an existing entry alone and answers it, so the comparison passes for a new
    // name or the same function again.
    if (factories<Factory>().emplace(name, factory).first->second != factory)
        throw std::logic_error("Two types are registered as " + name);
}

template <class Factory>
Factory FindFactory(const std::string& name) {
    const auto found = factories<Factory>().find(name);
    return found == factories<Factory>().end() ? nullptr : found->second;
}

} // namespace

void Add(const std::string& name, ComponentFactory factory) {
    AddFactory(name, factory);
}

void Add(const std::string& name, SettingsFactory factory) {
    AddFactory(name, factory);
}

ComponentFactory FindComponent(const std::string& name) {
    return FindFactory<ComponentFactory>(name);
}

SettingsFactory FindSettings(const std::string& name) {
    return FindFactory<SettingsFactory>(name);
}

} // namespace Engine::Types
