/*
 * Samples the memory counters every frame, builds a block of text from them and shows it in a
 * display made from a template. OnEnable creates the recorders, and OnDisable drops them together
 * with the display. In between, OnFrame writes the lines into sb and copies them to text, and
 * OnGUI, called in the late frame, opens the display if needed, places its parts and hands it that
 * text.
 */
#include "framework/runtime/diagnostics/MemoryProfiler.h"

#include "platform/assets/Fields.h"
#include "platform/assets/Templates.h"
#include "platform/base/Process.h"
#include "platform/base/text/Format.h"
#include "platform/render/images/RasterCache.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/visuals/Label.h"

namespace Tavrin {
namespace {

using namespace Engine;

constexpr size_t READOUT_CAPACITY = 500;
constexpr float BYTES_PER_MB = 1 << 20;

// The rectangle counts downwards from the top, while the anchors measure upwards from the top
// edge, hence the negated y and the swap of near and far. At a scale of 4, {0, 0, 40, 30} gives
// left 0, right 160, top 0 and bottom -120.
void PlaceFromTopLeft(SceneObject& widget, const Rect& place) {
    const Vec2 near = place.min() * MemoryProfiler::GUI_SCALE, far = place.max() * MemoryProfiler::GUI_SCALE;
    widget.GetComponent<Area>()->SetAnchors({.left = AnchorLine{0, near.x},
                                             .bottom = AnchorLine{1, -far.y},
                                             .right = AnchorLine{0, far.x},
                                             .top = AnchorLine{1, -near.y}});
}

} // namespace

void MemoryProfiler::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, useOnGUI, posBtnResource, posBtnGC, posText);
}

void MemoryProfiler::OnEnable() {
    sb.reserve(READOUT_CAPACITY);
    // MemoryRecorder knows only "Total" and "Gfx" of these titles, so the other pairs stay invalid
    // and OnFrame passes over them.
    for (const char* title : {"Total", "GC", "Gfx", "Audio", "Video"})
        recorders.push_back({title, MemoryRecorder(Format("{0} Used Memory", title)),
                             MemoryRecorder(Format("{0} Reserved Memory", title))});
    systemRecorder.emplace("System Used Memory");
}

void MemoryProfiler::OnDisable() {
    recorders.clear();
    systemRecorder.reset();
    CloseDisplay();
}

void MemoryProfiler::OnFrame() {
    const Process::Allocations memory = Process::allocations();
    sb.clear();
    AppendLine("Total", memory.reserved());
    AppendLine("Allocated", memory.used());
    AppendLine("Unused", memory.reserved() - memory.used());
    sb += '\n';
    AppendLine("Heap Total", memory.heapSize);
    AppendLine("Heap Used", memory.heapUsed);
    sb += '\n';
    for (const RecorderPair& pair : recorders) {
        const auto used = pair.used.lastValue(), reserved = pair.reserved.lastValue();
        // A pair is printed whole or not at all.
        if (!used || !reserved) continue;
        AppendLine(Format("{0} Used", pair.title), *used);
        AppendLine(Format("{0} Reserved", pair.title), *reserved);
        sb += '\n';
    }
    if (const auto used = systemRecorder ? systemRecorder->lastValue() : std::nullopt) {
        AppendLine("System Used", *used);
        sb += '\n';
    }
    AppendCustomLog();
    // Copied rather than moved, so that sb keeps its buffer. It comes after AppendCustomLog, or
    // the lines of a subclass would be left out.
    text = sb;
    if (!useOnGUI) DrawGUI();
}

void MemoryProfiler::AppendLine(std::string_view title, int64_t bytes) {
    // 1572864 bytes are written as 1.5 MB.
    sb += Format("{0}: {1:0.0} MB\n", title, float(bytes) / BYTES_PER_MB);
}

void MemoryProfiler::OnGUI() {
    // Clearing useOnGUI while the display is open takes it down on the next call.
    if (!useOnGUI) return CloseDisplay();
    if (!display) OpenDisplay();
    PlaceFromTopLeft(*display->FindChild("btnResource"), posBtnResource);
    PlaceFromTopLeft(*display->FindChild("btnGC"), posBtnGC);
    PlaceFromTopLeft(*display->FindChild("readout"), posText);
    display->FindChild("readout/lblReadout")->GetComponent<Label>()->SetText(text);
}

void MemoryProfiler::OpenDisplay() {
    // The template must contain btnResource, btnGC and readout/lblReadout, which are looked up by
    // name here and in OnGUI.
    display = Templates::Instantiate("Diagnostics/MemoryReadout");
    display->FindChild("btnResource")->GetComponent<Button>()->onClick.Add([] { RasterCache::instance().Clear(); });
    display->FindChild("btnGC")->GetComponent<Button>()->onClick.Add(&Process::ReleaseFreeMemory);
}

void MemoryProfiler::CloseDisplay() {
    // The reference is emptied before the object is destroyed, so a repeated call does nothing.
    if (display) std::exchange(display, nullptr)->Destroy();
}

} // namespace Tavrin
