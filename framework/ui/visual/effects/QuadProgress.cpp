/*
 * Writes fill and colours into the renderer's overrides, and hides the renderer at a fill of 1 or
 * more. `UpdateProps` is the virtual step that runs on each change and each unfilled frame; the
 * billboard extends it to turn towards its camera first.
 */
#include "framework/ui/visual/effects/QuadProgress.h"

#include "platform/assets/Fields.h"

using namespace Engine;

namespace Tavrin {

void QuadProgress::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, mr, baseColor, fillColor);
    fields.Add("progress", fill);
    fields.AddAction("UpdateColors", {this, &QuadProgress::UpdateColors});
    fields.AddAction("UpdateProgress", {this, &QuadProgress::UpdateProgress});
    fields.AddAction("UpdateProps", {this, [this] { UpdateProps(); }});
    fields.AddAction("Init", {this, [this] { Init(); }});
    fields.AddAction("SetProgress", this, &QuadProgress::SetProgress);
}

void QuadProgress::SetProgress(float value) {
    fill = value;
    UpdateProps();
}

void QuadProgress::Init() {
    if (!mr) mr = object().GetComponent<MeshRenderer>();
}

void QuadProgress::UpdateColors() {
    mr->overrides.SetColor("_BaseColor", baseColor);
    mr->overrides.SetColor("_FillColor", fillColor);
}

void QuadProgress::UpdateProgress() {
    mr->overrides.SetFloat("_Fill", fill);
}

void QuadProgress::OnCreate() {
    // The qualified call bypasses the override, so a billboard finds just its renderer here and
    // looks for its camera in the first frame.
    QuadProgress::Init(); // The progress may be set before the first frame.
}

void QuadProgress::OnFirstFrame() {
    Init();
    UpdateColors();
    UpdateProgress();
}

void QuadProgress::OnFrame() {
    // Only the renderer is switched off. The component keeps running, so a fill that drops below 1
    // shows the bar again.
    mr->SetEnabled(fill < 1);
    if (fill < 1) UpdateProps();
}

void QuadProgressBillboard::Describe(Fields& fields) {
    QuadProgress::Describe(fields);
    ENGINE_FIELDS(fields, cam, camTransform);
    fields.AddAction("AlignCamera", {this, &QuadProgressBillboard::AlignCamera});
}

void QuadProgressBillboard::Init() {
    if (!cam) cam = Camera::main();
    if (!camTransform && cam) camTransform = cam->object();
    QuadProgress::Init();
}

void QuadProgressBillboard::UpdateProps() {
    AlignCamera();
    UpdateProgress();
}

void QuadProgressBillboard::AlignCamera() {
    if (!cam || !camTransform) return;
    forward = Normalized(object().position() - camTransform->position());
    // Seen from (0, 0, -10), a bar at the origin gets the forward (0, 0, 1); crossed with a camera
    // right of (1, 0, 0), that gives the up (0, 1, 0).
    up = glm::cross(forward, cam->object().right());
    object().SetRotation(LookRotation(forward, up));
}

} // namespace Tavrin
