/*
 * Builds a sound effect out of a recipe. Each note of each layer runs through an oscillator, up to
 * three filters and an envelope, is brought to a common peak and is mixed into one mono buffer;
 * echo, reverb and a band limit then work on the whole mix. One random generator, seeded by the
 * take, passes through all notes in turn, so adding or moving a noisy layer changes the noise of
 * those after it. The recipe is checked first, because the later steps divide by its values and
 * index its lists without looking.
 */
#include "bake/sound/synthesiser.h"

#include "base/math/scalar.h"

#include <random>

namespace brackwold {
namespace {

constexpr int Rate = 44100;
constexpr float EffectLoudness = -17;
constexpr double LoudnessWindowSeconds = 0.1;
constexpr float ReleaseSeconds = 0.008f;
/// Takes away what small speakers cannot play, and the harshest fizz.
constexpr float LowestHz = 45;
constexpr float HighestHz = 11000;
constexpr float FlatQ = 0.7f;
// Picked by the take modulo 8: take 3 sounds two semitones higher, and take 8 is back at the
// recipe's own pitch but with other noise.
constexpr std::array TakeSemitones = {0.0f, 1.0f, -1.0f, 2.0f, -2.0f, 0.5f, -0.5f, 1.5f};

float RatioOf(float semitones) {
    // Twelve semitones double the frequency: 12 gives 2, -12 gives 0.5, and 0 gives 1.
    return std::exp2(semitones / 12);
}

float Sine(double turns) {
    return static_cast<float>(std::sin(2 * std::numbers::pi * turns));
}

/// Glides evenly in pitch, which is how the ear measures a sweep.
float Glide(const std::vector<float>& points, float progress) {
    // Progress must lie from 0 to 1 and the list must not be empty. For the points 200 and 800 at
    // progress 0.5, the place is 0.5, and the result is 200 * 4^0.5 = 400.
    const float place = progress * static_cast<float>(points.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    // At the last point the neighbour is the point itself, so a list of one value stays constant.
    const float next = points[std::min(index + 1, points.size() - 1)];
    return points[index] * std::pow(next / points[index], place - static_cast<float>(index));
}

/// A two-pole state-variable filter, which stays stable however fast its cut-off is swept.
class Filter {
public:
    struct Outputs {
        float Low;
        float Band;
        float High;
    };

    // Solves both integrators for the present sample together, then moves their states on. All
    // three outputs belong to the same instant. A q of 0 would divide by zero; Validate keeps it
    // above.
    Outputs Pass(float input, float hertz, float q) {
        constexpr float HighestCutOff = 0.45f;
        // The tangent grows without bound towards half the sample rate, so the cut-off stops at
        // 0.45 of it, which is 19845 Hz.
        const float gain = std::tan(Pi * std::min(hertz / Rate, HighestCutOff));
        const float band = (_band + gain * (input - _low)) / (1 + gain * (gain + 1 / q));
        const float low = _low + gain * band;
        _band = 2 * band - _band;
        _low = 2 * low - _low;
        return {low, band, input - band / q - low};
    }

private:
    // The filter's memory of the signal so far. Each signal needs a filter of its own, or one
    // sound would leak into another.
    float _band = 0;
    float _low = 0;
};

// Adds up its phase step by step, so a change of pitch bends the wave without a jump. The
// generator is borrowed and must outlive it.
class Oscillator {
public:
    Oscillator(Waveform wave, std::minstd_rand& random) : _wave(wave), _random(random) {}

    float Next(float hertz, float progress) {
        constexpr double BellPartial = 3.51;
        const float step = hertz / Rate;
        _turns += step;
        // Falls from 1 to 0 over the note, so the overtones of Bell and Pluck fade before the note
        // does.
        const float brightness = (1 - progress) * (1 - progress);
        switch (_wave) {
        case Waveform::Sine: return Sine(_turns);
        case Waveform::Triangle: return std::asin(Sine(_turns)) * 2 / Pi;
        // Two sawtooths half a turn apart leave a square: at phase 0.25 it is -0.5 - 0.5 = -1, and
        // at 0.75 it is 0.5 + 0.5 = 1.
        case Waveform::Square: return Ramp(_turns, step) - Ramp(_turns + 0.5, step);
        case Waveform::Saw: return Ramp(_turns, step);
        case Waveform::Noise: return 2 * Chance() - 1;
        // The step serves as the chance of a click at each sample, so the pitch means clicks per
        // second: 441 Hz gives one in 100 samples on average.
        case Waveform::Crackle: return Click(step);
        case Waveform::Bell: return Sine(_turns + Sine(_turns * BellPartial) * brightness / 5);
        case Waveform::Pluck: return Sine(_turns + Sine(_turns) * brightness * brightness / 2);
        }
        return 0;
    }

private:
    /// A sawtooth whose jump is rounded over one sample each side, so that high notes do not alias.
    static float Ramp(double turns, float step) {
        const auto phase = static_cast<float>(turns - std::floor(turns));
        // Not zero only within one step after the jump, as the next value is only within one step
        // before it. With a step of 0.1, phase 0.05 gives -0.9 + 0.25 = -0.65. The step must be
        // above 0.
        const float after = std::max(0.0f, 1 - phase / step);
        const float before = std::max(0.0f, 1 - (1 - phase) / step);
        return 2 * phase - 1 + after * after - before * before;
    }

    float Click(float likelihood) {
        constexpr float ClickFade = 0.985f;
        // A new click takes a random height; otherwise the old one fades, halving in about 46
        // samples. The height then scales fresh noise.
        _click = Chance() < likelihood ? Chance() : _click * ClickFade;
        return _click * (2 * Chance() - 1);
    }

    float Chance() { return static_cast<float>(_random()) / static_cast<float>(std::minstd_rand::max()); }

    Waveform _wave;
    std::minstd_rand& _random;
    double _turns = 0;
    float _click = 0;
};

float Envelope(const SoundLayer& layer, float time) {
    // With an attack of 0 the first branch is not taken, so nothing is divided by 0. After the
    // attack, a decay of 2 leaves a quarter of the level halfway to the end.
    float level = time < layer.Attack ? time / layer.Attack
                                      : std::pow(1 - InverseLerp(layer.Attack, layer.Time, time), layer.Decay);
    // Swings between full level and one minus the depth: a depth of 0.4 moves it between 1 and
    // 0.6.
    if (!layer.Tremolo.empty())
        level *= 1 - layer.Tremolo[1] * (1 + Sine(time * layer.Tremolo[0])) / 2;
    // Whatever the decay, the last 8 milliseconds fade to nothing, so the note does not end in a
    // click.
    return level * Clamp01((layer.Time - time) / ReleaseSeconds);
}

std::vector<float> RenderNote(const SoundLayer& layer, float ratio, std::minstd_rand& random) {
    // The count is rounded down, so time stays below the layer's length and progress below 1, as
    // Glide needs.
    std::vector<float> samples(static_cast<std::size_t>(layer.Time * Rate));
    Oscillator oscillator(layer.Wave, random);
    Filter low;
    Filter band;
    Filter high;
    // Above 0, so that a silent note is divided by a tiny number and stays silent.
    float peak = std::numeric_limits<float>::min();
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float time = static_cast<float>(i) / Rate;
        const float progress = time / layer.Time;
        const float wobble = layer.Vibrato.empty() ? 1 : RatioOf(Sine(time * layer.Vibrato[0]) * layer.Vibrato[1]);
        float sample = oscillator.Next(Glide(layer.Hz, progress) * ratio * wobble, progress);
        // The filters that are present run one after another. Their cut-offs move with the note's
        // ratio but not with its vibrato, so a note keeps its tone colour at other pitches.
        if (!layer.Low.empty())
            sample = low.Pass(sample, Glide(layer.Low, progress) * ratio, layer.Q).Low;
        if (!layer.Band.empty())
            sample = band.Pass(sample, Glide(layer.Band, progress) * ratio, layer.Q).Band;
        if (!layer.High.empty())
            sample = high.Pass(sample, Glide(layer.High, progress) * ratio, layer.Q).High;
        samples[i] = sample * Envelope(layer, time);
        peak = std::max(peak, std::abs(samples[i]));
    }
    for (float& sample : samples) {
        // Every note now peaks at 1, so Drive acts alike on all and the layer's gain alone sets
        // the level. With a drive of 2, a sample of 0.5 becomes 0.79 while 1 stays 1.
        sample /= peak;
        if (layer.Drive > 0)
            sample = std::tanh(sample * layer.Drive) / std::tanh(layer.Drive);
    }
    return samples;
}

void Mix(std::vector<float>& into, const std::vector<float>& samples, std::size_t start, float gain) {
    // New places are filled with zeros, and what is already there is never shortened.
    into.resize(std::max(into.size(), start + samples.size()));
    for (std::size_t i = 0; i < samples.size(); ++i)
        into[start + i] += samples[i] * gain;
}

/// The repeats alone, each a little duller than the last, until they have died away.
std::vector<float> EchoesOf(const std::vector<float>& dry, float seconds, float feedback) {
    constexpr float Gone = 0.001f;
    constexpr float Clarity = 0.6f;
    const auto delay = static_cast<std::size_t>(seconds * Rate);
    // Room for the repeats until they fall below a thousandth: a feedback of 0.5 gives 10 of them.
    // The feedback must lie between 0 and 1, exclusive, for the logarithm to make sense.
    std::vector<float> wet(dry.size() + delay * static_cast<std::size_t>(1 + std::log(Gone) / std::log(feedback)));
    float damped = 0;
    for (std::size_t i = 0; i + delay < wet.size(); ++i) {
        // The place read already holds the earlier repeats, so each repeat feeds the next. A lone
        // sample of 1 with a feedback of 0.5 comes back as 0.3, then 0.12 one sample later.
        damped = Lerp(damped, wet[i] + (i < dry.size() ? dry[i] : 0), Clarity);
        wet[i + delay] = damped * feedback;
    }
    return wet;
}

void AddReverb(std::vector<float>& samples, float amount) {
    // No two share a common measure, so their echoes blur and do not ring.
    constexpr std::array WallSeconds = {0.0253f, 0.0297f, 0.0331f, 0.0371f, 0.0411f, 0.0437f, 0.0503f, 0.0571f};
    constexpr float Feedback = 0.8f;
    // A copy, so that each wall echoes the original sound and not the echoes of the walls before
    // it.
    const std::vector<float> dry = samples;
    float gain = amount / 3;
    // The sign flips before each use, so an amount of 0.6 gives -0.2, then 0.2, and the eight sets
    // of echoes do not all pile up the same way.
    for (const float seconds : WallSeconds)
        Mix(samples, EchoesOf(dry, seconds, Feedback), 0, gain = -gain);
}

void LimitBandwidth(std::vector<float>& samples) {
    Filter low;
    Filter high;
    for (float& sample : samples)
        sample = low.Pass(high.Pass(sample, LowestHz, FlatQ).High, HighestHz, FlatQ).Low;
}

void Require(bool condition, const char* complaint) {
    if (!condition)
        throw std::runtime_error(complaint);
}

void Validate(const SoundRecipe& recipe) {
    constexpr float GreatestFeedback = 0.9f;
    const auto isPositive = [](float value) { return value > 0; };
    // An empty list switches the effect off; otherwise both values must be there. This check runs
    // first, so the feedback can be read from place 1.
    const auto isPair = [&](const std::vector<float>& values) {
        return values.empty() || (values.size() == 2 && std::ranges::all_of(values, isPositive));
    };
    Require(isPair(recipe.Echo) && (recipe.Echo.empty() || recipe.Echo[1] < GreatestFeedback),
            "Echo needs a delay and a share below 0.9");
    for (const SoundLayer& layer : recipe.Layers) {
        Require(isPair(layer.Vibrato) && isPair(layer.Tremolo), "Vibrato and Tremolo need a rate and a depth");
        Require(layer.Time > 0 && layer.At >= 0 && layer.Step >= 0, "a time is out of range");
        Require(!layer.Hz.empty() && layer.Q > 0, "Hz is empty, or Q is not above 0");
        // The filters' lists may be empty, which passes here. Glide divides one point by another,
        // so none may be 0.
        for (const auto* glide : {&layer.Hz, &layer.Low, &layer.Band, &layer.High})
            Require(std::ranges::all_of(*glide, isPositive), "frequencies must be above 0");
    }
}

} // namespace

Recording Synthesise(const SoundRecipe& recipe, int take) {
    Validate(recipe);
    Recording sound{Rate, 1};
    // Seed 0 would start this generator just as seed 1 does, so takes 0 and 1 would share their
    // noise without the added 1.
    std::minstd_rand random(take + 1);
    const float detune = TakeSemitones[take % TakeSemitones.size()];
    for (const SoundLayer& layer : recipe.Layers) {
        float start = layer.At;
        for (const float note : layer.Notes) {
            Mix(sound.Samples, RenderNote(layer, RatioOf(note + detune), random), sound.IndexAt(start), layer.Gain);
            // A step of 0 starts all the notes together, as a chord.
            start += layer.Step;
        }
    }
    // The repeats are finished in a buffer of their own before the mix grows to hold them.
    if (!recipe.Echo.empty())
        Mix(sound.Samples, EchoesOf(sound.Samples, recipe.Echo[0], recipe.Echo[1]), 0, 1);
    if (recipe.Reverb > 0)
        AddReverb(sound.Samples, recipe.Reverb);
    LimitBandwidth(sound.Samples);

    if (recipe.Loop > 0)
        sound.WrapIntoLoop(recipe.Loop);
    else
        sound.TrimTail();
    // Comes last because the steps above change the loudness. Level is an offset: -3 aims at -20.
    sound.MatchLoudness(EffectLoudness + recipe.Level, LoudnessWindowSeconds);
    return sound;
}

} // namespace brackwold
