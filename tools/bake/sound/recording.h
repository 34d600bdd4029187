#pragma once

#include <string>
#include <vector>

namespace brackwold {

/// Sound on its way through the baker: interleaved samples, with full scale at 1.
struct Recording {
    int Rate = 44100;
    int Channels = 1;
    std::vector<float> Samples;

    /// The index of the first sample at a time.
    std::size_t IndexAt(double seconds) const;

    /// Cuts to a length and adds what was cut off to the start, so that the end runs into the start with no seam.
    void WrapIntoLoop(double seconds);

    /// Drops the inaudible end.
    void TrimTail();

    /// Scales the loudest stretch of the given length to a level in dB of full scale, as far as peaks allow.
    void MatchLoudness(float decibels, double windowSeconds);

    /// A 16-bit WAV file.
    std::string ToWave() const;
};

/// The length of a file that `Recording::ToWave` made.
double SecondsOfWave(std::string_view wave);

} // namespace brackwold
