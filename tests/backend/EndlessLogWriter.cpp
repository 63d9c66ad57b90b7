/*
 * Simulates the head's circling and writes the matching log events. The head is kept as a centre,
 * an angle and a direction; steps move the angle, and a tap swaps the centre. Two clocks run side
 * by side: `time` stamps the events, and `stepped` is when the last whole step was taken.
 */
#include "tests/backend/EndlessLogWriter.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <stdexcept>

namespace {

/// Room left for the check's rounding at the wall.
constexpr double CAUTION = 0.3;

} // namespace

// The head starts straight below the centre in coordinates, at (0, -turnRadius).
EndlessLogWriter::EndlessLogWriter() : rules(Backend::PlayLimits::Load().endless), angle(1.5 * std::numbers::pi) {}

EndlessLogWriter::Point EndlessLogWriter::head() const {
    return Ahead(0);
}

EndlessLogWriter::Point EndlessLogWriter::CellNear(Point place) const {
    const Backend::PlayLimits::Grid& grid = rules.grid;
    const auto middle = [&](double coordinate) {
        // Middles lie half a cell off the grid's lines. With a size of 100 and cells of 10, 3
        // becomes 5.3 - 0.5 = 4.8, rounds to cell 5, and gives 5.5 * 10 - 50 = 5.
        return (std::round((coordinate + grid.size / 2) / grid.cell - 0.5) + 0.5) * grid.cell - grid.size / 2;
    };
    return {middle(place.x), middle(place.y)};
}

EndlessLogWriter::Point EndlessLogWriter::RunToACell() {
    constexpr double NEAR = 8;
    while (Distance(head(), CellNear(head())) > NEAR) Step();
    return CellNear(head());
}

EndlessLogWriter::Point EndlessLogWriter::Ahead(int steps) const {
    // Step length over radius is the angle of one step. The length depends on the food eaten, so
    // this holds until the next food is eaten.
    const double turned = angle + sense * steps * rules.StepLengthAt(eaten, 0) / rules.turnRadius;
    return {centre.x + rules.turnRadius * std::cos(turned), centre.y + rules.turnRadius * std::sin(turned)};
}

void EndlessLogWriter::Step() {
    angle += sense * rules.StepLengthAt(eaten, 0) / rules.turnRadius;
    stepped += rules.stepTime;
    time = std::max(time, stepped);
}

EndlessLogWriter& EndlessLogWriter::Run(double seconds) {
    while (stepped + rules.stepTime <= seconds) Step();
    // With steps of 0.02, running to 0.05 steps at 0.02 and 0.04, and the next step is due at
    // 0.06. A time already past changes nothing.
    time = std::max(time, seconds);
    return *this;
}

EndlessLogWriter& EndlessLogWriter::Stand(double seconds) {
    time += seconds;
    // Moved along with the time, or the next run would catch up on the steps missed.
    stepped += seconds;
    return *this;
}

EndlessLogWriter::Point EndlessLogWriter::NextCentre() const {
    const Point at = head();
    return {2 * at.x - centre.x, 2 * at.y - centre.y};
}

EndlessLogWriter& EndlessLogWriter::Turn() {
    // The new centre mirrors the old one through the head, so it is taken before the angle
    // changes. Half a turn then puts the head at the same place on the new circle: centre (0, 0)
    // and head (0, -50) give centre (0, -100).
    centre = NextCentre();
    angle += std::numbers::pi;
    sense = -sense;
    log.Add(sense < 0 ? 1 : 2, time, float(centre.x), float(centre.y));
    return *this;
}

EndlessLogWriter& EndlessLogWriter::AtHead(int type) {
    return At(type, head());
}

EndlessLogWriter& EndlessLogWriter::At(int type, Point place) {
    log.Add(type, time, float(place.x), float(place.y));
    // The count sets the length of later steps and the size of the arena.
    if (type == 11) ++eaten;
    return *this;
}

EndlessLogWriter& EndlessLogWriter::Meal(double seconds) {
    Run(seconds);
    const Backend::PlayLimits::Grid& grid = rules.grid;
    const double room = rules.ArenaRadiusAt(eaten) - grid.inset - CAUTION;
    const Point now = head();
    // Of the cells near the head, the one that comes in reach soonest, having been out of it until then.
    std::optional<int> soonest;
    Point cell;
    const int columns = int(grid.size / grid.cell);
    for (int column = 0; column < columns; ++column)
        for (int row = 0; row < columns; ++row) {
            const Point middle{(column + 0.5) * grid.cell - grid.size / 2, (row + 0.5) * grid.cell - grid.size / 2};
            if (Distance(middle, {}) > room || Distance(middle, now) > 3 * rules.reach) continue;
            // As the game does: the first step that brings it in reach eats it.
            int steps = 0;
            while (steps < 100 && Distance(middle, Ahead(steps)) >= rules.reach) ++steps;
            // Zero steps means the cell is in reach already, so it is passed over.
            if (steps > 0 && steps < 100 && (!soonest || steps < *soonest)) {
                soonest = steps;
                cell = middle;
            }
        }
    if (!soonest) throw std::logic_error("no cell in reach of the head");
    // The placing is logged before the steps are taken, so it carries the earlier time.
    At(21, cell);
    for (int step = 0; step < *soonest; ++step) Step();
    return AtHead(11);
}

std::string EndlessLogWriter::Meals(int food) {
    EndlessLogWriter log;
    // Foods are due at 0.5, 1.1, 1.7 and so on.
    for (int i = 0; i < food; ++i) log.Meal(0.5 + 0.6 * i);
    return log.Run(log.now() + 0.5).AtHead(31).Text();
}
