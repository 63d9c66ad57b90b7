/*
 * Plays small stages written as JSON and checks the rules of a run: what food, shields, magnets,
 * walls, triggers and moving pieces do to the snake and to each other. Begin writes the stage's
 * template and returns a Rehearsal, whose Step and RunFor pass game time. Many pieces lie on the
 * snake's untouched circle, so a test knows when they are met without steering. Results are read
 * from the run, from the scene or from heard, which counts the game events; the tests at the end
 * judge routes and key times instead.
 */
#include "framework/runtime/events/EventBus.h"
#include "game/model/GameData.h"
#include "game/play/stage/ObstacleT2.h"
#include "game/play/stage/Pickups.h"
#include "game/play/stage/behaviours/Behaviours.h"
#include "game/play/stage/behaviours/ObstacleBehaviours.h"
#include "game/play/stage/behaviours/VBehaviour.h"
#include "game/play/stage/triggers/CheckPointTrigger.h"
#include "game/play/stage/triggers/VTrigger.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Templates.h"
#include "platform/motion/FollowCamera.h"
#include "platform/physics/Collider.h"
#include "platform/render/components/Camera.h"
#include "platform/scene/Application.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "tests/game/GameTest.h"
#include "tests/support/LogCapture.h"
#include "tools/stages/Fairness.h"
#include "tools/stages/KeyTime.h"
#include "tools/stages/Rehearsal.h"
#include "tools/stages/RouteFinder.h"

using enum GameEventType;

namespace {

/// Untouched, the snake circles the origin: left after 0.85 s, top after 1.7 s, right after 2.6 s.
class Stage : public GameTest {
protected:
    // Stage 1 takes the template Test, which Begin writes; Missing gets no template, for the test
    // of a refused stage. The counts start at zero in each test because gtest builds a new fixture
    // for it.
    Stage() {
        folder.Write("assets/stages.csv", "header\n1,Test\n2,Missing\n");
        Engine::Assets::AddRoot(folder.path() / "assets");
        Tavrin::EventBusSystem::EventBus::Subscribe<GameEventType>([this](GameEventType event) { ++heard[event]; });
    }
    // The pieces are JSON objects separated by commas, without outer brackets, as they are spliced
    // into the children after the floor. The template has to be on disk before the return
    // statement builds the Rehearsal of stage 1.
    Rehearsal Begin(const std::string& pieces) {
        folder.Write("assets/templates/Stages/Test.json",
                     R"({"base": "Stage/Chapters/Moss", "children": [{"Floor": {"width": 24}}, )" + pieces + "]}");
        return {1, 1};
    }
    // Dereferences whatever Find gives, so the name has to be in the scene at that moment; tests
    // that expect a piece to be gone ask Scene::Find themselves.
    static Engine::SceneObject& Piece(const char* name) { return *Engine::Ref(Engine::Scene::Find(name)); }

