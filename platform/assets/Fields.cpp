/*
 * Loads and copies described members and finds named actions. The members' types are unknown here,
 * so each field carries function pointers for reading, copying and binding. `Read` either reads
 * the written value or lets the type find one by the field's name; `CopyFrom` pairs two lists by
 * position and leads references through a `Remap`. The `ReadValue` overloads at the end settle how
 * the plain types are written.
 */
#include "platform/assets/Fields.h"

#include "platform/assets/Assets.h"
#include "platform/assets/Palette.h"
#include "platform/base/text/NumberText.h"

namespace Engine {
namespace {

/// One number stands for all the components; a list gives them in order, from `least` of them up to all.
template <class Vector>
void ReadVector(const FieldReader& reader, Vector& value, size_t least = Vector::length()) {
    // The number 2 makes a `Vec3` of (2, 2, 2). Where a shorter list is allowed, the rest keeps
    // its value: [4, 5] read over (1, 2, 7) gives (4, 5, 7).
    if (reader.IsNumber())
        value = Vector(float(reader.AsNumber()));
    else
        reader.AsNumbers(&value.x, least, Vector::length());
}

// Nested lists are followed down to their texts. A value that is neither a list nor a text fails
// in `AsText`, so `Names` suits only fields authored as texts.
void CheckNames(const FieldReader& reader, std::string_view kind) {
    if (reader.IsList())
        for (const FieldReader& item : reader.Items()) CheckNames(item, kind);
    else if (const std::string name = reader.AsText(); !name.empty() && !Assets::IsKnownName(kind, name))
        reader.Fail("unknown " + std::string(kind) + " \"" + name + "\"");
}

} // namespace

Remap::Remap(const std::vector<std::pair<Object*, Object*>>& copies) : table(copies.begin(), copies.end()) {}

Object* Remap::Find(Object* original) const {
    const auto copy = table.find(original);
    return copy == table.end() ? original : copy->second;
}

Field& Field::Required() {
    required = true;
    return *this;
}

Field& Field::Names(std::string_view kind) {
    // Only the view is stored, so the text behind it must outlive the field, as a literal does.
    nameKind = kind;
    return *this;
}

Field& Field::Annotate(std::any annotation) {
    annotations.push_back(std::move(annotation));
    return *this;
}

std::string_view Fields::TakeName(std::string_view& names) {
    // From "speed, btnClose" the first call takes "speed" and leaves ", btnClose", whose comma and
    // space the next call skips here. `AddAll` relies on one call for each member, in the order
    // written.
    names.remove_prefix(names.find_first_not_of(", "));
    const std::string_view name = names.substr(0, names.find(','));
    names.remove_prefix(name.size());
    return name;
}

Field& Fields::Append(std::string_view name, void* value, const Field::Operations& operations) {
    // Only the address of `operations` is kept, which holds because `Add` passes a static
    // constant.
    return fields.emplace_back(Field{name, value, &operations});
}

namespace {

template <class Number>
Number ParseNumberArgument(const std::string& argument) {
    // The invariant culture keeps the reading of authored numbers independent of the player's
    // language.
    if (const std::optional<Number> number = TryParse<Number>(argument, Culture::Invariant())) return *number;
    throw std::invalid_argument("The action wants a number, not \"" + argument + "\"");
}

} // namespace

template <>
int ParseActionArgument(const std::string& argument) {
    return ParseNumberArgument<int>(argument);
}

template <>
float ParseActionArgument(const std::string& argument) {
    return ParseNumberArgument<float>(argument);
}

template <>
Color ParseActionArgument(const std::string& argument) {
    if (const std::optional<Color> color = Palette::Parse(argument)) return *color;
    throw std::invalid_argument("The action wants a colour, not \"" + argument + "\"");
}

void Fields::AddAction(std::string_view name, Action action) {
    // The wrapper drops the argument, so "Close:5" runs the same as "Close". The owner, if there
    // is one, is carried over to the new delegate.
    const auto call = [action](const std::string&) { action(); };
    AddAction(name, action.owner() ? NamedAction(action.owner(), call) : NamedAction(call));
}

void Fields::AddAction(std::string_view name, NamedAction action) {
    actions.emplace_back(name, std::move(action));
}

Fields::NamedAction Fields::FindAction(std::string_view name) const {
    // If a name is listed twice, the earlier entry wins.
    for (const auto& [listed, action] : actions)
        if (listed == name) return action;
    return nullptr;
}

void Fields::Read(const FieldReader& reader) const {
    // Unknown keys are refused before any member is written, so a misspelt name cannot pass
    // unnoticed.
    for (const std::string& key : reader.Keys())
        if (std::ranges::count(fields, key, &Field::name) == 0) reader.Fail("unknown field \"" + key + "\"");

    for (const Field& field : fields) {
        const std::string name(field.name);
        bool given = false;
        if (!reader.Has(name)) {
            // Only a field left out altogether is looked up by its name. Writing null skips this
            // search and keeps the member's present value.
            given = field.operations->bind(reader, name, field.value);
        } else if (const FieldReader value = reader[name]; !value.IsNull()) {
            field.operations->read(value, field.value);
            if (!field.nameKind.empty()) CheckNames(value, field.nameKind);
            given = true;
        }
        // A value found by binding satisfies a required field, but a written null does not.
        if (field.required && !given) reader.Fail("\"" + name + "\" is missing");
    }
}

void Fields::CopyFrom(const Fields& original, const Remap& remap) const {
    // Pairing by index needs both sides to list the same fields in the same order, so `Describe`
    // must not vary with an object's state. If the original lists fewer, `at` throws instead of
    // reading past the end.
    for (size_t i = 0; i < fields.size(); ++i)
        fields[i].operations->copy(original.fields.at(i).value, fields[i].value, remap);
}

void ReadValue(const FieldReader& reader, bool& value) {
    value = reader.AsBool();
}

void ReadValue(const FieldReader& reader, float& value) {
    value = float(reader.AsNumber());
}

void ReadValue(const FieldReader& reader, double& value) {
    value = reader.AsNumber();
}

void ReadValue(const FieldReader& reader, std::string& value) {
    value = reader.AsText();
}

void ReadValue(const FieldReader& reader, Vec2& value) {
    ReadVector(reader, value);
}

void ReadValue(const FieldReader& reader, Vec2i& value) {
    // Going through floats lets one number stand for both components and rounds fractions instead
    // of refusing them: [2.6, 4] gives (3, 4).
    Vec2 numbers;
    ReadValue(reader, numbers);
    value = {RoundToInt(numbers.x), RoundToInt(numbers.y)};
}

/// A flat position may leave out its depth.
void ReadValue(const FieldReader& reader, Vec3& value) {
    ReadVector(reader, value, 2);
}

void ReadValue(const FieldReader& reader, Vec4& value) {
    ReadVector(reader, value);
}

void ReadValue(const FieldReader& reader, Rect& value) {
    Vec4 numbers;
    // All four numbers must be given; a single number does not fill a rectangle as it does a
    // vector.
    reader.AsNumbers(&numbers.x, 4, 4);
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void ReadValue(const FieldReader& reader, Color& value) {
    const std::optional<Color> color = Palette::Parse(reader.AsText());
    if (!color) reader.Fail("unknown colour \"" + reader.AsText() + "\"");
    value = *color;
}

} // namespace Engine
