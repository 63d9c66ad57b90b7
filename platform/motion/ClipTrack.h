#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Fields.h"
#include "platform/motion/Ease.h"

namespace Engine {

/// The course of one property of one object through a clip. docs/motion.md describes how it is authored.
class ClipTrack {
public:
    /// `name` is "property" or "object.property".
    static ClipTrack Read(const std::string& name, const FieldReader& keys);
    /// The same track for a copy of its objects.
    ClipTrack Remapped(const Remap& remap) const;

    /// The time of the last key.
    float length() const { return keys->back().time; }
    Vec4 ValueAt(float time) const;
    /// What the object shows now.
    Vec4 current() const;
    void Apply(Vec4 value) const;
    /// False for a property that has no values between its keys.
    bool blends() const;

private:
    struct Key {
        float time;
        Vec4 value;
        /// How the value arrives here from the key before.
        Ease ease;
    };
    struct Property;
    static const Property* FindProperty(std::string_view name);

    Ref<SceneObject> target;
    const Property* property = nullptr;
    std::shared_ptr<const std::vector<Key>> keys;
};

} // namespace Engine
