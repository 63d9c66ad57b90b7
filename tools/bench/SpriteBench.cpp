/*
 * Times a frame of many moving sprites, from stepping the scene to building the draw list. The
 * camera and the sprites belong to one stage object, so destroying that at the end takes them all.
 * Each sprite carries a Bouncer, which moves it during FrameLoop::Step, and Graphics::BuildFrame
 * then fills the list that the counters read.
 */
#include <benchmark/benchmark.h>

#include "platform/base/Random.h"
#include "platform/render/DrawList.h"
#include "platform/render/Graphics.h"
#include "platform/render/components/Camera.h"
#include "platform/render/components/SpriteRenderer.h"
#include "platform/render/images/Sprites.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

using namespace Engine;

namespace {

/// Bounces its object about within the camera's view.
class Bouncer : public Component {
public:
    Vec2 velocity = Random::InsideUnitCircle() * 3.f;

private:
    void OnFrame() override {
        const Vec2 at = Vec2(object().localPosition()) + velocity * Time::delta();
        // The sign is set against the position, not flipped: at x = 2.8 a velocity of 1.5 becomes
        // -1.5 and stays so next frame, even if the sprite is still outside. A plain flip could
        // trap it at the edge.
        if (std::abs(at.x) > 2.7f) velocity.x = std::copysign(velocity.x, -at.x);
        if (std::abs(at.y) > 4.9f) velocity.y = std::copysign(velocity.y, -at.y);
        object().SetLocalPosition2D(at);
    }
};

/// One frame of that many moving sprites, of mixed art, sizes, angles and orders: stepped, sorted and batched.
void MovingSprites(benchmark::State& state) {
    // What earlier benchmarks left, kept across their scenes, would be drawn and counted too.
    for (SceneObject* left : Scene::Objects(true))
        if (!left->parent()) left->DestroyNow();
    FrameLoop::Step(1.0 / 60);

    SceneObject& stage = SceneObject::Create("stage");
    stage.AddComponent<Camera>().clearColor = BLACK;
    const SpritePtr art[] = {Sprites::Get("icon_coin"), Sprites::Get("icon_heart"), Sprites::Get("icon_star")};
    for (int i = 0; i < state.range(0); ++i) {
        SceneObject& object = SceneObject::Create("sprite", &stage);
        object.SetLocalPosition2D(Random::InsideUnitCircle() * 2.5f);
        object.SetLocalEulerAngles({0, 0, Random::Range(0.f, 360.f)});
        object.SetLocalScale(Vec3(Random::Range(0.15f, 0.5f)));
        object.AddComponent<Bouncer>();
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.sprite = art[i % std::size(art)];
        renderer.sortingOrder = Random::Range(0, 10);
    }

    DrawList list;
    // Built once before the timed loop, so that this first cost stays out of the result.
    Graphics::BuildFrame(list); // Rasterises the art.
    for (auto _ : state) {
        FrameLoop::Step(1.0 / 60);
        Graphics::BuildFrame(list);
    }
    state.counters["draw calls"] = double(list.picture().batches.size());
    // Four points make a quad, so 8000 points count as 2000. Both counters describe the last frame
    // built.
    state.counters["quads"] = double(list.picture().points.size() / 4);
    stage.DestroyNow();
}
BENCHMARK(MovingSprites)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
