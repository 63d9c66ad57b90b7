/*
 * Steps the physics world and checks contacts, body movement, distance and cast queries, and
 * volume overlaps. Scenes are made from JSON, moved by hand or by velocity, and advanced with
 * Step, which runs frames of exactly one physics step. A Listener on the moving object writes down
 * what it is told, and the tests compare that record, emptied with Take where a loop needs it.
 * Expected numbers come from plain geometry, with colliders of radius 0.5 unless a test says
 * otherwise.
 */
#include "platform/physics/Physics.h"

#include <gtest/gtest.h>

#include "platform/assets/Templates.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/ContactHandler.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/Volume.h"
#include "platform/scene/Time.h"
#include "tests/support/Frames.h"
#include "tests/support/LogCapture.h"

using namespace Engine;

namespace {

using Notices = std::vector<std::string>;

// The record uses "+" and the other object's tag for a trigger begun, "-" for one ended and "hit"
// for a solid contact. Ends of solid contacts are not recorded.
struct Listener : Component, ContactHandler, VolumeHandler {
    Notices heard;
    std::vector<Vec2> normals;
    std::function<void(Collider&)> onTrigger = [](Collider&) {};

    void OnTriggerBegin(Collider& other) override {
        // The note is written before the callback runs, because the callback may destroy the other
        // object or this listener; nothing here is touched afterwards.
        heard.push_back("+" + other.object().tag);
        onTrigger(other);
    }
    void OnTriggerEnd(Collider& other) override { heard.push_back("-" + other.object().tag); }
    void OnCollisionBegin(const Collision& collision) override {
        heard.push_back("hit " + collision.other.object().tag);
        normals.push_back(collision.normal);
    }
    void OnVolumeEnter(Volume&) override { heard.push_back("enter"); }
    void OnVolumeExit(Volume&) override { heard.push_back("exit"); }
    // Hands over the record and leaves an empty one, so the next check sees only newer notices.
    Notices Take() { return std::exchange(heard, {}); }
};

SceneObject& Make(const std::string& json) {
    RegisterPhysicsTypes();
    return SceneObject::Instantiate(Templates::Parse(json));
}

// The body has the default type, which a test can place by hand without walls pushing it back.
Listener& MakeHead() {
    return Make(R"({"RigidBody": {}, "CircleCollider": {"radius": 0.5}})").AddComponent<Listener>();
}

// One frame per physics step keeps the two in lockstep, so a change made between calls is seen by
// the very next step.
void Step(int count = 1) {
    Frames::Run(count, Time::PHYSICS_STEP);
}

} // namespace

TEST(Contacts, AnObjectMovedByHandHearsOfThemInTheNextStepAndIsNotPushed) {
    Make(R"({"tag": "food", "position": [3, 0], "CircleCollider": {"isTrigger": true}})");
    Make(R"({"tag": "wall", "position": [8, 0], "BoxCollider": {"size": [2, 9]}})");
    Listener& head = MakeHead();
    Step();
    // Two circles of radius 0.5 touch within a distance of 1: at 1.9 the food at 3 is 1.1 away, at
    // 2.1 only 0.9. The wall's near face is at 7, so the head reaches it from 6.5 on. Staying in
    // touch, at 3 and at 6.9, reports nothing new.
    const std::pair<float, Notices> moves[] = {{1.9f, {}},        {2.1f, {"+food"}},    {3, {}},
                                               {6.4f, {"-food"}}, {6.6f, {"hit wall"}}, {6.9f, {}}};
    for (const auto& [x, expected] : moves) {
        head.object().SetPosition({x, 0, 0});
        Step();
        EXPECT_EQ(head.Take(), expected) << x;
        EXPECT_EQ(head.object().position(), Vec3(x, 0, 0));
    }
    // The normal points from the wall towards the listener.
    EXPECT_EQ(head.normals, std::vector{Vec2(-1, 0)});
}

TEST(Contacts, FollowMovedScaledAndSwitchedScenery) {
    Listener& head = MakeHead();
    SceneObject& food = Make(R"({"tag": "food", "position": [9, 0], "CircleCollider": {"isTrigger": true}})");
    Step();
    food.SetPosition({1.4f, 0, 0});
    Step();
    EXPECT_EQ(head.Take(), Notices{});
    // At a distance of 1.4, scale 1 falls short with 0.5 + 0.5, and scale 2 touches with 0.5 + 1.
    // A negative scale counts by its size, so -3 keeps the same contact.
    for (float scale : {2.f, 3.f, -3.f}) {
        food.SetLocalScale(Vec3(scale));
        Step();
    }
    EXPECT_EQ(head.Take(), Notices{"+food"}) << "growing while touched is one contact";
    // Shrinking to nothing and switching the collider off each end the contact like moving away
    // does.
    food.SetLocalScale(Vec3(0));
    Step();
    food.SetLocalScale(Vec3(2));
    Step();
    food.GetComponent<Collider>()->SetEnabled(false);
    Step();
    EXPECT_EQ(head.Take(), (Notices{"-food", "+food", "-food"}));
}

