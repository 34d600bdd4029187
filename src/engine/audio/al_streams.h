#pragma once

#include "engine/audio/wave_stream.h"

#include <array>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace brackwold {

/// Plays long clips from their files: a few short buffers queued on a source, refilled on a thread of its own as the
/// source plays them, so that a track of a minute holds some 0.2 MB in place of its 10, and a slow frame of the game
/// does not leave the source without samples. A context must be current for as long as the streams live.
class AlStreams {
public:
    /// Buffers queued on a source at once, and the seconds that each one holds.
    static constexpr int QueuedBuffers = 4;
    static constexpr float BufferSeconds = 0.25f;

    AlStreams();
    ~AlStreams();
    AlStreams(const AlStreams&) = delete;
    AlStreams& operator=(const AlStreams&) = delete;

    /// Queues the start of the stream on the source, which is stopped and holds no buffer, and plays it.
    void Start(unsigned source, WaveStream stream);
    /// A source paused here stays so until it is resumed here, though its stream is refilled meanwhile. False for a
    /// source that plays no stream, which is left alone.
    bool SetPaused(unsigned source, bool paused);
    /// Stops the source and takes its buffers back. Nothing happens for a source that plays no stream.
    void Stop(unsigned source);

private:
    struct Stream {
        WaveStream Samples;
        std::array<unsigned, QueuedBuffers> Buffers{};
        bool IsPaused = false;
    };

    void Feed(std::stop_token stop);
    void Refill(unsigned source, Stream& stream);
    /// False once the stream has nothing more for it.
    bool Fill(unsigned buffer, Stream& stream);

    std::mutex _lock;
    std::map<unsigned, Stream> _streams;
    std::vector<char> _scratch;
    std::jthread _feeder;
};

} // namespace brackwold