    std::map<GameEventType, int> heard;
};

TEST_F(Stage, EndsOnceWhateverIsTouchedAfterTheLastFood) {
    Rehearsal rehearsal = Begin(R"({"FoodTrail": {"points": [[-1.33, 0]]}})");
    rehearsal.RunFor(2);
    // The food ends the stage about 0.5 s in, when the head first touches it, before the head
    // would reach its middle at 0.85 s. The late events and the quit must change neither the
    // result nor the saved time.
    Dispatch(HitObstacle);
    Dispatch(HitFood, ItemCode::SHIELD);
    rehearsal.run().ForceQuit();
    EXPECT_TRUE(rehearsal.isCleared());
    EXPECT_EQ(heard[GameClear], 1);
    EXPECT_EQ(heard[GameOver], 0);
    EXPECT_NEAR(GameData::instance().GetStageTime(1), 0.5, 0.1);
}

TEST_F(Stage, AShieldBurstsOneObstacleButNoWall) {
    Rehearsal rehearsal =
        Begin(R"({"FoodTrail": {"points": [[8, 0]]}}, {"base": "Stage/Shield", "position": [-1.33, 0]},
        {"name": "creature", "base": "Stage/Obstacle", "position": [0, 2]},
        {"base": "Stage/Shield", "position": [1.33, 0]}, {"Wall": {"points": [[0.9, -1.2]], "width": 0.2}})");
    // RunFor returns false once the run has ended. The first shield is spent on the creature at
    // the top of the circle, so the run goes on; the second is still held when the wall, passed
    // after the right-hand side, ends it.
    EXPECT_TRUE(rehearsal.RunFor(2.4));
    EXPECT_TRUE(Piece("creature").GetComponent<ObstacleT2>()->isDead());
    EXPECT_FALSE(rehearsal.RunFor(2));
    EXPECT_TRUE(rehearsal.run().snake()->hasShield());
    EXPECT_EQ(heard[GameOver], 1);
}

TEST_F(Stage, TheHeadTakesOnlyWhatItsTagOffers) {
    // Passed in turn: an item of the wrong kind under either tag, then one that is both a magnet and a shield.
    Rehearsal rehearsal = Begin(R"({"FoodTrail": {"points": [[8, 0]]}},
        {"name": "foodAsItem", "base": "Stage/Pickup", "position": [-1.33, 0], "FoodT2": {}},
        {"name": "itemAsFood", "base": "Stage/Pickup", "position": [0, 1.33], "tag": "food", "ItemMagnetT2": {}},
        {"name": "both", "base": "Stage/Pickup", "position": [1.33, 0], "ItemMagnetT2": {}, "ItemShieldT2": {}})");
    rehearsal.RunFor(3);
    EXPECT_TRUE(Engine::Scene::Find("foodAsItem"));
    EXPECT_TRUE(Engine::Scene::Find("itemAsFood"));
    EXPECT_FALSE(Engine::Scene::Find("both"));
    EXPECT_EQ(heard[E_GetFood], 0);
    EXPECT_EQ(heard[E_GetSpeed], 0);
    EXPECT_EQ(heard[E_GetShield], 1);
    // Both misfits stay in the scene and no food event is heard, so the one entry is the item with
    // two components: eatedFoods lists items too.
    EXPECT_EQ(rehearsal.run().eatedFoods().size(), 1u);
}

TEST_F(Stage, AnObstacleKilledWhileAppearingNeverComesAlive) {
    Rehearsal rehearsal = Begin(R"({"FoodTrail": {"points": [[8, 0]]}})");
    const auto& authored = Engine::Templates::Parse(R"({"base": "Stage/Obstacle", "with": {"appears": true}})");
    auto& creature = *Engine::SceneObject::Instantiate(authored, &rehearsal.stage()).GetComponent<ObstacleT2>();
    rehearsal.Step();
    // A precondition: had the creature already come alive, its death would interrupt nothing.
    ASSERT_FALSE(creature.isReady()) << "still appearing";
    creature.Die();
    // Gives a pending appearance time to go on. If Die left it running, its end would make the
    // dead creature ready and switch its collider on.
    rehearsal.RunFor(3);
    EXPECT_TRUE(creature.isDead());
    EXPECT_FALSE(creature.isReady());
    EXPECT_FALSE(creature.object().GetComponent<Engine::Collider>()->enabled());
}

TEST_F(Stage, ContinuesAtTheCheckpointWithEatenFoodGoneAndItemsBack) {
    Rehearsal rehearsal =
        Begin(R"({"FoodTrail": {"points": [[-1.33, 0], [8, 0]]}}, {"base": "Stage/BigFood", "position": [-1, 1]},
        {"base": "Stage/Checkpoint", "with": {"pixels": [0, 250]}}, {"Wall": {"points": [[1.33, 0]]}})");
    EXPECT_FALSE(rehearsal.RunFor(4));
    rehearsal.run().Continue();
    // The snake measures in pixels, a hundred to a stage unit, so its new centre is the
    // checkpoint's own pixels. Of the two trail foods the one on the circle was eaten and stays
    // away, which leaves one; the big food lay on the circle too but is back.
    EXPECT_EQ(rehearsal.run().snake()->centerPosition(), Engine::Vec3(0, 250, 0));
    EXPECT_EQ(rehearsal.stage().GetComponentsInChildren<FoodT2>().size(), 1u);
    EXPECT_TRUE(rehearsal.stage().GetComponentInChildren<ItemBigFoodT2>());
    EXPECT_EQ(GameData::instance().GetEatedFood(), 1);
}

TEST_F(Stage, AContinueKeepsTheViewOfAWindowResizedMeanwhile) {
    Rehearsal rehearsal = Begin(R"({"FoodTrail": {"points": [[8, 0]]}}, {"Wall": {"points": [[-1.33, 0]]}})");
    EXPECT_FALSE(rehearsal.RunFor(2));
    const Engine::Camera& camera = *Engine::Camera::main();
    const float height = camera.orthographicSize;
    // The height in view is read before the resize and has to survive it. The steps give the
    // cameras one frame after the resize and another after the continue, in which a wrong size
    // would show.
    Engine::Application::SetScreenSize({1440, 1920});
    rehearsal.Step();
    rehearsal.run().Continue();
    rehearsal.Step();
    EXPECT_EQ(camera.orthographicSize, height);
    EXPECT_EQ(Engine::FollowCamera::live()->orthographicSize, height);
}

TEST_F(Stage, APickupIsMeasuredAsDrawnOnceAndABigFoodSetsEveryFoodsScale) {
    Rehearsal rehearsal =
        Begin(R"({"FoodTrail": {"points": [[8, 0]]}}, {"base": "Stage/BigFood", "position": [-1.33, 0]},
        {"base": "Stage/Food", "position": [8, 3], "scale": 0.5})");
    // The expected order is that of the template: the trail's food, then the half-sized one. The
    // big food is not a FoodT2, so it is not in the list.
    const std::vector<FoodT2*> foods = rehearsal.stage().GetComponentsInChildren<FoodT2>();
    ASSERT_EQ(foods.size(), 2u);
    // Food is drawn 1.4 across.
    EXPECT_FLOAT_EQ(foods[0]->worldRadius(), 0.7f);
    EXPECT_FLOAT_EQ(foods[1]->worldRadius(), 0.35f);
    rehearsal.RunFor(2);
    for (const FoodT2* food : foods) EXPECT_EQ(food->object().localScale(), Engine::Vec3(2));
    // The radius was taken once at the authored scale, 0.5 * 1.4 / 2 = 0.35. Measured again at the
    // scale of 2 set by the big food, it would be 1.4.
    EXPECT_FLOAT_EQ(foods[1]->worldRadius(), 0.35f);
}

TEST_F(Stage, AMagnetFetchesFoodWithinItsReach) {
    Rehearsal rehearsal =
        Begin(R"({"base": "Stage/Magnet", "position": [-1.33, 0]}, {"FoodTrail": {"points": [[0, 4.2], [0, 6]]}})");
    rehearsal.RunFor(8);
    // From the top of the circle at 1.33 the foods are 2.87 and 4.67 away, and the magnet's reach
    // lies between the two. The eight seconds outlast the magnet.
    EXPECT_EQ(rehearsal.run().foodHitCount(), 1);
}

// A fast screen has frames in which the snake takes no step; the magnet's time runs on in them.
TEST_F(Stage, AMagnetLastsItsFiveSecondsAtAnyFrameRate) {
    for (const int rate : {30, 60, 144, 240}) {
        Rehearsal rehearsal =
            Begin(R"({"base": "Stage/Magnet", "position": [-1.33, 0]}, {"FoodTrail": {"points": [[8, 8]]}})");
        const double frame = 1.0 / rate;
        const auto shown = [] { return bool(Engine::Scene::Find("sprMagnetArea")); };
        int frames = 0;
        // This loop waits for the pickup; the next one counts the frames in which the magnet's
        // area is shown. The limits of 3 and 20 seconds end a loop whose event does not come.
        for (; frames < 3 * rate && !shown(); ++frames) rehearsal.Step(frame);
        ASSERT_TRUE(shown()) << "the magnet was taken at " << rate << " Hz";
        for (frames = 0; frames < 20 * rate && shown(); ++frames) rehearsal.Step(frame);
        // The end falls on a whole frame, so the time may be off by one frame, 1/30 s at 30 Hz.
        // The factor 1.001 leaves room for rounding.
        EXPECT_NEAR(frames * frame, 5, frame * 1.001) << rate << " Hz";
    }
}

TEST_F(Stage, AMagnetLetsGoOfAFoodThatIsSwitchedOff) {
    Rehearsal rehearsal =
        Begin(R"({"base": "Stage/Magnet", "position": [-1.33, 0]}, {"FoodTrail": {"points": [[0, 4.2], [0, 6]]}})");
    const Engine::Ref<Engine::SceneObject> pulled =
        rehearsal.stage().GetComponentsInChildren<FoodT2>().front()->object();
    const Engine::Vec3 authored = pulled->position();
    // The food stands still until it is pulled, so the first change of position marks the start;
    // the limit of 200 frames ends the wait if there is none.
    for (int frame = 0; frame < 200 && pulled->position() == authored; ++frame) rehearsal.Step();
    ASSERT_NE(pulled->position(), authored) << "the pull has begun";
    pulled->SetActive(false);
    const Engine::Vec3 left = pulled->position();
    rehearsal.RunFor(1);
    EXPECT_EQ(pulled->position(), left);
    // Switched on again, the food must stay where it was left: a pull that had merely been
    // suspended would now carry it on.
    pulled->SetActive(true);
    rehearsal.RunFor(1);
    EXPECT_EQ(pulled->position(), left);
}

TEST_F(Stage, BehavioursKeepTheirDelaysAndOnlyADelayedOneStops) {
    Rehearsal rehearsal = Begin(R"({"FoodTrail": {"points": [[8, 0]]}},
        {"name": "timed", "RotateBehaviour": {"amount": 10, "startAfter": 2, "stopAfter": 3}},
        {"name": "endless", "RotateBehaviour": {"amount": 10, "stopAfter": 3}},
        {"name": "idle", "MoveToBehaviour": {"amount": 1, "target": [20, 0]}},
        {"name": "pushed", "MoveToBehaviour": {"amount": 1, "target": [20, 0]}},
        {"base": "Stage/Pad", "position": [-1.33, 0], "StartTrigger": {"collider2D": ".", "target": "pushed"}},
        {"name": "brood", "children": [{"SpawnBehaviour": {"target": {"template": "Stage/Arrow"}, "count": 3, "repeatDelay": 1}}]})");
    rehearsal.RunFor(8);
    // At 10 degrees a second the timed piece turns for 3 s after its delay, which gives 30.
    // Without a startAfter, stopAfter has no effect, so the endless one turns for all 8 s, which
    // gives 80.
    EXPECT_NEAR(Piece("timed").eulerAngles().z, 30, 0.5);
    EXPECT_NEAR(Piece("endless").eulerAngles().z, 80, 0.5);
    // A MoveToBehaviour waits to be started. The pad starts the pushed one when the head touches
    // it, about 0.3 s in, which leaves some 7.7 s at speed 1.
    EXPECT_EQ(Piece("idle").position().x, 0);
    EXPECT_NEAR(Piece("pushed").position().x, 7.7, 0.2);
    // The spawner's own object plus three arrows, which become its siblings and not its children.
    EXPECT_EQ(Piece("brood").childCount(), 4);
}

TEST_F(Stage, AnObstacleBehaviourRunsWhileItsObstacleLives) {
    Rehearsal rehearsal = Begin(R"({"FoodTrail": {"points": [[8, 0]]}},
        {"name": "creature", "base": "Stage/Obstacle", "position": [6, 6]},
        {"name": "carrier", "ObstacleT2_MoveToBehaviour": {"amount": 1, "target": [20, 0], "obstacle": "creature"}})");
    rehearsal.RunFor(1);
    // Unlike a plain MoveToBehaviour, this one starts by itself. The death of its obstacle must
    // stop it on the spot, far short of the target.
    const float carried = Piece("carrier").position().x;
    EXPECT_NEAR(carried, 1, 0.05);
    Piece("creature").GetComponent<ObstacleT2>()->Die();
    rehearsal.RunFor(1);
    EXPECT_EQ(Piece("carrier").position().x, carried);
}

TEST_F(Stage, AShuttleComesBackAfterALongFrameCarriedItFarPastItsEnd) {
    Rehearsal rehearsal = Begin(R"({"FoodTrail": {"points": [[8, 0]]}},
        {"name": "plain", "position": [8, 8], "MoveToBehaviour": {"amount": 1, "target": [0.1, 0]}},
        {"name": "creature", "base": "Stage/Obstacle", "position": [-6, 6]},
        {"name": "carrier", "position": [-8, 8],
         "ObstacleT2_MoveToBehaviour": {"amount": 1, "target": [0.1, 0], "obstacle": "creature"}})");
    Piece("plain").GetComponent<MoveToBehaviour>()->ManualStart();
    const std::string names[] = {"plain", "carrier"};
    std::map<std::string, float> start, nearest;
    for (const std::string& name : names) start[name] = Piece(name.c_str()).position().x;
    // A third of a second at speed 1 carries each mover 0.33 along a way of 0.1. One that reversed
    // in every frame spent beyond its end would shiver out there; the smallest offset over the
    // next 60 frames shows whether it came back to its start.
    rehearsal.Step(1.0 / 3);
    for (const std::string& name : names) {
        ASSERT_GT(Piece(name.c_str()).position().x, start[name] + 0.25f) << name;
        nearest[name] = 1;
    }
    for (int frame = 0; frame < 60; ++frame) {
        rehearsal.Step();
        for (const std::string& name : names)
            nearest[name] = std::min(nearest[name], Piece(name.c_str()).position().x - start[name]);
    }
    for (const std::string& name : names) EXPECT_LT(nearest[name], 0.02f) << name;
}

TEST_F(Stage, ABouncerTurnsOnlyFromASurfaceThatItIsMovingInto) {
    Rehearsal rehearsal = Begin(R"({"FoodTrail": {"points": [[8, 0]]}},
        {"name": "creature", "base": "Stage/Obstacle", "position": [-5, 5]},
        {"name": "ball", "base": "Stage/Bouncer", "position": [5, -5], "with": {"heading": 0, "speed": 2}})");
    auto& bouncer = *Piece("ball").GetComponent<ObstacleT2_MoveBounceBehaviour>();
    Engine::Collider& other = *Piece("creature").GetComponent<Engine::Collider>();
    // Each normal points out of the surface; the ball starts out moving along +x.
    const std::pair<Engine::Vec2, float> contacts[] = {{{1, 0}, 1}, {{-1, 0}, -1}, {{-1, 0}, -1}, {{0, 1}, -1}};
    // The order matters, as each contact meets the heading that the last one left. Moving along
    // +x, the ball is already leaving a surface with normal (1, 0) and keeps on; (-1, 0) faces it
    // and turns it; the same normal again must not turn it back; (0, 1) lies across its way and
    // leaves x alone.
    for (const auto& [normal, heading] : contacts) {
        bouncer.OnCollisionBegin({other, {}, normal});
        const float x = Piece("ball").position().x;
        rehearsal.RunFor(0.25);
        // A quarter of a second at speed 2 covers 0.5. Multiplied by the expected heading, the
        // distance is positive when the ball went the right way.
        EXPECT_GT((Piece("ball").position().x - x) * heading, 0.4f) << normal.x << " " << normal.y;
    }
}

TEST_F(Stage, ATimeTriggerWaitsAndABouncerStaysInside) {
    Rehearsal rehearsal =
        Begin(R"({"FoodTrail": {"points": [[8, 0]]}}, {"name": "door", "base": "Stage/Gate", "position": [0, 9]},
        {"base": "Stage/Pad", "position": [-1.33, 0], "TimeTrigger": {"collider2D": ".", "startAfter": 2, "targets": ["door"], "active": false}},
        {"name": "ball", "base": "Stage/Bouncer", "position": [0, -9], "with": {"heading": 0, "speed": 6}})");
    rehearsal.RunFor(3);
    EXPECT_TRUE(Engine::Scene::Find("door"));
    rehearsal.RunFor(20);
    EXPECT_FALSE(Engine::Scene::Find("door"));
    // Half the floor's width of 24. At speed 6 the ball travels about 138 in these 23 s, so
    // without bouncing it would be far outside.
    EXPECT_LT(glm::length(Piece("ball").position()), 12);
}

TEST_F(Stage, RepeatingTriggersAlternateAndACheckpointReportsOnlyWhenItTurnsOn) {
    auto& stage = Engine::SceneObject::Instantiate(Engine::Templates::Parse(R"({"children": [
        {"name": "spinner", "RotateBehaviour": {"autoStart": false}}, {"name": "lamp"},
        {"name": "readier", "ToggleReadyTrigger": {"target": "spinner", "oneShot": false}},
        {"name": "switcher", "ToggleTrigger": {"target": "lamp", "oneShot": false}},
        {"name": "starter", "StartTrigger": {"target": "spinner", "forceStart": false, "oneShot": false}},
        {"name": "flag", "CheckPointTrigger": {}}]})"));
    // No rehearsal runs here: one frame passes for the new components, and from then on the
    // triggers are fired by hand.
    Engine::FrameLoop::Step(1.0 / 60);
    const auto trigger = [&](const char* name) { stage.FindChild(name)->GetComponent<VTrigger>()->StartAction(); };
    const VBehaviour& spinner = *stage.FindChild("spinner")->GetComponent<VBehaviour>();
    const Engine::SceneObject& lamp = *stage.FindChild("lamp");
    // The spinner begins idle and the lamp active, so the first shot turns one on and the other
    // off, and they stay opposite from then on.
    for (bool expected : {true, false, true}) {
        trigger("readier");
        trigger("switcher");
        EXPECT_EQ(spinner.isReady(), expected);
        EXPECT_EQ(lamp.activeSelf(), !expected);
    }
    trigger("readier");
    trigger("starter");
    EXPECT_TRUE(spinner.isReady()) << "an idle behaviour is started";

