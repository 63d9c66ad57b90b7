#pragma once

#include <string>
#include <vector>

#include "framework/runtime/singletons/SingletonSO.h"
#include "platform/assets/Fields.h"

namespace Tavrin {

enum class BindingFieldType { Int, Float, String, Bool, BigInteger, Double };
ENGINE_ENUM(BindingFieldType, Int, Float, String, Bool, BigInteger, Double)

struct BindingInfo {
    void Describe(Engine::Fields& fields) { ENGINE_FIELDS(fields, name, type); }

    std::string name;
    BindingFieldType type = BindingFieldType::Int;
};

/// The data keys that templates may bind to, for their authors and for checks. The running game does not read it.
class BindingInfos : public SingletonSO<BindingInfos> {
public:
    void Describe(Engine::Fields& fields) override { ENGINE_FIELDS(fields, properties); }

    /// The first entry of that name, or null.
    const BindingInfo* operator[](std::string_view name) const {
        const auto entry = std::ranges::find(properties, name, &BindingInfo::name);
        return entry == properties.end() ? nullptr : &*entry;
    }

    std::vector<BindingInfo> properties;
};

} // namespace Tavrin
