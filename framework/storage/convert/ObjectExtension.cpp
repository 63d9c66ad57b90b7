/*
 * Looks up an object's members by name in the lists that the object fills in through
 * `ListMembers`, and returns their values as `std::any`. The lists are built anew for each lookup,
 * and a name that is not found throws with the member's name and the type searched.
 * `GetNestedObject` chains these lookups along a dotted path.
 */
#include "framework/storage/convert/ObjectExtension.h"

#include <optional>

#include "platform/base/TypeName.h"
#include "platform/base/text/Format.h"
#include "platform/base/text/Text.h"

namespace Tavrin::ObjectExtension {
namespace {

using Members = std::vector<MemberList::Member>;

std::optional<std::any> ReadMember(const Reflectable& object, Members MemberList::*kind, std::string_view name,
                                   int flags) {
    MemberList members;
    object.ListMembers(members);
    // The first match wins. All of a member's flags must be among those asked for: flags 5 pass
    // for 7 but not for 4, and a member without flags passes for any.
    for (const MemberList::Member& member : members.*kind)
        if (member.name == name && (member.flags & flags) == member.flags) return member.read();
    return std::nullopt;
}

std::string NotFoundText(std::string_view what, std::string_view name, const std::type_info& type) {
    return Engine::Format("Couldn't find {0} with the name of '{1}' inside of the object '{2}'", what, name,
                          Engine::ShortTypeName(type));
}

PropertyOrFieldNotFoundException NoSuchMember(std::string_view name, const std::type_info& type) {
    return PropertyOrFieldNotFoundException(NotFoundText("a filed nor a property", name, type));
}

} // namespace

std::any GetField(const Reflectable& object, std::string_view name, int flags) {
    if (const auto value = ReadMember(object, &MemberList::fields, name, flags)) return *value;
    throw FieldNotFoundException(NotFoundText("a field", name, typeid(object)));
}

std::any GetProperty(const Reflectable& object, std::string_view name, int flags) {
    if (const auto value = ReadMember(object, &MemberList::properties, name, flags)) return *value;
    throw PropertyNotFoundException(NotFoundText("a property", name, typeid(object)));
}

std::any GetFieldOrProperty(const Reflectable& object, std::string_view name, int flags) {
    // Fields come first, so a field hides a property of the same name.
    for (const auto kind : {&MemberList::fields, &MemberList::properties})
        if (const auto value = ReadMember(object, kind, name, flags)) return *value;
    throw NoSuchMember(name, typeid(object));
}

std::any GetNestedObject(const Reflectable& object, std::string_view path) {
    std::any value = &object;
    for (const std::string& name : Engine::Text::Split(path, ".")) {
        // The cast matches the exact type only. A member in the middle of a path must therefore
        // hold a `const Reflectable*`; a pointer to a derived class throws like a missing member.
        const auto* holder = std::any_cast<const Reflectable*>(&value);
        if (!holder) throw NoSuchMember(name, value.type());
        // `holder` points into `value`, so it is fetched again in each round. The last member of
        // the path may be of any type.
        value = GetFieldOrProperty(**holder, name);
    }
    return value;
}

} // namespace Tavrin::ObjectExtension