TEST(Contacts, AHandlerMayDestroyEitherSide) {
    LogCapture errors;
    Listener& head = MakeHead();
    // All three triggers lie on the head, so several contacts begin in one step and the handler
    // destroys objects while others still wait to be reported.
    for (const char* tag : {"a", "b", "c"}) Make(R"({"CircleCollider": {"isTrigger": true}})").tag = tag;
    Notices eaten;
    head.onTrigger = [&](Collider& other) {
        // The tag is copied first, since the collider is gone after DestroyNow. With the head
        // destroyed at the second trigger, "c" must not be reported.
        eaten.push_back(other.object().tag);
        other.object().DestroyNow();
        if (eaten.size() == 2) head.object().DestroyNow();
    };
    Step(3);
    EXPECT_EQ(eaten, (Notices{"a", "b"}));
    EXPECT_TRUE(errors.lines().empty());
}

TEST(Contacts, TheCornerOfARoomReportsBothWalls) {
    Make(R"({"tag": "room", "ChainCollider": {"closed": true, "points": [[-2, -2], [2, -2], [2, 2], [-2, 2]]}})");
    Listener& head = MakeHead();
    // The inner walls are at 2 and the radius is 0.5, so a coordinate above 1.5 touches. The first
    // place touches only the right wall, the second adds the top one, and the third touches both
    // still. Although the chain is a single collider, each wall counts as a contact of its own.
    for (Vec2 place : {Vec2(1.6f, 1.4f), Vec2(1.55f, 1.6f), Vec2(1.52f, 1.55f)}) {
        head.object().SetLocalPosition2D(place);
        Step();
    }
    EXPECT_EQ(head.normals, (std::vector<Vec2>{{-1, 0}, {0, -1}}));
}

TEST(Contacts, FollowTheTrueOutlineOfRoundedAndHollowShapes) {
    // Scaled, this box is 8 by 4 with corners of radius 2 centred at (2, 0). From (3.8, 1.8) that
    // centre is 2.55 away, just beyond 2 + 0.5; from (3.75, 1.75) it is 2.47 away and touches.
    const char* rounded = R"("scale": [-2, 2], "BoxCollider": {"size": [4, 2], "cornerRadius": 1})";
    // An L shape. (1.6, 1.6) lies in its notch, 0.6 from both arms, and would be inside if the
    // outline were filled out to a convex one.
    const char* notched = R"("PolygonCollider": {"points": [[0, 4], [1, 4], [1, 1], [4, 1], [4, 0], [0, 0]]})";
    const std::tuple<std::string, Vec2, size_t> cases[] = {
        {rounded, {3.8f, 1.8f}, 0}, {rounded, {3.75f, 1.75f}, 1}, {notched, {1.6f, 1.6f}, 0}, {notched, {3, 1.45f}, 1}};
    for (const auto& [shape, place, hits] : cases) {
        SceneObject& wall = Make("{" + shape + "}");
        Listener& head = MakeHead();
        // The head is placed before the first step, so its starting point at the origin, where it
        // would touch the shape, is not reported. The second step must not repeat a hit.
        head.object().SetLocalPosition2D(place);
        Step(2);
        EXPECT_EQ(head.heard.size(), hits) << shape << " at " << place.x;
        wall.DestroyNow();
        head.object().DestroyNow();
    }
}

TEST(RigidBody, MovesByVelocityAndForceAndStopsAtWalls) {
    Make(R"({"position": [3, 0], "BoxCollider": {"size": [2, 50]}})");
    // This body has the default type, so the wall between x 2 and 4 does not stop it, unlike the
    // dynamic ball.
    SceneObject& ghost = Make(R"({"position": [0, 9], "CircleCollider": {},
                                  "RigidBody": {"velocity": [5, 0], "angularVelocity": 90}})");
    SceneObject& ball = Make(R"({"RigidBody": {"type": "Dynamic", "mass": 2}, "CircleCollider": {}})");
    RigidBody& body = *ball.GetComponent<RigidBody>();
    // The force lasts for one step of 0.02 seconds: 500 / 2 * 0.02 = 5. The second step adds
    // nothing more.
    body.AddForce({500, 0});
    Step(2);
    EXPECT_NEAR(body.velocity.x, 5, 1e-4);
    Step(48);
    // The wall's face at 2 less the ball's radius is 1.5. The ghost has by then travelled one
    // second: 5 units and 90 degrees.
    EXPECT_NEAR(ball.position().x, 1.5f, 0.02f);
    EXPECT_NEAR(ghost.position().x, 5, 1e-3);
    EXPECT_NEAR(ghost.eulerAngles().z, 90, 0.01f);
    ghost.GetComponent<RigidBody>()->Sleep();
    Step(5);
    EXPECT_NEAR(ghost.position().x, 5, 1e-3);
}