    auto& flag = *stage.FindChild("flag")->GetComponent<CheckPointTrigger>();
    int checked = 0;
    flag.onChecked = [&](CheckPointTrigger&) { ++checked; };
    // The first touch turns the flag on and reports it; the second finds it on and is silent. Hide
    // turns it off, so the third reports again: two reports from three touches.
    for (int touch = 0; touch < 2; ++touch) trigger("flag");
    flag.Hide();
    trigger("flag");
    EXPECT_EQ(checked, 2);
    EXPECT_TRUE(flag.isOn());
}

TEST_F(Stage, WithoutATemplateIsRefused) {
    // Has to exist before the constructor throws, since the name of the template that was not
    // found is looked for in the log.
    LogCapture log;
    EXPECT_THROW(Rehearsal(2, 1), std::runtime_error);
    EXPECT_TRUE(log.Contains("Stages/Missing"));
}

TEST_F(Stage, IsUnfairWithFoodBehindAWallOrAHazardAtTheStart) {
    folder.Write("assets/routes/Test.json", "[]");
    // Called for the template that it writes; the returned rehearsal is dropped.
    Begin(R"({"FoodTrail": {"points": [[5, 0]]}}, {"position": [5, 0], "Wall": {"radius": 2}},
        {"base": "Stage/Checkpoint", "with": {"pixels": [0, 300]}}, {"Wall": {"points": [[0, 5]]}})");
    // The problems are expected in this order. The list of routes is empty, so it holds no clear;
    // the food lies in the middle of a wall of radius 2; and the circle at the checkpoint, centred
    // at y = 3, rises to 4.33, close to the wall at 5.
    const std::vector<std::string> problems = Fairness::Check(1);
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_NE(problems[0].find("without a clear"), std::string::npos);
    EXPECT_NE(problems[1].find("cannot be reached"), std::string::npos);
    EXPECT_NE(problems[2].find("circling at checkpoint 1"), std::string::npos);
}

