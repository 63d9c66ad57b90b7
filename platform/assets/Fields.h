#pragma once

#include <any>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/assets/FieldReader.h"
#include "platform/base/Color.h"
#include "platform/base/Enum.h"
#include "platform/base/Math.h"
#include "platform/scene/SceneObject.h"

/// Describes members under their own names: `ENGINE_FIELDS(fields, speed, btnClose);`.
#define ENGINE_FIELDS(fields, ...) (fields).AddAll(#__VA_ARGS__, __VA_ARGS__)

namespace Engine {

/// Leads from the objects and components of an original to those of its copy. Anything else maps to itself.
class Remap {
public:
    explicit Remap(const std::vector<std::pair<Object*, Object*>>& copies);

    template <class T>
    Ref<T> operator()(const Ref<T>& original) const {
        return static_cast<T*>(Find(original.get()));
    }

private:
    Object* Find(Object* original) const;
    std::unordered_map<Object*, Object*> table;
};

/// How a type is authored. Specialise it for a new type, with
/// - `static void Read(const FieldReader&, T&)`;
/// - `static void Copy(const T&, T&, const Remap&)`, if assignment will not do;
/// - `static bool Bind(const FieldReader&, std::string_view name, T&)`, if an unwritten field can find its own value.
template <class T>
struct FieldType;

template <class T>
void CopyField(const T& from, T& to, const Remap& remap) {
    if constexpr (requires { FieldType<T>::Copy(from, to, remap); })
        FieldType<T>::Copy(from, to, remap);
    else
        to = from;
}

/// One described member.
struct Field {
    struct Operations {
        void (*read)(const FieldReader&, void*);
        void (*copy)(const void*, void*, const Remap&);
        bool (*bind)(const FieldReader&, std::string_view, void*);
    };

    /// It is an error to leave the field out.
    Field& Required();
    /// The field's texts, unless empty, must be known names of that kind: see `Assets::SetNameCheck`.
    Field& Names(std::string_view kind);
    /// Attaches a note for authoring tools. The engine does not read it.
    Field& Annotate(std::any annotation);

    std::string_view name;
    void* value;
    const Operations* operations;
    bool required = false;
    std::string_view nameKind;
    std::vector<std::any> annotations;
};

/// The value after the colon of an action entry, for the types that `Fields::AddAction` takes.
template <class T>
T ParseActionArgument(const std::string& argument);
template <>
int ParseActionArgument(const std::string& argument);
template <>
float ParseActionArgument(const std::string& argument);
template <>
Color ParseActionArgument(const std::string& argument);

/// The authored members and named actions of one component, settings asset or record, as its `Describe` lists them.
/// Loading, copying and checking all work from this list. Names are literals: the list does not own them.
class Fields {
public:
    using NamedAction = Delegate<void(const std::string& argument)>;

    template <class T>
    static Fields Of(T& described) {
        Fields fields;
        described.Describe(fields);
        return fields;
    }

    /// The answer is good until the next field is added.
    template <class T>
    Field& Add(std::string_view name, T& value) {
        static constexpr Field::Operations OPERATIONS{&ReadAs<T>, &CopyAs<T>, &BindAs<T>};
        return Append(name, &value, OPERATIONS);
    }
    template <class... T>
    void AddAll(std::string_view names, T&... values) {
        (Add(TakeName(names), values), ...);
    }

    /// Offers a method to authored callback lists and clip events: `fields.AddAction("Close", {this, &Card::Close})`.
    void AddAction(std::string_view name, Action action);
    void AddAction(std::string_view name, NamedAction action);
    /// Offers a method of one number or colour, which the entry gives after a colon: "SetSize:30", "SetColor:gold".
    /// An entry without such a value throws `std::invalid_argument` when it runs, which the callback list logs.
    template <class Owner, class T>
    void AddAction(std::string_view name, Owner* owner, void (Owner::*method)(T)) {
        AddAction(name, NamedAction(owner, [owner, method](const std::string& argument) {
                      (owner->*method)(ParseActionArgument<std::remove_cvref_t<T>>(argument));
                  }));
    }
    /// Empty when there is none.
    NamedAction FindAction(std::string_view name) const;

    const std::vector<Field>& list() const { return fields; }

    /// Sets the members from a JSON object. A null leaves its member as it is.
    void Read(const FieldReader& reader) const;
    void CopyFrom(const Fields& original, const Remap& remap) const;

private:
    template <class T>
    static void ReadAs(const FieldReader& reader, void* value) {
        FieldType<T>::Read(reader, *static_cast<T*>(value));
    }
    template <class T>
    static void CopyAs(const void* from, void* to, const Remap& remap) {
        CopyField(*static_cast<const T*>(from), *static_cast<T*>(to), remap);
    }
    template <class T>
    static bool BindAs(const FieldReader& reader, std::string_view name, void* value) {
        if constexpr (requires { &FieldType<T>::Bind; })
            return FieldType<T>::Bind(reader, name, *static_cast<T*>(value));
        return false;
    }
    static std::string_view TakeName(std::string_view& names);
    Field& Append(std::string_view name, void* value, const Field::Operations& operations);

