/*
 * Checks the diagnostic helpers: timing scopes, the loop detector, the memory readout, field
 * annotations and the allocation scope. Results are read where a user would find them, in the log,
 * an exception text or the drawn interface. The order in which scopes end and frames run matters
 * in the first and third tests.
 */
#include <gmock/gmock.h>

#include "framework/runtime/diagnostics/GCAllocScope.h"
#include "framework/runtime/diagnostics/InfiniteLoopDetector.h"
#include "framework/runtime/diagnostics/InspectorAttributes.h"
#include "framework/runtime/diagnostics/MemoryProfiler.h"
#include "framework/runtime/diagnostics/StopwatchScope.h"
#include "platform/assets/Fields.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/images/RasterCache.h"
#include "platform/widgets/visuals/Label.h"
#include "tests/support/Interface.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Screenshot.h"

using namespace Engine;
using namespace Tavrin;
using namespace testing;

TEST(StopwatchScope, ReportsToItsOwnCallbackOrElseToTheOneSharedLogger) {
    const LogCapture log(LogLevel::Info);
    std::string heard;
    StopwatchScope::OnStart.Add([&](const std::string& name) { heard += "+" + name; });
    {
        const StopwatchScope outer("outer", true);
        StopwatchScope inner("inner", true);
        const StopwatchScope own("own", [&](const std::string& name, TimeSpan) { heard += "-" + name; });
        // Ending inner early logs it first. Leaving the block then ends own, whose callback is
        // heard, and outer. The destructor of inner adds no second line.
        inner.Dispose();
    }
    EXPECT_EQ(heard, "+outer+inner-own");
    EXPECT_THAT(log.lines(), ElementsAre(MatchesRegex(R"(\[\[T]] [0-9]+.[0-9]{2} ms <== inner)"), EndsWith("outer")));
}

TEST(InfiniteLoopDetector, ThrowsFromTheThousandAndSecondCallInARow) {
    const auto pass = [] { InfiniteLoopDetector::Detect("Spin", "Loop.cpp", 7); };
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 1001; ++i) pass();
        EXPECT_THAT(pass, ThrowsMessage<std::runtime_error>("Infinite Loop Detected: \nLoop.cpp:7, Spin()\n\n"));
        // A call from another place breaks the row and restarts the count. Without it the second
        // round would not get through its 1001 passes.
        InfiniteLoopDetector::Detect();
    }
}

TEST(MemoryProfiler, ShowsTheCountersThatExistAndReleasesArtOnRequest) {
    RegisterRenderTypes();
    RegisterWidgetTypes();
    auto& profiler = SceneObject::Create("profiler").AddComponent<MemoryProfiler>();
    Frames::Run(2);
    EXPECT_THAT(Interface::The<Label>("lblReadout").text(),
                AllOf(StartsWith("Total: "), HasSubstr(" MB\n\nHeap Total: "), HasSubstr("Total Reserved: "),
                      ContainsRegex("System Used: [1-9]"), Not(HasSubstr("GC Used"))));

    // Drawing is what fills the raster cache, so the screenshot has to come before the check that
    // pixels are held.
    const TexturePtr before = Screenshot::Take();
    EXPECT_GT(RasterCache::instance().pixelsHeld(), 0);
    Interface::Tap({-460, 900});
    EXPECT_EQ(RasterCache::instance().pixelsHeld(), 0);
    Frames::RunFor(0.5);
    // The released art is rasterized again when next drawn, so the same pixel must keep its
    // colour.
    EXPECT_EQ(Screenshot::Rgb(*Screenshot::Take(), 280, 1830), Screenshot::Rgb(*before, 280, 1830));

    profiler.SetEnabled(false);
    // The label leaves the scene by the end of a frame, so one has to run before the search.
    Frames::Run();
    EXPECT_EQ(Scene::Find("lblReadout"), nullptr);
}

TEST(InspectorAttributes, RideOnADescribedField) {
    float speed = 0;
    Fields fields;
    fields.Add("speed", speed).Annotate(FloatRangeAttribute(1, 9)).Annotate(ReorderableAttribute());
    const auto& notes = fields.list().front().annotations;
    // Annotations keep the order they were added in, and any_cast throws unless the exact type is
    // named.
    EXPECT_EQ(std::any_cast<FloatRangeAttribute>(notes.at(0)).maxLimit, 9);
    EXPECT_EQ(std::any_cast<ReorderableAttribute>(notes.at(1)), ReorderableAttribute("", true, false, true));
}

TEST(GCAllocScope, IsNeverMadeAndDisposingOneDoesNothing) {
    EXPECT_EQ(GCAllocScope::Create("frame"), nullptr);
    GCAllocScope().Dispose();
}