TEST_F(Stage, APlayerWhoTapsLateStillClearsItButMoreSlowly) {
    Begin(R"({"FoodTrail": {"points": [[-1.33, 0], [2, 3], [-2, 6], [1, 8.5], [5, 5], [3, 1]]}},
        {"Wall": {"points": [[-5, 3], [-2, 4]]}}, {"Wall": {"points": [[4, 8], [7, 8]]}})");
    const float routeTime = Fairness::TimeRoute(1, RouteFinder::Find(1));
    const Route late = RouteFinder::Find(1, KeyTime::REACTION);
    EXPECT_GT(Fairness::TimeRoute(1, late), routeTime + 1);
    // Begins at the second tap to compare neighbours; 1e-9 allows for rounding in the difference.
    for (size_t i = 1; i < late.taps.size(); ++i) EXPECT_GE(late.taps[i] - late.taps[i - 1], 0.3 - 1e-9) << i;
}

TEST(KeyTime, GivesTheFirstStagesAGraceAndStaysWellAboveTheRoute) {
    struct Case {
        int stage;
        float routeTime, lateTime, keyTime;
    };
    // In the fifth case 21 lies below the least time of 20 * 1.15 + 1 = 24, so 24 holds. In the
    // last, 20.5 * 1.2 = 24.6 is above that same least time and is rounded up to 25.
    const Case cases[] = {{1, 10, 20, 24},                       // a fifth more on the first stage,
                          {8, 10, 19, 21},                       // half that on the eighth: 20.9 rounded up,
                          {15, 10, 20, 20},                      // and none from the fifteenth on
                          {90, 10, 20.1f, 21}, {90, 20, 21, 24}, // never less than 15 % and a second above the route
                          {1, 20, 20.5f, 25}};
    for (const Case& c : cases) EXPECT_EQ(KeyTime::For(c.stage, c.routeTime, c.lateTime), c.keyTime) << c.stage;
}

} // namespace
