/*
 * Lets movers ride along tracks for a set time and checks where they are. Ride builds a track from
 * JSON and returns its rider's mover, Frames passes the time and ExpectAt compares the place. At
 * speed 1 seconds equal distance, and the shared triangle has sides of 3, 4 and 5, so each place
 * can be worked out by hand.
 */
#include "game/play/waypoints/BezierApproximation.h"
#include "game/play/waypoints/WaypointsMover.h"
#include "platform/assets/Templates.h"
#include "tests/game/GameTest.h"
#include "tests/support/Frames.h"

using Engine::Vec2;
using namespace Tavrin::Waypoints;

namespace {

class Waypoints : public GameTest {
protected:
    /// A mover at speed 1 on a track with those fields.
    static WaypointsMover& Ride(const std::string& track, const std::string& loop, const char* rider = "") {
        // The rider text is put right after the name, so it must be empty or begin with a comma;
        // track holds fields without their braces.
        const auto& authored = Engine::Templates::Parse(
            R"({"base": "Stage/Track", "with": {"speed": 1, "load": "Stage/Arrow", "loop": ")" + loop +
            R"("}, "Track": {)" + track + R"(}, "children": [{"name": "rider")" + rider + "}]}");
        return *Engine::SceneObject::Instantiate(authored).GetComponentInChildren<WaypointsMover>();
    }
    static void ExpectAt(const WaypointsMover& mover, Vec2 place) {
        EXPECT_LT(glm::distance(Vec2(mover.object().position()), place), 0.06f)
            << mover.object().position().x << ", " << mover.object().position().y;
    }
    const std::string triangle = R"("points": [[0, 0], [3, 0], [3, 4]])";
};

TEST_F(Waypoints, EachLoopTypeHasItsWayAtTheEnd) {
    const std::tuple<const char*, const char*, double, Vec2> cases[] = {
        {"Loop", "", 8, {1, 0}},
        {"Loop", R"(, "closed": true)", 9.5, {1.5, 2}},
        {"PingPong", "", 8, {3, 3}},
        {"PingPong", "", 15, {1, 0}},
        {"PingPong", R"(, "closed": true)", 14.5, {1.5, 2}},
        {"Once", "", 9, {3, 4}},
        {"Loop", R"(, "delays": [1, 2])", 7, {3, 1}}};
    // The open way is 7 long, the closed one 12. Closed PingPong at 14.5 has gone round once and
    // come back 2.5 along the side of 5, to its middle. With delays, 1 s of waiting, 3 of travel
    // and 2 of waiting leave 1 s for the second side, up to (3, 1).
    for (auto [loop, more, seconds, place] : cases) {
        SCOPED_TRACE(std::string(loop) + more);
        const WaypointsMover& mover = Ride(triangle + more, loop);
        Frames::RunFor(seconds);
        ExpectAt(mover, place);
    }
}

TEST_F(Waypoints, APauseOrAZeroSpeedHoldsItsPlace) {
    WaypointsMover& mover = Ride(triangle, "Once");
    int finishes = 0;
    mover.onFinished.Add([&](WaypointsMover&) { ++finishes; });
    Frames::RunFor(1);
    mover.Pause();
    Frames::RunFor(2);
    mover.Resume();
    mover.SetSpeed(0);
    Frames::RunFor(2);
    mover.SetSpeed(2);
    Frames::RunFor(0.5);
    // One second at speed 1 and half a second at speed 2 make 2; the time paused or at speed 0
    // adds nothing.
    ExpectAt(mover, {2, 0});
    Frames::RunFor(5);
    EXPECT_EQ(finishes, 1);
}

TEST_F(Waypoints, APathWithoutLengthIsHarmless) {
    for (const char* track : {R"("points": [[1, 1]])", R"("points": [[1, 1], [1, 1]], "curved": true)"})
        for (const char* loop : {"Once", "Loop", "PingPong"}) {
            const WaypointsMover& mover = Ride(track, loop);
            Frames::Run(5);
            // A division by the zero length would give NaN, which fails the comparison in
            // ExpectAt.
            ExpectAt(mover, {1, 1});
        }
}

TEST(BezierApproximation, APointPastEitherEndLiesOnTheLineThatEndsThere) {
    const std::vector<Engine::Vec3> bend = {{0, 0, 0}, {3, 0, 0}, {3, 4, 0}};
    const std::pair<float, Engine::Vec3> cases[] = {
        {-1, {-1, 0, 0}}, {0, {0, 0, 0}}, {5, {3, 2, 0}}, {7, {3, 4, 0}}, {8, {3, 5, 0}}};
    for (const auto& [distance, point] : cases) {
        // The bend is 7 long, so 8 lies one past its end along the last leg and -1 lies one before
        // its start along the first.
        const Engine::Vec3 found = BezierApproximation::PointAtDistance(bend, distance);
        EXPECT_LT(glm::distance(found, point), 1e-5f) << distance;
    }
}

TEST_F(Waypoints, ARigidBodyIsSteeredAlongThePath) {
    // The null takes the plain mover off the rider, so the lookup in Ride returns the
    // Rigidbody2DMover, itself a kind of WaypointsMover.
    const WaypointsMover& mover =
        Ride(triangle, "Loop",
             R"(, "WaypointsMover": null, "RigidBody": {}, "Rigidbody2DMover": {"path": "..", "speed": 1})");
    Frames::RunFor(5);
    ExpectAt(mover, {3, 2});
}

} // namespace
