/*
 * Decides how long each of the driver's frames lasts: at a steady rate, at random between two
 * rates, or with one long frame laid over either. The commands all change one shared pattern and
 * hook it to the driver, which then asks `Next` for a length before it steps the clock. Asking
 * also posts taps, prints and uses up the long frame, so it must happen exactly once a frame.
 */
#include <iostream>
#include <optional>
#include <random>

#include "game/model/Constants.h"
#include "game/model/Game.h"
#include "game/model/GameSettings.h"
#include "game/play/snake/SnakeTrail.h"
#include "game/play/stage/GameMainT2.h"
#include "game/play/stage/StageTemplate.h"
#include "game/play/stage/pieces/StageGround.h"
#include "platform/base/text/Format.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Input.h"
#include "platform/scene/Scene.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Screen.h"

using namespace Engine;

namespace Drive {
namespace {

/// One frame that lasts longer than the rest, once, and a tap in the frame after it if asked.
struct LongFrame {
    double seconds = 0;
    /// Of the run's play; none for just before the head meets something lethal.
    std::optional<double> at;
    /// Only where the wall is the floors' outermost, on the box round them.
    bool atTheEdge = false;
    /// Taps in the frame after it.
    int thenTaps = 0;
};

/// How long each frame lasts, asked before each.
class FramePattern {
public:
    // Lives as long as the process, so the driver's function needs to hold nothing.
    static FramePattern& instance() {
        static FramePattern pattern;
        return pattern;
    }

    void SetSteady(double framesASecond) { least = most = framesASecond; }
    // Seeding starts the sequence anew, so the same seed gives the same lengths again.
    void SetRandom(double fewest, double mostFrames, uint32_t seed) {
        least = fewest;
        most = mostFrames;
        chance.seed(seed);
    }
    // Takes the place of a long frame that has not come yet; the rates stay as they are.
    void AddLongFrame(LongFrame frame) { longFrame = frame; }

    double Next() {
        // These taps were left by the call before, which gave out the long frame. Posted now,
        // before the driver steps, they reach the game in the frame that follows it.
        for (const Vec2 field = Screen::FromScript(540, 1400); tapsNow > 0; --tapsNow) {
            Input::Post({InputEvent::Type::TouchDown, field});
            Input::Post({InputEvent::Type::TouchUp, field});
        }
        // The draw is over rates, not lengths: between 30 and 120, a draw of 75 makes a frame of
        // 1/75 second. Equal bounds need no draw.
        const double frame = 1 / (least == most ? least : std::uniform_real_distribution(least, most)(chance));
        const RunController* run = longFrame ? DueIn(*longFrame, frame) : nullptr;
        if (!run) return frame;
        // Has to be read before the exchange below empties the long frame.
        tapsNow = longFrame->thenTaps;
        const Vec3 head = run->snake()->headPosition();
        std::cout << FormatInvariant(
                         "long frame: {0:0.000} s, after {1:0.00} s of play, with the head at {2:0.0}, "
                         "{3:0.0}\n",
                         longFrame->seconds, run->elapsed(), head.x, head.y)
                  << std::flush;
        // Emptied as it is given out, so that it comes only once.
        return std::exchange(longFrame, std::nullopt)->seconds;
    }

private:
    /// The run in which the long frame comes now, in place of one that lasts `frame`; null when it does not.
    static const GameMainT2* DueIn(const LongFrame& due, double frame) {
        const GameMainT2* run = nullptr;
        for (GameMainT2* stage : Scene::FindAll<GameMainT2>())
            if (stage->isStarted() && Game::isPlaying()) run = stage;
        if (!run || !run->snake()) return nullptr;
        // Comes with the first frame that begins at or after that time of play, as a frame seldom
        // begins exactly on it.
        if (due.at) return run->elapsed() >= *due.at ? run : nullptr;
        // Just before the head would touch: no farther off than the frame and the step that the snake may have saved.
        const SceneObject& head = run->snake()->head().object();
        const Vec3 scale = glm::abs(head.worldScale());
        // Scaled by the larger axis, so that a stretched head is not taken for smaller than it is.
        const float radius = head.GetComponent<CircleCollider>()->radius() * std::max(scale.x, scale.y);
        const float speed = GameSettings::instance().snakeBaseSpeed * SnakeTrail::STAGE_SCALE / 100;
        const Vec2 place(head.position());
        const float gap = Physics::FindNearest(place, Constants::TAG_OBSTACLE).distance - radius;
        // How far the head can get in an ordinary frame plus one saved step. At a speed of 3, a
        // frame of 1/60 second adds 0.05 to what the step covers. A gap below the sum means that
        // an ordinary frame might already touch, so the long one comes now.
        const float near = speed * float(frame + SnakeTrail::BASE_STEP);
        if (gap >= near) return nullptr;
        if (!due.atTheEdge) return run;
        const Rect box = run->stage()->object().GetComponentInChildren<StageGround>()->Extent();
        const float fromEdge =
            std::min({place.x - box.min().x, place.y - box.min().y, box.max().x - place.x, box.max().y - place.y});
        // The distance to the nearest side of the box, with one more `near` as slack: a radius of
        // 0.2 and a `near` of 0.1 accept anything under 0.4. At an inner wall the answer is null,
        // and the long frame goes on waiting for an outer one.
        return fromEdge < radius + 2 * near ? run : nullptr;
    }

