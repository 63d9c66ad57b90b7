/*
 * Binds a list of timed keys to one property of an object, and carries every kind of value as a
 * `Vec4`. `Read` looks the property up in a fixed table, whose functions parse a key, get and set
 * the value, and test whether the object has it. `ValueAt` only calculates; `Apply` is what
 * changes the object. Copies of a track share their keys, which do not change after reading.
 */
#include "platform/motion/ClipTrack.h"

#include "platform/render/components/SpriteRenderer.h"
#include "platform/render/components/TextRenderer.h"
#include "platform/widgets/Widget.h"

namespace Engine {
namespace {

// Where an object has several of these components, the first in this order wins. The pointer leads
// into the component itself, so writing through it changes what is shown.
Color* ColorOf(const SceneObject& object) {
    if (auto* sprite = object.GetComponent<SpriteRenderer>()) return &sprite->color;
    if (auto* widget = object.GetComponent<Widget>()) return &widget->color;
    if (auto* text = object.GetComponent<TextRenderer>()) return &text->color;
    return nullptr;
}

// An `Area` comes before any colour: with one present, the alpha of a sprite or widget on the same
// object is left alone.
float* AlphaOf(const SceneObject& object) {
    if (auto* area = object.GetComponent<Area>()) return &area->alpha;
    Color* color = ColorOf(object);
    return color ? &color->a : nullptr;
}

Vec4 Pack(Color color) {
    return {color.r, color.g, color.b, color.a};
}

Vec3 WithAxis(Vec3 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

// A single number fills all four components, and its setter reads only x. `blends` also compares
// the address of the `bool` version, so this function serves as a mark of the property's type.
template <class T>
Vec4 ReadKeyValue(const FieldReader& reader) {
    T value{};
    ReadValue(reader, value);
    if constexpr (std::same_as<T, Color>)
        return Pack(value);
    else if constexpr (std::same_as<T, Vec2>)
        return {value, 0, 0};
    else
        return Vec4(float(value));
}

} // namespace

// `get` and `set` may dereference a component without a check, as those of "color" and "alpha" do,
// so `fits` has to be asked first.
struct ClipTrack::Property {
    std::string_view name;
    Vec4 (*read)(const FieldReader&);
    Vec4 (*get)(const SceneObject&);
    void (*set)(SceneObject&, Vec4);
    bool (*fits)(const SceneObject&) = [](const SceneObject&) { return true; };
};

const ClipTrack::Property* ClipTrack::FindProperty(std::string_view name) {
    using Of = const SceneObject&;
    // The table is static because tracks keep plain pointers to its entries.
    static const Property PROPERTIES[] = {
        {"position", ReadKeyValue<Vec2>, [](Of o) { return Vec4(o.localPosition(), 0); },
         [](SceneObject& o, Vec4 v) { o.SetLocalPosition2D(Vec2(v)); }},
        {"x", ReadKeyValue<float>, [](Of o) { return Vec4(o.localPosition().x); },
         [](SceneObject& o, Vec4 v) { o.SetLocalPosition(WithAxis(o.localPosition(), 0, v.x)); }},
        {"y", ReadKeyValue<float>, [](Of o) { return Vec4(o.localPosition().y); },
         [](SceneObject& o, Vec4 v) { o.SetLocalPosition(WithAxis(o.localPosition(), 1, v.x)); }},
        {"scale", ReadKeyValue<Vec2>, [](Of o) { return Vec4(o.localScale(), 0); },
         [](SceneObject& o, Vec4 v) {
             o.SetLocalScale({v.x, v.y, o.localScale().z});
         }},
        {"rotation", ReadKeyValue<float>, [](Of o) { return Vec4(DeltaAngle(0, o.localEulerAngles().z)); },
         [](SceneObject& o, Vec4 v) {
             // Sets the x and y angles to 0, unlike the scale setter, which keeps z.
             o.SetLocalEulerAngles({0, 0, v.x});
         }},
        {"active", ReadKeyValue<bool>, [](Of o) { return Vec4(float(o.activeSelf())); },
         [](SceneObject& o, Vec4 v) { o.SetActive(v.x != 0); }},
        {"color", ReadKeyValue<Color>, [](Of o) { return Pack(*ColorOf(o)); },
         [](SceneObject& o, Vec4 v) {
             *ColorOf(o) = {v.r, v.g, v.b, v.a};
         },
         [](Of o) { return bool(ColorOf(o)); }},
        {"alpha", ReadKeyValue<float>, [](Of o) { return Vec4(*AlphaOf(o)); },
         [](SceneObject& o, Vec4 v) { *AlphaOf(o) = Clamp01(v.x); }, [](Of o) { return bool(AlphaOf(o)); }},
    };
    const auto found = std::ranges::find(PROPERTIES, name, &Property::name);
    return found == std::end(PROPERTIES) ? nullptr : found;
}

ClipTrack ClipTrack::Read(const std::string& name, const FieldReader& keys) {
    // The last dot divides the name: "a.b.x" is property "x" of object "a.b". Without a dot, `npos
    // + 1` wraps to 0, so the whole name is the property and the path is ".".
    const size_t dot = name.rfind('.');
    ClipTrack track;
    track.property = FindProperty(name.substr(dot + 1));
    if (!track.property) keys.Fail("unknown property");
    track.target = static_cast<SceneObject*>(
        keys.Resolve(dot == name.npos ? "." : name.substr(0, dot), &FieldType<Ref<SceneObject>>::Pick));
    if (!track.property->fits(*track.target)) keys.Fail("the object has no sprite or widget");

    std::vector<Key> list;
    for (const FieldReader& item : keys.Items()) {
        const std::vector<FieldReader> parts = item.Items();
        if (parts.size() < 2 || parts.size() > 3) item.Fail("expected [time, value] or [time, value, ease]");
        // `blends` reads `track.property`, which must therefore be set by now.
        Key key{float(parts[0].AsNumber()), track.property->read(parts[1]), track.blends() ? Ease::Linear : Ease::Step};
        if (parts.size() == 3) FieldType<Ease>::Read(parts[2], key.ease);
        // The first key is held against 0, so negative times are refused. Equal times pass and
        // make a jump: with two keys at 1, the value heads for the first and is the second from 1
        // on.
        if (key.time < (list.empty() ? 0 : list.back().time)) item.Fail("the keys are out of order");
        list.push_back(key);
    }
    // `length` and `ValueAt` rely on there being at least one key.
    if (list.empty()) keys.Fail("a track needs a key");
    track.keys = std::make_shared<std::vector<Key>>(std::move(list));
    return track;
}

ClipTrack ClipTrack::Remapped(const Remap& remap) const {
    ClipTrack copy = *this;
    copy.target = remap(target);
    return copy;
}

Vec4 ClipTrack::ValueAt(float time) const {
    const auto next = std::ranges::upper_bound(*keys, time, {}, &Key::time);
    if (next == keys->begin()) return next->value;
    const Key& last = next[-1];
    if (next == keys->end()) return last.value;
    // Here `last.time <= time < next->time`, so the span is never 0. Linear keys of 0 at 0 s and
    // 10 at 2 s give 2.5 at 0.5 s. The lerp is unclamped to let eases such as `InBack` overshoot.
    return LerpUnclamped(last.value, next->value, Eased(next->ease, InverseLerp(last.time, next->time, time)));
}

// `fits` is asked again on each use, since components can change after `Read`. Without a match the
// result is all zero.
Vec4 ClipTrack::current() const {
    return target && property->fits(*target) ? property->get(*target) : Vec4();
}

void ClipTrack::Apply(Vec4 value) const {
    if (target && property->fits(*target)) property->set(*target, value);
}

bool ClipTrack::blends() const {
    return property->read != ReadKeyValue<bool>;
}

} // namespace Engine
