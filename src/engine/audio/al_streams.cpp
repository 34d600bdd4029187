/*
 * Plays long sounds through OpenAL by keeping a few short buffers queued on each source. Start
 * fills and queues the first ones, and a background thread running Feed then replaces those
 * already played. The stream map and the scratch memory are shared with that thread, so the public
 * calls take the same lock.
 */
#include "engine/audio/al_streams.h"

#include <chrono>
#include <condition_variable>

#include <AL/al.h>

namespace brackwold {

namespace {

/// Well within a buffer's length, even at twice the pitch.
constexpr auto FeedInterval = std::chrono::milliseconds(50);

ALenum FormatOf(const WaveStream& samples) {
    // Any channel count other than one is treated as 16-bit stereo.
    return samples.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
}

} // namespace

AlStreams::AlStreams() : _feeder([this](std::stop_token stop) { Feed(std::move(stop)); }) {}

AlStreams::~AlStreams() {
    // The feeder has to be gone before the streams are torn down, because the loop below takes no
    // lock.
    _feeder.request_stop();
    _feeder.join();
    for (auto& [source, stream] : _streams) {
        alSourceStop(source);
        // OpenAL refuses to delete buffers that are still attached to a source, so they are
        // detached first.
        alSourcei(source, AL_BUFFER, AL_NONE);
        alDeleteBuffers(QueuedBuffers, stream.Buffers.data());
    }
}

void AlStreams::Start(unsigned source, WaveStream samples) {
    const std::scoped_lock locked(_lock);
    Stream& stream = _streams.insert_or_assign(source, Stream{.Samples = std::move(samples)}).first->second;
    alGenBuffers(QueuedBuffers, stream.Buffers.data());
    for (const unsigned buffer : stream.Buffers) {
        // A short sound may not need all buffers; the unused ones are still deleted with the
        // stream.
        if (!Fill(buffer, stream))
            break;
        alSourceQueueBuffers(source, 1, &buffer);
    }
    alSourcePlay(source);
}

bool AlStreams::SetPaused(unsigned source, bool paused) {
    const std::scoped_lock locked(_lock);
    const auto found = _streams.find(source);
    if (found == _streams.end())
        return false;
    // Refill reads this flag, so a source that had run dry before the pause is not started again
    // by new samples.
    found->second.IsPaused = paused;
    paused ? alSourcePause(source) : alSourcePlay(source);
    return true;
}

void AlStreams::Stop(unsigned source) {
    const std::scoped_lock locked(_lock);
    const auto found = _streams.find(source);
    if (found == _streams.end())
        return;
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, AL_NONE);
    alDeleteBuffers(QueuedBuffers, found->second.Buffers.data());
    _streams.erase(found);
}

void AlStreams::Feed(std::stop_token stop) {
    std::condition_variable_any woken;
    std::unique_lock locked(_lock);
    // The wait gives up the lock, which lets other calls in between rounds, and a stop request
    // ends it at once.
    while (!woken.wait_for(locked, stop, FeedInterval, [&] { return stop.stop_requested(); })) {
        for (auto& [source, stream] : _streams)
            Refill(source, stream);
    }
}

void AlStreams::Refill(unsigned source, Stream& stream) {
    ALint played = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        // At the end of the samples the buffer stays off the queue. Once the queue is empty the
        // source remains stopped, since the restart below needs a queued buffer.
        if (Fill(buffer, stream))
            alSourceQueueBuffers(source, 1, &buffer);
    }
    // A source that ran out of samples before they came stops, and goes on once they have.
    ALint state = 0;
    ALint queued = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
    if (state == AL_STOPPED && queued > 0 && !stream.IsPaused)
        alSourcePlay(source);
}

bool AlStreams::Fill(unsigned buffer, Stream& stream) {
    const WaveStream& samples = stream.Samples;
    const auto frames = static_cast<std::size_t>(static_cast<float>(samples.Rate()) * BufferSeconds);
    // Room for at least one frame is kept, so that Read never gets an empty buffer and zero bytes
    // can stand for the end.
    _scratch.resize(std::max<std::size_t>(frames, 1) * samples.FrameBytes());
    const std::size_t bytes = stream.Samples.Read(_scratch);
    if (bytes == 0)
        return false;
    // OpenAL copies the data, so the scratch memory can serve the next buffer. Passing the bytes
    // read keeps old samples out of a short last one.
    alBufferData(buffer, FormatOf(samples), _scratch.data(), static_cast<ALsizei>(bytes), samples.Rate());
    return true;
}

} // namespace brackwold
