#include <gtest/gtest.h>

#include "framework/core/physics/Collider2DExtension.h"
#include "framework/core/physics/RigidbodyExtension.h"
#include "platform/physics/Colliders.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "tests/support/Frames.h"

using namespace Engine;
using namespace Tavrin;

TEST(Collider2DExtension, AShapeCastFiltersOnlyItsSixteenNearestHits) {
    for (int i = 1; i <= 17; ++i) {
        SceneObject& post = SceneObject::Create("post");
        post.layer = i == 2 ? 2 : i == 17 ? 3 : 1;
        post.SetPosition({0, 2 * i, 0});
        post.AddComponent<CircleCollider>();
    }
    SceneObject& origin = SceneObject::Create("origin");
    const Collider& shape = origin.AddComponent<CircleCollider>();
    CastHit hits[2];
    EXPECT_EQ(Collider2DExtension::Cast2D(shape, hits, Physics::ENDLESS, 1 << 3), 0);
    EXPECT_EQ(Collider2DExtension::Cast2D(shape, hits, Physics::ENDLESS, 1 << 2), 1);
    EXPECT_EQ(Collider2DExtension::Cast2D(origin, Vec2(1, 0), hits, 99, 1 << 3), 0);
    EXPECT_NEAR(hits[0].distance, 3, 1e-3) << "a miss leaves the array alone";
    EXPECT_EQ(Collider2DExtension::Cast2D(origin, hits, 99, 1 << 3), 1);
    EXPECT_NEAR(hits[0].distance, 33.5f, 1e-3);
    EXPECT_THROW(Collider2DExtension::Cast2D(shape, hits), std::out_of_range);
}

TEST(RigidbodyExtension, AnExplosionPushesWithinItsRadiusAndPullsBeyondIt) {
    const std::pair<float, float> pushAtDistance[] = {{0, 0}, {0.25f, 0.75f}, {2, -1}};
    for (auto [distance, push] : pushAtDistance) {
        RigidBody& body = SceneObject::Create("body").AddComponent<RigidBody>();
        body.type = RigidBody::Type::Dynamic;
        body.object().SetPosition({distance, 0, 0});
        RigidbodyExtension::AddExplosionForce(body, 1 / Time::PHYSICS_STEP, {}, 1, 0.5f);
        Frames::Run(1, Time::PHYSICS_STEP);
        EXPECT_LT(glm::distance(body.velocity, Vec2(push, 0.5f)), 1e-4) << distance;
    }
}
