#pragma once

#include <string>
#include <vector>

#include "framework/runtime/diagnostics/MemoryRecorder.h"
#include "platform/scene/SceneObject.h"

namespace Tavrin {

/// Shows the memory in use over everything else, with two buttons: "RES" drops the rasterised art, of which what is
/// still on screen comes back by itself, and "GC" hands the allocator's free pages back to the system.
class MemoryProfiler : public Engine::Component {
public:
    /// Canvas units to one unit of the rectangles below, which count from the top left corner.
    static constexpr float GUI_SCALE = 4;

    void Describe(Engine::Fields& fields) override;

    /// The last readout.
    const std::string& content() const { return text; }

    /// Without the built-in display, `DrawGUI` is called in its place.
    bool useOnGUI = true;
    Engine::Rect posBtnResource{0, 0, 40, 30};
    Engine::Rect posBtnGC{50, 0, 40, 30};
    Engine::Rect posText{10, 30, 160, 110};

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    /// Lets a subclass add lines to `sb`.
    virtual void AppendCustomLog() {}
    virtual void DrawGUI() {}
    /// Brings the built-in display up to date.
    virtual void OnGUI();

    /// The readout while it is built. It keeps its capacity from frame to frame.
    std::string sb;

private:
    struct RecorderPair {
        const char* title;
        MemoryRecorder used, reserved;
    };

    void OnLateFrame() override { OnGUI(); }
    void AppendLine(std::string_view title, int64_t bytes);
    void OpenDisplay();
    void CloseDisplay();

    std::string text;
    std::vector<RecorderPair> recorders;
    std::optional<MemoryRecorder> systemRecorder;
    Engine::Ref<Engine::SceneObject> display;
};

} // namespace Tavrin
