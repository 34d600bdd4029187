#pragma once

#include "base/records/named_enum.h"
#include "base/records/record.h"

#include <vector>

namespace brackwold {

/// `Crackle` is random clicks, `Hz` of them a second. `Bell` and `Pluck` are tones that grow duller as they ring.
NAMED_ENUM(Waveform, Sine, Triangle, Square, Saw, Noise, Crackle, Bell, Pluck);

/// One voice of a sound effect. Times are seconds. A list of frequencies is a glide through them, in hertz.
struct SoundLayer {
    Waveform Wave = Waveform::Sine;
    std::vector<float> Hz = {440};
    float At = 0;
    float Time = 0.2f;
    float Attack = 0.003f;
    /// How steeply the sound dies after the attack: 0 holds, 1 is a straight line, 3 is a natural ring.
    float Decay = 3;
    /// The layer's peak, relative to the other layers.
    float Gain = 1;
    std::vector<float> Low;
    std::vector<float> High;
    std::vector<float> Band;
    /// The resonance of the three filters: 0.7 is flat, 8 whistles.
    float Q = 0.9f;
    /// Distortion: 0 is clean, 5 growls.
    float Drive = 0;
    /// Rate in hertz, and depth in semitones.
    std::vector<float> Vibrato;
    /// Rate in hertz, and depth from 0 to 1.
    std::vector<float> Tremolo;
    /// The layer sounds once for each note, that many semitones higher, `Step` apart. A step of 0 makes a chord.
    std::vector<float> Notes = {0};
    float Step = 0;

    RECORD(SoundLayer, Wave, Hz, At, Time, Attack, Decay, Gain, Low, High, Band, Q, Drive, Vibrato, Tremolo, Notes,
           Step);
};

/// How a sound effect is synthesised.
struct SoundRecipe {
    std::vector<SoundLayer> Layers;
    /// Decibels above the loudness that all effects are matched to. What sounds all the time belongs at -6 or below.
    float Level = 0;
    /// Delay in seconds, and the share that returns (below 0.9).
    std::vector<float> Echo;
    /// How much of a hall is heard, from 0 to 1.
    float Reverb = 0;
    /// When above 0, the length of a seamless loop: whatever sounds later is wrapped round to the start.
    float Loop = 0;
    /// Further takes, each with other noise and a slightly other pitch, are baked as NAME_1, NAME_2 and so on.
    int Takes = 1;

    RECORD(SoundRecipe, Layers, Level, Echo, Reverb, Loop, Takes);
};

} // namespace brackwold
