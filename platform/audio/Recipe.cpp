/*
 * Reads a recipe's text into melodies and voices, and mixes them into samples. Reading checks
 * everything that the later arithmetic relies on: a voice to play, a tempo above 0, steps that
 * take time and voices that fit the loop. Rendering then places each note by its step, and passes
 * the mix through the filters. It changes nothing in the recipe.
 */
#include "platform/audio/Recipe.h"

#include "platform/assets/Fields.h"
#include "platform/audio/Filters.h"
#include "platform/base/text/Text.h"

namespace Engine {
namespace {

constexpr float SOFT_NOTE_GAIN = 0.55f;

int SampleCount(double seconds) {
    return RoundToInt(seconds * SAMPLE_RATE);
}

/// "A4", "F#5" or "Bb2".
std::optional<float> FrequencyOf(std::string_view name) {
    // A letter's position is its number of semitones above C, and the dots stand for the notes
    // between, which are written with a sign.
    constexpr std::string_view SCALE = "C.D.EF.G.A.B";
    if (name.size() < 2 || name.size() > 3 || name[0] == '.' || SCALE.find(name[0]) == SCALE.npos) return std::nullopt;
    if (name.back() < '0' || name.back() > '9' || (name.size() == 3 && name[1] != '#' && name[1] != 'b'))
        return std::nullopt;
    // A4 gives 12 * 4 + 9 = 57, which is 440 Hz; C4 gives 48, nine semitones lower, or about 261.6
    // Hz. In a name of two characters the second is the digit, so neither sign matches.
    const int semitone = 12 * (name.back() - '0') + int(SCALE.find(name[0])) + (name[1] == '#') - (name[1] == 'b');
    constexpr int A4 = 57;
    return 440 * std::exp2(float(semitone - A4) / 12);
}

void ReadStep(const FieldReader& reader, std::string word, Melody& melody) {
    if (word == "-") {
        // Lengthens the notes that end exactly here, so a whole chord is held. After a rest
        // nothing matches and the step is silent: in "A4 - . -" the note lasts 2 steps.
        for (Melody::Note& note : melody.notes) note.steps += note.firstStep + note.steps == melody.steps;
    } else if (word != ".") {
        const bool soft = word.starts_with('(') && word.ends_with(')');
        if (soft) word = word.substr(1, word.size() - 2);
        // The notes of a chord share their first step, as the melody moves on only once per word.
        for (const std::string& name : Text::Split(word, "+")) {
            const std::optional<float> frequency = FrequencyOf(name);
            if (!frequency) reader.Fail("unknown note \"" + name + "\"");
            melody.notes.push_back({melody.steps, 1, *frequency, soft ? SOFT_NOTE_GAIN : 1});
        }
    }
    ++melody.steps;
}

} // namespace

void ReadValue(const FieldReader& reader, Melody& melody) {
    int barSteps = 0;
    for (const FieldReader& line : reader.IsList() ? reader.Items() : std::vector{reader})
        for (const std::string& bar : Text::Split(line.AsText(), "|")) {
            const int start = melody.steps;
            for (const std::string& word : Text::Split(bar, " "))
                if (!word.empty()) ReadStep(line, word, melody);
            // The first bar sets the length for those after it, across lines too. An empty first
            // bar leaves it at 0, which fails below.
            if (start == 0) barSteps = melody.steps;
            if (barSteps == 0 || melody.steps - start != barSteps)
                line.Fail("the bar \"" + bar + "\" is empty or not as long as the first");
        }
}

void Recipe::Voice::Describe(Fields& fields) {
    fields.Add("instrument", instrumentName).Required();
    fields.Add("notes", notes).Required();
    ENGINE_FIELDS(fields, step, gain);
}

Recipe::Recipe(const FieldReader& reader, const Instruments& instruments) {
    Fields::Of(*this).Read(reader);
    if (voices.empty() || tempo <= 0 || level <= 0 || level > 1)
        reader.Fail("needs a voice, a tempo above 0 and a level from 0 to 1");
    for (Voice& voice : voices) {
        if (!instruments.contains(voice.instrumentName))
            reader.Fail("unknown instrument \"" + voice.instrumentName + "\"");
        // The voice takes a copy, so the recipe does not depend on the map afterwards.
        voice.instrument = instruments.at(voice.instrumentName);
        if (voice.step <= 0 || voice.notes.steps == 0) reader.Fail("the " + voice.instrumentName + " takes no time");
        // At a tempo of 120 a step of 0.5 beats lasts 0.25 seconds. Beside a voice of 16 steps,
        // one of 8 fits 2 times, while one of 3 fits 5.33 times and is refused in a loop. The
        // tolerance allows for rounding.
        const double rounds = writtenSeconds() / (voice.notes.steps * StepSeconds(voice));
        if (loop && std::abs(rounds - std::round(rounds)) > 1e-4)
            reader.Fail("the " + voice.instrumentName + " does not fit the loop a whole number of times");
    }
}

void Recipe::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, voices, tempo, loop, level, room);
}

float Recipe::seconds() const {
    return float(loop ? writtenSeconds() : ringingSeconds());
}

double Recipe::writtenSeconds() const {
    double longest = 0;
    for (const Voice& voice : voices) longest = std::max(longest, voice.notes.steps * StepSeconds(voice));
    return longest;
}

double Recipe::ringingSeconds() const {
    const auto release = [](const Voice& voice) { return voice.instrument.release; };
    // Taking the maximum needs at least one voice, which the constructor ensures. The longest
    // release is added to the longest voice, even if they belong to different voices, so the
    // result leaves room for both.
    return writtenSeconds() + release(std::ranges::max(voices, {}, release)) + std::max(room.y, 0.f);
}

void Recipe::AddVoice(Samples& mix, const Voice& voice) const {
    const double step = StepSeconds(voice);
    // In a loop a shorter voice is repeated until the longest one ends; otherwise it plays once.
    const int rounds = loop ? RoundToInt(writtenSeconds() / (voice.notes.steps * step)) : 1;
    // Notes of equal pitch and length share one rendering. Their gain is left out of the key
    // because it is applied while mixing.
    std::map<std::pair<float, int>, Samples> rendered;
    for (int round = 0; round < rounds; ++round)
        for (const Melody::Note& note : voice.notes.notes) {
            Samples& samples = rendered[{note.frequency, note.steps}];
            if (samples.empty()) samples = voice.instrument.Render(note.frequency, float(note.steps * step));
            // Computed from the step count and not summed up, so rounding errors do not build up
            // over a long piece.
            const size_t start = SampleCount((round * voice.notes.steps + note.firstStep) * step);
            for (size_t i = 0; i < samples.size() && start + i < mix.size(); ++i)
                mix[start + i] += samples[i] * note.gain * voice.gain;
        }
}

Samples Recipe::Render() const {
    Samples mix(SampleCount(ringingSeconds()));
    for (const Voice& voice : voices) AddVoice(mix, voice);
    if (room.x > 0 && room.y > 0) Filters::AddRoom(mix, room.x, room.y);
    // The order matters from here on. Removing the offset could move the end away from zero, so
    // the fade follows it. The tail is faded before it is wrapped, or its end would click inside
    // the loop. Wrapping adds samples together and can raise the peak, so the level is set last.
    Filters::RemoveOffset(mix);
    Filters::FadeOut(mix);
    if (loop) Filters::WrapTail(mix, std::max(SampleCount(writtenSeconds()), 1));
    Filters::Normalize(mix, level);
    return mix;
}

} // namespace Engine
