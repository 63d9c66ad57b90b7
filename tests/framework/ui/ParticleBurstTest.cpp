#include <gtest/gtest.h>

#include "framework/ui/visual/particles/ParticleBurstControl.h"
#include "framework/ui/visual/particles/ParticleTypes.h"
#include "platform/assets/Templates.h"
#include "platform/audio/Audio.h"
#include "platform/motion/MotionTypes.h"
#include "tests/support/Frames.h"

using namespace Engine;

namespace {

class ParticleBurst : public testing::Test {
protected:
    void SetUp() override {
        RegisterMotionTypes();
        Tavrin::RegisterParticleTypes();
        burst = SceneObject::Instantiate(Templates::Parse(R"({"active": false,
            "ParticleEmitter": {"autoPlay": false, "maxParticles": 10, "shapeDepth": 5},
            "VacuumParticles": {"autoPlay": false}, "ParticleBurstControl": {"ps": ".", "vp": "."},
            "ParticleSoundEmittor": {"birthSound": "reward", "deathSound": "coin"}})"))
                    .GetComponent<ParticleBurstControl>();
    }

    /// What is heard of a reward: its steps, then "!" for the finish.
    std::string Fire(int reward) {
        heard.clear();
        burst->Init(
            reward, true, [this](int step) { heard += std::to_string(step); },
            [this](float share) { progress = share; }, [this] { heard += "!"; });
        Frames::RunFor(3);
        return heard;
    }

    Ref<ParticleBurstControl> burst;
    std::string heard;
    float progress = 0;
};

} // namespace

TEST_F(ParticleBurst, TurnsAnAmountIntoACount) {
    for (auto [reward, count] : {std::pair(0, 0), {3, 3}, {5, 5}, {6, 6}, {25, 7}, {35, 9}, {100, 15}, {1000, 105}}) {
        burst->Init(reward, false);
        EXPECT_EQ(burst->amount(), count) << reward;
    }
}

TEST_F(ParticleBurst, EveryBurstCountsItsArrivalsAndFinishesOnce) {
    EXPECT_EQ(Fire(25), "1234567!") << "the first burst also activates the object";
    EXPECT_EQ(Fire(0), "12345!");
    EXPECT_EQ(Fire(100), "12345678910!") << "no more than the emitter holds";
    EXPECT_EQ(progress, 1);
}

TEST_F(ParticleBurst, ParticlesThatExpireOnTheWayCountAsArrived) {
    burst->ps->drag = 200;
    EXPECT_EQ(Fire(3), "123!");
}

TEST_F(ParticleBurst, ParticlesHomeInOnTheTargetWithASoundAtEachEnd) {
    burst->Play(1);
    Frames::Run(2);
    EXPECT_TRUE(Audio::IsPlaying("reward"));
    EXPECT_FALSE(Audio::IsPlaying("coin"));
    Vec3 last;
    for (; burst->ps->particleCount() > 0; Frames::Run()) last = burst->ps->particles()[0].position;
    EXPECT_LT(glm::length(last), 0.2f);
    Frames::Run();
    EXPECT_TRUE(Audio::IsPlaying("coin"));
}
