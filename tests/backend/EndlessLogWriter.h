#pragma once

#include <cmath>
#include <string>

#include "backend/data/PlayLimits.h"
#include "tests/support/PlayLogWriter.h"

/// Writes endless play logs as a forger who has read the server's check would. The head runs the game's circles in
/// whole steps, one every step time, and each food lands on the cell of the grid that the head will reach soonest,
/// to be eaten as soon as it is in reach. Forged events can go in between. Times are seconds, and places pixels.
class EndlessLogWriter {
public:
    struct Point {
        double x = 0, y = 0;
    };
    static double Distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

    EndlessLogWriter();

    /// Runs the head on until then.
    EndlessLogWriter& Run(double seconds);
    /// Lets the time run on while the head stands still.
    EndlessLogWriter& Stand(double seconds);
    /// Taps now.
    EndlessLogWriter& Turn();
    /// Places a food once the head has run on until then, and runs on until the head eats it.
    EndlessLogWriter& Meal(double seconds);
    /// Runs the head on until it is near the middle of a cell, and answers that middle.
    Point RunToACell();
    /// An event of that type where the head is now, or at `place`.
    EndlessLogWriter& AtHead(int type);
    EndlessLogWriter& At(int type, Point place);

    Point head() const;
    /// Where a tap would take the centre of the head's circle.
    Point NextCentre() const;
    /// The middle of the grid's cell nearest to the place.
    Point CellNear(Point place) const;
    double now() const { return time; }
    int food() const { return eaten; }
    const Backend::PlayLimits::Endless& limits() const { return rules; }

    /// The log as the finish carries it.
    std::string Text() { return log.Text(); }

    /// A run that eats so many foods, one every 0.6 s, and dies half a second after the last.
    static std::string Meals(int food);

private:
    /// Where the head will be after so many more steps, if nobody taps.
    Point Ahead(int steps) const;
    void Step();

    Backend::PlayLimits::Endless rules;
    PlayLogWriter log;
    Point centre;
    /// Of the head, about the centre.
    double angle;
    /// 1 counter-clockwise, -1 clockwise.
    double sense = -1;
    double time = 0;
    /// When the head took its last step.
    double stepped = 0;
    int eaten = 0;
};
