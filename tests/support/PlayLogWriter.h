#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "PlayLog_generated.h"
#include "backend/data/PlayLimits.h"
#include "platform/io/Base64.h"

/// Writes a play log event by event, as a forger would. Times are seconds, and places pixels, whatever the event.
class PlayLogWriter {
public:
    PlayLogWriter& Add(int type, double seconds, float x = 0, float y = 0) {
        const float scale = type > 20 && type < 30 ? 1 : 100;
        events.push_back(Tavrin::PLOG::CreateLog(builder, int16_t(type), int(std::lround(seconds * 100)),
                                                 int(std::lround(x * scale)), int(std::lround(y * scale))));
        return *this;
    }
    /// A food placed a quarter of a second before it is eaten where it lies.
    PlayLogWriter& Food(double seconds, float x = 0, float y = 0) {
        return Add(21, seconds - 0.25, x, y).Add(11, seconds, x, y);
    }
    /// Eats a stage's foods in the order listed, each where it lies or on its ring nearest the head, going straight
    /// from one to the next at `speed` pixels a second from the middle, starting at `start`. From the ring's centre,
    /// where every point of it is as near, the head goes to the point to its right. Answers when the last is eaten.
    double EatAll(const Backend::PlayLimits::Stage& stage, float speed, double start = 0) {
        double time = start;
        x = y = 0;
        for (const Backend::PlayLimits::Pickup& food : stage.foods) {
            const float dx = x - food.at[0], dy = y - food.at[1], fromMiddle = std::hypot(dx, dy);
            const float outX = fromMiddle > 0 ? dx / fromMiddle : 1, outY = fromMiddle > 0 ? dy / fromMiddle : 0;
            const float toX = food.orbit > 0 ? food.at[0] + outX * food.orbit : food.at[0];
            const float toY = food.orbit > 0 ? food.at[1] + outY * food.orbit : food.at[1];
            time += std::hypot(toX - x, toY - y) / speed;
            Add(11, time, x = toX, y = toY);
        }
        return time;
    }
    /// Turns on the way from the middle through each of the stage's foods in the order listed, all at `seconds`: their
    /// circles' centres lie at most `apart` from one another, and each food at one, where it is eaten. The game's
    /// centres lie two turn radii apart; nearer ones would leave the head anywhere that their circles share.
    PlayLogWriter& TurnThroughAll(const Backend::PlayLimits::Stage& stage, float apart, double seconds) {
        x = y = 0;
        int turns = 0;
        for (const Backend::PlayLimits::Pickup& food : stage.foods) {
            const float dx = food.at[0] - x, dy = food.at[1] - y;
            const int legs = int(std::ceil(std::hypot(dx, dy) / apart));
            for (int leg = 1; leg <= legs; ++leg)
                Add(++turns % 2 ? 2 : 1, seconds, x + dx * float(leg) / float(legs), y + dy * float(leg) / float(legs));
            Add(11, seconds, x = food.at[0], y = food.at[1]);
        }
        return *this;
    }
    /// An event where the last food was eaten.
    PlayLogWriter& End(int type, double seconds) { return Add(type, seconds, x, y); }
    /// The same table at every one of `count` entries.
    PlayLogWriter& Repeat(int type, double seconds, int count) {
        Add(type, seconds);
        events.insert(events.end(), count - 1, events.back());
        return *this;
    }

    /// The log as the finish carries it, in web-safe Base64.
    std::string Text() {
        Tavrin::PLOG::FinishPlayLogBuffer(builder, Tavrin::PLOG::CreatePlayLogDirect(builder, &events));
        return Engine::Base64::ToWebSafe(
            Engine::Base64::Encode({reinterpret_cast<char*>(builder.GetBufferPointer()), builder.GetSize()}));
    }

private:
    flatbuffers::FlatBufferBuilder builder;
    float x = 0, y = 0;
    std::vector<flatbuffers::Offset<Tavrin::PLOG::Log>> events;
};
