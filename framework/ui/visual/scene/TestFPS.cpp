/*
 * Each frame feeds a running mean for the first label and a sum for the second, which a routine
 * empties at every interval.
 */
#include "framework/ui/visual/scene/TestFPS.h"

#include "platform/assets/Fields.h"
#include "platform/base/text/Format.h"
#include "platform/scene/Time.h"
#include "platform/widgets/visuals/Label.h"

using namespace Engine;

void TestFPS::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, lblFPS1, lblFPS2, frequency);
}

void TestFPS::OnFrame() {
    // Moves a tenth of the way to the newest frame time: 0.020 s followed by 0.030 s gives 0.021
    // s.
    deltaTime += (Time::unscaledDelta() - deltaTime) * 0.1f;
    accum += Time::scale() / Time::delta();
    ++frames;
    lblFPS1->SetText(Format("{0:0.0} ms ({1:0.} fps)", deltaTime * 1000, 1 / deltaTime));
}

Routine TestFPS::ShowAverages() {
    for (;;) {
        lblFPS2->SetText(ToText(accum / float(frames), "N0"));
        accum = 0;
        frames = 0;
        co_await Seconds(frequency);
    }
}
