/*
 * Checks the cast, explosion and centre helpers for 2D colliders, bodies and 3D volumes. The tests
 * build their own scene objects, call a helper and read the effect from the hit array, the body's
 * velocity or the volume. Expected cast distances rest on the circles' default radius, so a new
 * default breaks them.
 */
#include <gtest/gtest.h>

#include "framework/core/physics/Collider2DExtension.h"
#include "framework/core/physics/ColliderExtension.h"
#include "framework/core/physics/RigidbodyExtension.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/Volume.h"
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
    // The shape cast gathers its sixteen nearest hits before the mask applies, so post 17, alone
    // on layer 3, is already lost.
    EXPECT_EQ(Collider2DExtension::Cast2D(shape, hits, Physics::ENDLESS, 1 << 3), 0);
    EXPECT_EQ(Collider2DExtension::Cast2D(shape, hits, Physics::ENDLESS, 1 << 2), 1);
    EXPECT_EQ(Collider2DExtension::Cast2D(origin, Vec2(1, 0), hits, 99, 1 << 3), 0);
    // Still the distance to post 2 from the earlier cast: centres 4 apart, less a radius of 0.5 on
    // both sides.
    EXPECT_NEAR(hits[0].distance, 3, 1e-3) << "a miss leaves the array alone";
    // Cast from the object instead of its shape, the same mask does reach post 17, at 34 - 0.5.
    EXPECT_EQ(Collider2DExtension::Cast2D(origin, hits, 99, 1 << 3), 1);
    EXPECT_NEAR(hits[0].distance, 33.5f, 1e-3);
    EXPECT_THROW(Collider2DExtension::Cast2D(shape, hits), std::out_of_range);
}

TEST(RigidbodyExtension, AnExplosionPushesWithinItsRadiusAndPullsBeyondIt) {
    // The push is 1 - distance / radius with a radius of 1, so 2 gives -1, a pull. At distance 0
    // there is no direction to push in and only the lift of 0.5 remains.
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

TEST(ColliderExtension, MovesTheCentreOfEitherVolumeOneAxisOrAllAtOnce) {
    SceneObject& object = SceneObject::Create("volumes");
    Volume* volumes[] = {&object.AddComponent<SphereVolume>(), &object.AddComponent<BoxVolume>()};
    for (Volume* volume : volumes) {
        volume->center = {1, 2, 3};
        ColliderExtension::SetCenterX(*volume, 5);
        ColliderExtension::SetCenterY(*volume, -1);
        ColliderExtension::SetCenterZ(*volume, 0.5f);
        EXPECT_EQ(volume->center, Vec3(5, -1, 0.5f));
        ColliderExtension::AddCenterX(*volume, 1);
        ColliderExtension::AddCenterY(*volume, 2);
        ColliderExtension::AddCenterZ(*volume, -0.5f);
        EXPECT_EQ(volume->center, Vec3(6, 1, 0));
        ColliderExtension::AddCenter(*volume, {1, 10, 100});
        EXPECT_EQ(volume->center, Vec3(7, 11, 100));
    }
}

TEST(ColliderExtension, AMovedCentreIsWhereTheVolumeOverlaps) {
    SphereVolume& ball = SceneObject::Create("ball").AddComponent<SphereVolume>();
    SceneObject& wall = SceneObject::Create("wall");
    wall.SetPosition({0, 0, 5});
    BoxVolume& box = wall.AddComponent<BoxVolume>();
    box.size = Vec3(2);
    EXPECT_FALSE(ball.Overlaps(box));
    ColliderExtension::AddCenterZ(ball, 4);
    EXPECT_TRUE(ball.Overlaps(box));
    // The centre is relative to the object: 5 - 5 puts the box around z 0, reaching from -1 to 1,
    // while the ball sits at 4.
    ColliderExtension::SetCenterZ(box, -5);
    EXPECT_FALSE(ball.Overlaps(box));
}
