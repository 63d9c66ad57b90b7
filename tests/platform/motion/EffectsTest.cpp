/*
 * Runs particle emitters and a follow camera for a known time and checks counts, positions and
 * single pixels. Make registers the motion, render and widget types, then instantiates an object
 * from JSON, and the Frames helpers move time on. Pixel checks first fix a small screen with
 * UseScreen and then read from a Screenshot, whose rows count from the bottom.
 */
#include <gtest/gtest.h>

#include "platform/assets/Templates.h"
#include "platform/motion/FollowCamera.h"
#include "platform/motion/MotionTypes.h"
#include "platform/motion/ParticleEmitter.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/components/Camera.h"
#include "platform/widgets/WidgetTypes.h"
#include "tests/support/Frames.h"
#include "tests/support/Screenshot.h"

using namespace Engine;

namespace {

SceneObject& Make(const std::string& json) {
    RegisterMotionTypes();
    RegisterRenderTypes();
    RegisterWidgetTypes();
    return SceneObject::Instantiate(Templates::Parse(json));
}

} // namespace

TEST(ParticleEmitter, EmitsByRateAndBurstUpToItsLimitAndDiesOut) {
    SceneObject& object = Make(R"({"ParticleEmitter": {"rate": 8, "bursts": [{"time": 0.5, "count": 9}], "lifetime": 2,
        "maxParticles": 16, "localSpace": false, "direction": 0, "spread": 0, "speed": 4}, "position": [10, 0]})");
    ParticleEmitter& emitter = *object.GetComponent<ParticleEmitter>();
    // A rate of 8 gives 2 particles per quarter second. The burst due at 0.5 shows in the third
    // frame, 6 + 9 = 15, and the fourth would make 17 but is held at maxParticles.
    for (int expected : {2, 4, 15, 16, 16}) {
        Frames::Run(1, 0.25);
        EXPECT_EQ(emitter.particleCount(), expected);
    }
    // The oldest particle was born in the first frame and has moved in the four since: 10 + 4 * 4
    // * 0.25 = 14. With localSpace off, its position is in the world and includes the emitter's
    // own 10.
    EXPECT_EQ(emitter.particles().front().position, Vec3(14, 0, 0));
    Frames::RunFor(2);
    EXPECT_FALSE(emitter.isPlaying());
}

TEST(ParticleEmitter, DrawsInTheWorldOrAtItsDepthInAPanel) {
    Screenshot::UseScreen({108, 192});
    SceneObject& world = Make(R"({"children": [{"position": [0, 0, -10], "Camera": {"clearColor": "black"}},
        {"position": [0, 3], "ParticleEmitter": {"bursts": [{"count": 1}], "colors": ["#FF0000"]}}]})");
    Frames::Run();
    EXPECT_EQ(Screenshot::Rgb(*Screenshot::Take(), 54, 154), 0xFF0000u);
    // The first scene has to go before the second is built, or its camera and red particle could
    // show in the next picture.
    world.DestroyNow();

    // Depth decides what covers what: the blue image over the particle, the particle over the
    // green image. The three samples move outwards from the middle, each beyond the edge of the
    // smaller square.
    Make(R"({"layer": 5, "WidgetRoot": {}, "children": [
        {"ParticleEmitter": {"bursts": [{"count": 1}], "size": 600, "colors": ["#FF0000"]}, "ParticleWidget": {"depth": 1}},
        {"Image": {"size": 200, "color": "#0000FF", "depth": 2}}, {"Image": {"size": 900, "color": "#00FF00"}}]})");
    Frames::Run();
    const TexturePtr picture = Screenshot::Take();
    EXPECT_EQ(Screenshot::Rgb(*picture, 54, 96), 0x0000FFu);
    EXPECT_EQ(Screenshot::Rgb(*picture, 74, 96), 0xFF0000u);
    EXPECT_EQ(Screenshot::Rgb(*picture, 92, 96), 0x00FF00u);
}

TEST(FollowCamera, JumpsToANewTargetAndThenTrailsItBeyondTheDeadZone) {
    SceneObject& camera = Make(R"({"position": [0, 0, -10], "Camera": {}, "CameraDirector": {}})");
    SceneObject& head = Make(R"({"position": [5, 5]})");
    auto& view = *Make(R"({"FollowCamera": {"orthographicSize": 13, "deadZone": 2}})").GetComponent<FollowCamera>();
    // A new target is reached at once, without trailing, and the camera keeps its own z of -10.
    view.follow = head;
    Frames::Run();
    EXPECT_EQ(camera.position(), Vec3(5, 5, -10));
    EXPECT_EQ(camera.GetComponent<Camera>()->orthographicSize, 13);

    // The dead zone counts for each axis alone. A shift of 0.9 in x stays within 2 and moves
    // nothing, while y follows until it is 2 short of the target, 16 - 2 = 14.
    head.SetPosition({5.9f, 16, 0});
    Frames::RunFor(0.5);
    EXPECT_EQ(camera.position().x, 5);
    EXPECT_NEAR(camera.position().y, 14, 1e-3);
    // With the view switched off the camera stays where it was left.
    view.SetEnabled(false);
    Frames::RunFor(0.5);
    EXPECT_NEAR(camera.position().y, 14, 1e-3);
}
