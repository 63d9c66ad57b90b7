#include <optional>
#include <random>

#include "game/model/Constants.h"
#include "game/model/Game.h"
#include "game/model/GameSettings.h"
#include "game/play/snake/SnakeTrail.h"
#include "game/play/stage/GameMainT2.h"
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
    bool thenTap = false;
};

/// How long each frame lasts, asked before each.
class FramePattern {
public:
    static FramePattern& instance() {
        static FramePattern pattern;
        return pattern;
    }

    void SetSteady(double framesASecond) { least = most = framesASecond; }
    void SetRandom(double fewest, double mostFrames, uint32_t seed) {
        least = fewest;
        most = mostFrames;
        chance.seed(seed);
    }
    void AddLongFrame(LongFrame frame) { longFrame = frame; }

    double Next() {
        if (std::exchange(tapNow, false)) {
            const Vec2 field = Screen::FromScript(540, 1400);
            Input::Post({InputEvent::Type::TouchDown, field});
            Input::Post({InputEvent::Type::TouchUp, field});
        }
        const double frame = 1 / (least == most ? least : std::uniform_real_distribution(least, most)(chance));
        if (!longFrame || !IsDue(*longFrame, frame)) return frame;
        tapNow = longFrame->thenTap;
        return std::exchange(longFrame, std::nullopt)->seconds;
    }

private:
    /// Whether the long frame comes now, in place of one that lasts `frame`.
    static bool IsDue(const LongFrame& due, double frame) {
        const GameMainT2* run = nullptr;
        for (GameMainT2* stage : Scene::FindAll<GameMainT2>())
            if (stage->isStarted() && Game::isPlaying()) run = stage;
        if (!run || !run->snake()) return false;
        if (due.at) return run->elapsed() >= *due.at;
        // Just before the head would touch: no farther off than the frame and the step that the snake may have saved.
        const SceneObject& head = run->snake()->head().object();
        const Vec3 scale = glm::abs(head.worldScale());
        const float radius = head.GetComponent<CircleCollider>()->radius() * std::max(scale.x, scale.y);
        const float speed = GameSettings::instance().snakeBaseSpeed * SnakeTrail::STAGE_SCALE / 100;
        const float gap = Physics::FindNearest(Vec2(head.position()), Constants::TAG_OBSTACLE).distance - radius;
        return gap < speed * float(frame + SnakeTrail::BASE_STEP);
    }

    double least = 1 / Driver::FRAME, most = 1 / Driver::FRAME;
    std::mt19937 chance;
    std::optional<LongFrame> longFrame;
    bool tapNow = false;
};

/// From now on the driver asks the pattern for each frame's length.
FramePattern& Pattern(Driver& driver) {
    driver.frameLength = [] { return FramePattern::instance().Next(); };
    return FramePattern::instance();
}

double Rate(const Arguments& arguments, size_t index) {
    const double rate = arguments.Number(index);
    if (rate < 1 || rate > 1000) throw Failure("a rate is from 1 to 1000 frames a second");
    return rate;
}

void AddLongFrame(Driver& driver, const Arguments& arguments, std::optional<double> at, bool thenTap) {
    const double seconds = arguments.Number(0);
    if (seconds <= 0 || seconds > 10) throw Failure("a long frame lasts up to 10 seconds");
    Pattern(driver).AddLongFrame({seconds, at, thenTap});
}

} // namespace

void AddFrameCommands(Commands& commands) {
    commands.AddSetUp("frames random FEWEST MOST", [](Driver& driver, const Arguments& rates) {
        const double fewest = Rate(rates, 0), most = Rate(rates, 1);
        if (fewest > most) throw Failure("the fewest frames a second come first");
        Pattern(driver).SetRandom(fewest, most, driver.options.seed.value_or(1));
    });
    commands.AddSetUp("frames long SECONDS before wall then tap",
                      [](Driver& driver, const Arguments& frame) { AddLongFrame(driver, frame, std::nullopt, true); });
    commands.AddSetUp("frames long SECONDS before wall",
                      [](Driver& driver, const Arguments& frame) { AddLongFrame(driver, frame, std::nullopt, false); });
    commands.AddSetUp("frames long SECONDS at TIME then tap", [](Driver& driver, const Arguments& frame) {
        AddLongFrame(driver, frame, frame.Number(1), true);
    });
    commands.AddSetUp("frames long SECONDS at TIME", [](Driver& driver, const Arguments& frame) {
        AddLongFrame(driver, frame, frame.Number(1), false);
    });
    commands.AddSetUp("frames RATE",
                      [](Driver& driver, const Arguments& rate) { Pattern(driver).SetSteady(Rate(rate, 0)); });
}

} // namespace Drive
