/*
 * Value types that describe how a field or a method is to be shown. The hints for fields share the
 * base FieldAttribute and add at most a few values, set by the constructor and public afterwards.
 * Where a value may be left out, an optional string keeps "not given" apart from "empty", while a
 * plain string simply defaults to empty. The hint for methods stands outside that base.
 */
#pragma once

#include <any>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

// Hints on how an authoring tool should present a field. They only hold their values, and the game never reads them:
//
//     fields.Add("speed", speed).Annotate(FloatRangeAttribute(0, 10));
namespace Tavrin {

/// What the hints for fields have in common.
struct FieldAttribute {
    bool operator==(const FieldAttribute&) const = default;
};

// These five carry no data: their presence on a field is the whole message.
struct ConstantFieldAttribute : FieldAttribute {};
struct DetailInfoAttribute : FieldAttribute {};
struct EnumFlagButtonAttribute : FieldAttribute {};
struct MustBeAssignedAttribute : FieldAttribute {};
struct PopupSortingLayersAttribute : FieldAttribute {};

/// Locks the field: always, or while the field `prop` meets `cond`.
struct DisableAttribute : FieldAttribute {
    DisableAttribute() = default;
    DisableAttribute(std::string prop, std::string cond) : prop(std::move(prop)), cond(std::move(cond)) {}

    // The constructors set both or neither, and neither means the lock is unconditional. The
    // condition is kept as text and is not evaluated here.
    std::optional<std::string> prop, cond;
};

struct DividerAttribute : FieldAttribute {
    explicit DividerAttribute(std::string header = "", std::string subtitle = "")
        : header(std::move(header)), subtitle(std::move(subtitle)) {}

    std::string header, subtitle;
};

struct EmbedInspectorAttribute : FieldAttribute {
    explicit EmbedInspectorAttribute(bool embeded = true) : embeded(embeded) {}

    bool embeded;
};

struct EnumFlagAttribute : FieldAttribute {
    EnumFlagAttribute() = default;
    explicit EnumFlagAttribute(std::string displayName) : displayName(std::move(displayName)) {}

    // Unset after the default constructor, so a reader can tell a missing name from an empty one.
    std::optional<std::string> displayName;
};

template <class Number>
struct LimitsAttribute : FieldAttribute {
    // The limits are stored as given, so the caller has to pass the smaller one first.
    LimitsAttribute(Number minLimit, Number maxLimit) : minLimit(minLimit), maxLimit(maxLimit) {}

    Number minLimit, maxLimit;
};
using FloatRangeAttribute = LimitsAttribute<float>;
using IntRangeAttribute = LimitsAttribute<int>;

struct InspectorTypeEnforcerAttribute : FieldAttribute {
    explicit InspectorTypeEnforcerAttribute(std::type_index enforcedType) : enforcedType(enforcedType) {}

    // A std::type_index can be copied and compared, which lets the hint be held by value. It has
    // no empty state, so a type must be given.
    std::type_index enforcedType;
};

struct PopupAttribute : FieldAttribute {
    explicit PopupAttribute(std::vector<std::any> choices) : list(std::move(choices)) {}

    // The choices may differ in type, and a reader must cast each to the exact type it was stored
    // with. A string literal is held as a const char*, not as a std::string.
    std::vector<std::any> list;
};

/// Offers the constants of `type` as choices.
struct PopupConstantsAttribute : FieldAttribute {
    explicit PopupConstantsAttribute(std::type_index type) : type(type) {}

    std::type_index type;
};

struct RenameAttribute : FieldAttribute {
    explicit RenameAttribute(std::string name) : name(std::move(name)) {}

    std::string name;
};

struct ReorderableAttribute : FieldAttribute {
    explicit ReorderableAttribute(std::string header = "", bool isZeroIndex = true, bool isSingleLine = false,
                                  bool showIndexOnly = true)
        : header(std::move(header)),
          isZeroIndex(isZeroIndex),
          isSingleLine(isSingleLine),
          showIndexOnly(showIndexOnly) {}
    // Brings the header and the three flags into the comparison. The operator of the base, which
    // has no members, would find any two equal.
    bool operator==(const ReorderableAttribute&) const = default;

    std::string header;
    bool isZeroIndex, isSingleLine, showIndexOnly;
};

/// Offers a method as a button.
struct ExposeMethodInEditorAttribute {
    enum class Mode { AlwaysEnabled, EnabledInPlayMode, DisabledInPlayMode };
    enum class Spacing { None, Before, After };

    ExposeMethodInEditorAttribute() = default;
    explicit ExposeMethodInEditorAttribute(Mode mode) : mode(mode) {}
    explicit ExposeMethodInEditorAttribute(Spacing spacing) : spacing(spacing) {}
    explicit ExposeMethodInEditorAttribute(std::string name, Mode mode = Mode::AlwaysEnabled,
                                           Spacing spacing = Spacing::None)
        : name(std::move(name)), mode(mode), spacing(spacing) {}
    // Lets a caller give a spacing without a mode, which then stays AlwaysEnabled.
    ExposeMethodInEditorAttribute(std::string name, Spacing spacing) : name(std::move(name)), spacing(spacing) {}

    std::optional<std::string> name;
    Mode mode = Mode::AlwaysEnabled;
    Spacing spacing = Spacing::None;
};

} // namespace Tavrin
