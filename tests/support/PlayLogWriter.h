#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "PlayLog_generated.h"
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
    std::vector<flatbuffers::Offset<Tavrin::PLOG::Log>> events;
};