    std::vector<Field> fields;
    std::vector<std::pair<std::string_view, NamedAction>> actions;
};

void ReadValue(const FieldReader& reader, bool& value);
void ReadValue(const FieldReader& reader, float& value);
void ReadValue(const FieldReader& reader, double& value);
void ReadValue(const FieldReader& reader, std::string& value);
void ReadValue(const FieldReader& reader, Vec2& value);
void ReadValue(const FieldReader& reader, Vec2i& value);
void ReadValue(const FieldReader& reader, Vec3& value);
void ReadValue(const FieldReader& reader, Vec4& value);
void ReadValue(const FieldReader& reader, Rect& value);
void ReadValue(const FieldReader& reader, Color& value);

template <class T>
concept PlainField = requires(const FieldReader& reader, T& value) {
    ReadValue(reader, value);
};

template <class T>
concept DescribedRecord = requires(T& record, Fields& fields) {
    record.Describe(fields);
};

template <class T>
concept IntegerField = std::integral<T> && !std::same_as<T, bool>;

template <PlainField T>
struct FieldType<T> {
    static void Read(const FieldReader& reader, T& value) { ReadValue(reader, value); }
};

template <IntegerField T>
struct FieldType<T> {
    static void Read(const FieldReader& reader, T& value) {
        constexpr auto MOST = std::min<uint64_t>(std::numeric_limits<T>::max(), std::numeric_limits<int64_t>::max());
        value = T(reader.AsInteger(std::numeric_limits<T>::min(), MOST));
    }
};

template <NamedEnum T>
struct FieldType<T> {
    static void Read(const FieldReader& reader, T& value) {
        const std::optional<T> parsed = ParseEnum<T>(reader.AsText());
        if (!parsed) reader.Fail("unknown value \"" + reader.AsText() + "\"");
        value = *parsed;
    }
};

template <DescribedRecord T>
struct FieldType<T> {
    static void Read(const FieldReader& reader, T& value) { Fields::Of(value).Read(reader); }
    static void Copy(const T& from, T& to, const Remap& remap) {
        Fields::Of(to).CopyFrom(Fields::Of(const_cast<T&>(from)), remap);
    }
};

template <class T>
struct FieldType<Ref<T>> {
    static Object* Pick(SceneObject& object) {
        if constexpr (std::same_as<T, SceneObject>)
            return &object;
        else
            return object.GetComponent<T>();
    }
    static void Read(const FieldReader& reader, Ref<T>& value) { value = static_cast<T*>(reader.AsReference(&Pick)); }
    static void Copy(const Ref<T>& from, Ref<T>& to, const Remap& remap) { to = remap(from); }
    static bool Bind(const FieldReader& reader, std::string_view name, Ref<T>& value) {
        value = static_cast<T*>(reader.FindNamesake(name, &Pick));
        return bool(value);
    }
};

template <class T>
struct FieldType<std::vector<T>> {
    static void Read(const FieldReader& reader, std::vector<T>& list) {
        list.clear();
        for (const FieldReader& item : reader.Items()) {
            T value{};
            FieldType<T>::Read(item, value);
            list.push_back(std::move(value));
        }
    }
    static void Copy(const std::vector<T>& from, std::vector<T>& to, const Remap& remap) {
        if constexpr (std::is_arithmetic_v<T>) {
            to = from;
        } else {
            to.resize(from.size());
            for (size_t i = 0; i < from.size(); ++i) CopyField(from[i], to[i], remap);
        }
    }
    /// A list of references takes the fitting children of the object that has its name.
    static bool Bind(const FieldReader& reader, std::string_view name, std::vector<T>& list) {
        if constexpr (requires { &FieldType<T>::Pick; }) {
            if (Ref<SceneObject> group; FieldType<Ref<SceneObject>>::Bind(reader, name, group))
                for (SceneObject* child : group->children())
                    if (Object* target = FieldType<T>::Pick(*child))
                        list.emplace_back(static_cast<decltype(T().get())>(target));
        }
        return !list.empty();
    }
};

template <class T>
struct FieldType<std::optional<T>> {
    static void Read(const FieldReader& reader, std::optional<T>& value) {
        FieldType<T>::Read(reader, value.emplace());
    }
    static void Copy(const std::optional<T>& from, std::optional<T>& to, const Remap& remap) {
        to.reset();
        if (from) CopyField(*from, to.emplace(), remap);
    }
};

template <class T>
struct FieldType<std::map<std::string, T>> {
    static void Read(const FieldReader& reader, std::map<std::string, T>& table) {
        for (const std::string& key : reader.Keys()) FieldType<T>::Read(reader[key], table[key]);
    }
    static void Copy(const std::map<std::string, T>& from, std::map<std::string, T>& to, const Remap& remap) {
        for (const auto& [key, value] : from) CopyField(value, to[key], remap);
    }
};

} // namespace Engine
