#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/audio/Instrument.h"

namespace Engine {

class FieldReader;

/// A line of notes, written as steps of equal length. docs/sound.md describes the notation.
struct Melody {
    struct Note {
        int firstStep;
        int steps;
        float frequency;
        float gain;
    };
    std::vector<Note> notes;
    int steps = 0;
};
/// From a text, or a list of texts that follow one another.
void ReadValue(const FieldReader& reader, Melody& melody);

/// A sound or a piece of music as its text describes it. Rendering one is safe on any thread.
class Recipe {
public:
    using Instruments = std::map<std::string, Instrument>;

    /// Throws `AssetError`, as for an instrument that is not among `instruments`.
    Recipe(const FieldReader& reader, const Instruments& instruments);
    void Describe(Fields& fields);

    bool loops() const { return loop; }
    /// Of one round of a loop; of any other sound, until it has died away.
    float seconds() const;
    /// A loop's end runs on into its start, and anything else starts and ends in silence.
    Samples Render() const;

private:
    struct Voice {
        std::string instrumentName;
        Instrument instrument;
        Melody notes;
        /// In beats.
        float step = 1;
        float gain = 1;
        void Describe(Fields& fields);
    };

    double StepSeconds(const Voice& voice) const { return 60.0 * voice.step / tempo; }
    double writtenSeconds() const;
    double ringingSeconds() const;
    void AddVoice(Samples& mix, const Voice& voice) const;

    std::vector<Voice> voices;
    /// Beats a minute; at 60 a beat is a second.
    float tempo = 60;
    bool loop = false;
    /// The loudest sample.
    float level = 0.4f;
    /// How much of a room's echo is added, and the seconds in which that dies away.
    Vec2 room;
};

} // namespace Engine
