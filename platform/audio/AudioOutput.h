#pragma once

#include <memory>

#include "platform/audio/Instrument.h"

namespace Engine {

/// Something that makes samples heard. Each play has a number, and calls for one that has ended do nothing.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual void Start(int play, std::shared_ptr<const Samples> samples, bool loop, float gain) = 0;
    virtual void SetGain(int play, float gain) = 0;
    virtual void SetPaused(int play, bool paused) = 0;
    virtual void Stop(int play) = 0;
};

namespace Audio {

/// Sounds are heard through `output` from now on; null is silence. They are synthesised on a worker thread, the
/// shortest first, and one that is played before it is ready joins in as soon as it is.
void SetOutput(std::unique_ptr<AudioOutput> output);

} // namespace Audio
} // namespace Engine