    // Both start at the driver's own 60 frames a second, so a long frame on its own stands among
    // ordinary ones.
    double least = 1 / Driver::FRAME, most = 1 / Driver::FRAME;
    std::mt19937 chance;
    std::optional<LongFrame> longFrame;
    // Taps owed to the next frame.
    int tapsNow = 0;
};

/// From now on the driver asks the pattern for each frame's length.
FramePattern& Pattern(Driver& driver) {
    driver.frameLength = [] { return FramePattern::instance().Next(); };
    return FramePattern::instance();
}

double Rate(const Arguments& arguments, size_t index) {
    const double rate = arguments.Number(index);
    // `Next` divides by the rate, so zero must not get through. The bounds give frames of 1 second
    // down to 1 millisecond.
    if (rate < 1 || rate > 1000) throw Failure("a rate is from 1 to 1000 frames a second");
    return rate;
}

void AddLongFrame(Driver& driver, const Arguments& arguments, std::optional<double> at, int thenTaps,
                  bool atTheEdge = false) {
    const double seconds = arguments.Number(0);
    // Checked before the pattern is touched, so a refused step leaves the frames as they were.
    if (seconds <= 0 || seconds > 10) throw Failure("a long frame lasts up to 10 seconds");
    Pattern(driver).AddLongFrame({seconds, at, atTheEdge, thenTaps});
}

} // namespace

// None of these needs a running game: a long frame set before the launch waits until a run has
// started and its moment comes.
void AddFrameCommands(Commands& commands) {
    commands.AddSetUp("frames random FEWEST MOST", [](Driver& driver, const Arguments& rates) {
        const double fewest = Rate(rates, 0), most = Rate(rates, 1);
        if (fewest > most) throw Failure("the fewest frames a second come first");
        // Without a seed in the options it is 1, so a journey meets the same lengths each time.
        Pattern(driver).SetRandom(fewest, most, driver.options.seed.value_or(1));
    });
    commands.AddSetUp("frames long SECONDS before the edge then tap", [](Driver& driver, const Arguments& frame) {
        AddLongFrame(driver, frame, std::nullopt, 1, true);
    });
    commands.AddSetUp("frames long SECONDS before the edge", [](Driver& driver, const Arguments& frame) {
        AddLongFrame(driver, frame, std::nullopt, 0, true);
    });
    commands.AddSetUp("frames long SECONDS before wall then tap",
                      [](Driver& driver, const Arguments& frame) { AddLongFrame(driver, frame, std::nullopt, 1); });
    commands.AddSetUp("frames long SECONDS before wall",
                      [](Driver& driver, const Arguments& frame) { AddLongFrame(driver, frame, std::nullopt, 0); });
    commands.AddSetUp("frames long SECONDS at TIME then tap twice",
                      [](Driver& driver, const Arguments& frame) { AddLongFrame(driver, frame, frame.Number(1), 2); });
    commands.AddSetUp("frames long SECONDS at TIME then tap",
                      [](Driver& driver, const Arguments& frame) { AddLongFrame(driver, frame, frame.Number(1), 1); });
    commands.AddSetUp("frames long SECONDS at TIME",
                      [](Driver& driver, const Arguments& frame) { AddLongFrame(driver, frame, frame.Number(1), 0); });
    // Changes only the rate; a long frame still waiting stays due.
    commands.AddSetUp("frames RATE",
                      [](Driver& driver, const Arguments& rate) { Pattern(driver).SetSteady(Rate(rate, 0)); });
}

} // namespace Drive