TEST(RigidBody, APileUpEndsTheSameWhateverRanBefore) {
    const auto run = [](int balls) {
        SceneObject& room = Make(R"({"ChainCollider": {"closed": true, "points": [[-3, -3], [3, -3], [0, 4]]}})");
        for (int i = 0; i < balls; ++i) {
            SceneObject& ball = Make(R"({"RigidBody": {"type": "Dynamic", "velocity": [1, 3]}, "CircleCollider": {}})");
            ball.SetParent(&room);
            // Integer division gives rows of three. A spacing of 0.9 is less than the diameter of
            // 1, so the balls start overlapped and push each other apart at once.
            ball.SetPosition({i % 3 * 0.9f - 1, i / 3 * 0.9f - 2, 0});
        }
        Step(100);
        std::vector<Vec3> places;
        for (SceneObject* ball : room.children()) places.push_back(ball->position());
        room.DestroyNow();
        return places;
    };
    // The positions are compared exactly, not within a tolerance. The run with nine balls in
    // between would show if anything left over from an earlier scene changed the order in which
    // contacts are solved.
    const auto first = run(6);
    run(9);
    EXPECT_EQ(run(6), first);
}

TEST(Physics, MeasuresTheDistanceToEveryKindOfShape) {
    const char* notch = R"("PolygonCollider": {"points": [[0, 4], [1, 4], [1, 1], [4, 1], [4, 0], [2, 0], [0, 0]]})";
    // The circle's centre moves to (2, 0) and its radius grows by the larger scale to 1, so 4 - 1
    // = 3. The rounded box measures from its corner centre (1, 1): 5 - 1 = 4. The chain is open; a
    // closing edge back to the start would be nearer than 1.5. Points inside a shape are at
    // distance 0.
    const std::tuple<std::string, Vec2, float> cases[] = {
        {R"("scale": [2, 1], "CircleCollider": {"offset": [1, 0]})", {2, 4}, 3},
        {R"("rotation": 90, "scale": 2, "BoxCollider": {"size": [4, 1]})", {0, 5}, 1},
        {R"("BoxCollider": {"size": [4, 4], "cornerRadius": 1})", {4, 5}, 4},
        {R"("ChainCollider": {"points": [[0, 0], [4, 0], [4, 4]], "radius": 0.5})", {0, 2}, 1.5f},
        {notch, {2, 2.5f}, 1},
        {notch, {0.5f, 3}, 0},
        {notch, {3.5f, 0.5f}, 0}};
    // This circle covers the tested points, so an answer other than 0 shows that the tag is
    // respected.
    Make(R"({"tag": "food", "CircleCollider": {"radius": 50}})");
    for (const auto& [shape, point, distance] : cases) {
        SceneObject& wall = Make(R"({"tag": "wall", )" + shape + "}");
        EXPECT_NEAR(Physics::FindNearest(point, "wall").distance, distance, 1e-4) << shape;
        wall.DestroyNow();
    }
    EXPECT_EQ(Physics::FindNearest({}, "wall").collider, nullptr);
}

TEST(Physics, CastsFindTheNearestSurfaces) {
    Make(R"({"tag": "far", "position": [9, 0], "CircleCollider": {"radius": 1}})");
    Make(R"({"tag": "near", "layer": 3, "position": [4, 0], "BoxCollider": {"size": [2, 8]}})");
    // The direction's length does not matter: the ray meets the face at (3, 3), 4.2426 away, which
    // is 0.42426 of the range of 10.
    const auto hit = Physics::CastRay({}, {2, 2}, 10);
    ASSERT_TRUE(hit);
    EXPECT_LT(glm::distance(hit->point, Vec2(3, 3)) + glm::distance(hit->normal, Vec2(-1, 0)), 1e-3);
    EXPECT_NEAR(hit->fraction, 0.42426f, 1e-4);
    // Mask 1 takes in layer 0 only, so the nearer box on layer 3 is passed over and the circle's
    // surface at 8 is found.
    EXPECT_NEAR(Physics::CastRay({}, {1, 0}, Physics::ENDLESS, 1)->distance, 8, 1e-3);
    EXPECT_FALSE(Physics::CastRay({}, {1, 0}, 2.9f));
    EXPECT_FALSE(Physics::CastRay({}, {0, 1}));

    SceneObject& head = Make(R"({"RigidBody": {}, "CircleCollider": {}, "BoxCollider": {}})");
    CastHit hits[4];
    // The box on the caster's own object is not counted, though it overlaps the circle from the
    // start. Hits come nearest first: the circle travels 3 - 0.5 = 2.5 to the box.
    ASSERT_EQ(Physics::CastCollider(*head.GetComponent<CircleCollider>(), {1, 0}, hits), 2);
    EXPECT_NEAR(hits[0].distance, 2.5f, 1e-3);
    EXPECT_EQ(hits[1].collider->object().tag, "far");
}

TEST(Volume, ReportsOverlapsWithTriggers) {
    Make(R"({"position": [0, 0, 5], "BoxVolume": {"size": 2, "isTrigger": true}})");
    Listener& ball = Make(R"({"SphereVolume": {}})").AddComponent<Listener>();
    // The box spans z from 4 to 6 and the sphere's radius is 0.5, so it enters between 3.4 and
    // 3.6, stays in at 5 and is out at 6.6.
    for (float z : {3.4f, 3.6f, 5.f, 6.6f}) {
        ball.object().SetPosition({0, 0, z});
        Step();
    }
    EXPECT_EQ(ball.heard, (Notices{"enter", "exit"}));
}
