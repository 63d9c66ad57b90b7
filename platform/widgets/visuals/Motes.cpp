/*
 * Draws drifting specks without storing any of them. Each draw repeats the same random sequence to
 * get a speck's place, size and phase, then moves it by the clock.
 */
#include "platform/widgets/visuals/Motes.h"

#include <cmath>
#include <random>

#include "platform/scene/Time.h"
#include "platform/widgets/Painter.h"
#include "platform/widgets/WidgetRoot.h"

namespace Engine {

void Motes::Describe(Fields& fields) {
    Widget::Describe(fields);
    ENGINE_FIELDS(fields, count, largestRadius, speed);
}

void Motes::Draw(Painter& painter) {
    const Rect box = drawRect();
    if (box.height <= 0) return;
    // Keeps the density even: a quarter of the canvas shows 10 of 40.
    const int shown = RoundToInt(float(count) * box.width * box.height / (WidgetRoot::CANVAS.x * WidgetRoot::CANVAS.y));
    const double now = Time::realNow();
    // Default seeding restarts the sequence at each draw. A speck takes four numbers in a fixed
    // order, so one more or less would shift those after it.
    std::mt19937 sameEveryFrame;
    const auto next = [&] { return float(sameEveryFrame() >> 8) / float(1 << 24); };

    for (int i = 0; i < shown; ++i) {
        const float across = next(), up = next(), weight = next(), phase = next() * 2 * PI;
        // Squaring favours small specks: a weight of 0.5 gives 0.44 of the largest radius.
        const float radius = largestRadius * Lerp(0.25f, 1.f, weight * weight);
        const auto risen = float(std::fmod(up + now * speed * radius / largestRadius / box.height, 1));
        const auto sway = float(std::sin(now * 0.4 + phase));
        const auto glow = float(0.7 + 0.3 * std::sin(now * 1.1 + 3 * phase));
        const Vec2 middle = box.min() + box.size() * Vec2(across, risen) + Vec2(sway * 2 * radius, 0);
        painter.AddRounded(Rect::FromCorners(middle - radius, middle + radius), radius,
                           color.WithAlpha(color.a * glow));
    }
}

} // namespace Engine
