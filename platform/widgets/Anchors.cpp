/*
 * Turns the written forms of anchors into `AnchorLine` values and copies them between objects.
 * `Read` takes either a word or an object; in an object, `fill` lays down all four edges first and
 * the other keys then replace single lines. Nothing is placed here: the lines stay relative to a
 * target.
 */
#include "platform/widgets/Anchors.h"

namespace Engine {
namespace {

/// A plain number is a distance from the line at `fraction`, in the direction of `sign`.
AnchorLine ReadAnchorLine(const FieldReader& reader, float fraction, float sign) {
    // The sign turns a distance inward into an offset: 20 for "right" becomes {1, -20}, and for
    // "left" {0, 20}.
    if (reader.IsNumber()) return {fraction, sign * float(reader.AsNumber())};
    Vec2 numbers;
    reader.AsNumbers(&numbers.x, 2, 2);
    return {numbers.x, numbers.y};
}

} // namespace

Anchors Anchors::Fill(float margin) {
    return {.left = {{0, margin}}, .bottom = {{0, margin}}, .right = {{1, -margin}}, .top = {{1, -margin}}};
}

void FieldType<Anchors>::Read(const FieldReader& reader, Anchors& anchors) {
    if (reader.IsText()) {
        const std::string form = reader.AsText();
        if (form != "fill" && form != "screen") reader.Fail("expected \"fill\", \"screen\" or an object");
        anchors = Anchors::Fill();
        anchors.coversScreen = form == "screen";
        return;
    }
    // The margin is read ahead of the loop, so key order does not matter: a fill of 20 with a top
    // of 100 gives top {1, -100} and leaves the other edges at 20.
    anchors =
        reader.Has("fill") && !reader["fill"].IsNull() ? Anchors::Fill(float(reader["fill"].AsNumber())) : Anchors();
    for (const std::string& key : reader.Keys()) {
        const FieldReader value = reader[key];
        // A null leaves the line as the fill or the default made it.
        if (key == "fill" || value.IsNull()) continue;
        if (key == "left")
            anchors.left = ReadAnchorLine(value, 0, 1);
        else if (key == "right")
            anchors.right = ReadAnchorLine(value, 1, -1);
        else if (key == "bottom")
            anchors.bottom = ReadAnchorLine(value, 0, 1);
        else if (key == "top")
            anchors.top = ReadAnchorLine(value, 1, -1);
        else if (key == "x")
            anchors.x = ReadAnchorLine(value, 0.5f, 1);
        else if (key == "y")
            anchors.y = ReadAnchorLine(value, 0.5f, 1);
        else if (key == "to" && value.IsText() && value.AsText() == "screen")
            anchors.toScreen = true;
        else if (key == "to")
            FieldType<Ref<SceneObject>>::Read(value, anchors.target);
        else
            value.Fail("unknown anchor");
    }
}

void FieldType<Anchors>::Copy(const Anchors& from, Anchors& to, const Remap& remap) {
    to = from;
    to.target = remap(from.target);
}

} // namespace Engine
