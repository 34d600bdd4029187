#include "engine/assets/assets.h"
#include "engine/audio/al_streams.h"
#include "tests/engine/audio/test_audio.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <thread>

#include <AL/al.h>
#include <gtest/gtest.h>

namespace brackwold {
namespace {

using namespace std::chrono_literals;

constexpr std::uint32_t Rate = 8000;
constexpr auto QueueSeconds = AlStreams::QueuedBuffers * AlStreams::BufferSeconds * 1s;

/// A stereo sound of so many seconds, as the baker writes one.
std::string Wave(float seconds) {
    const auto bytes = static_cast<std::uint32_t>(seconds * Rate) * 4;
    return BakedWave(2, std::string(bytes, '\x10'), bytes, Rate);
}

/// A source on the device that plays into nothing, at the pace of a real one.
class Streams : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(_audio->IsOpen());
        alGenSources(1, &_source);
        _streams.emplace();
    }

    void TearDown() override {
        _streams.reset();
        alDeleteSources(1, &_source);
        _audio.reset();
    }

    ALint Get(ALenum what) const {
        ALint value = 0;
        alGetSourcei(_source, what, &value);
        return value;
    }

    /// Whether the source comes to the state before the time is up.
    bool Reaches(ALint state, std::chrono::milliseconds within) const {
        for (const auto end = std::chrono::steady_clock::now() + within; std::chrono::steady_clock::now() < end;) {
            if (Get(AL_SOURCE_STATE) == state)
                return true;
            std::this_thread::sleep_for(5ms);
        }
        return Get(AL_SOURCE_STATE) == state;
    }

    Assets _assets{{{"baked/audio/half.wav", Wave(0.5f)}, {"baked/audio/long.wav", Wave(3)}}};
    std::optional<NullAudioDevice> _audio{std::in_place};
    ALuint _source = 0;
    std::optional<AlStreams> _streams;
};

TEST_F(Streams, AStreamPlaysToItsEndAndALoopPlaysOnPastIt) {
    // Half a second fits the first buffers: it plays once and stops with its buffers taken back.
    _streams->Start(_source, WaveStream(_assets, "baked/audio/half.wav", false));
    EXPECT_EQ(Get(AL_SOURCE_STATE), AL_PLAYING);
    EXPECT_LE(Get(AL_BUFFERS_QUEUED), AlStreams::QueuedBuffers);
    EXPECT_TRUE(Reaches(AL_STOPPED, 3s));
    _streams->Stop(_source);
    EXPECT_EQ(Get(AL_BUFFERS_QUEUED), 0);

    // Looping, it still plays well after all that its first queue held, from no more buffers than the queue holds.
    _streams->Start(_source, WaveStream(_assets, "baked/audio/half.wav", true));
    std::this_thread::sleep_for(QueueSeconds + 500ms);
    EXPECT_TRUE(Reaches(AL_PLAYING, 500ms));
    EXPECT_LE(Get(AL_BUFFERS_QUEUED), AlStreams::QueuedBuffers);
    _streams->Stop(_source);
    EXPECT_EQ(Get(AL_SOURCE_STATE), AL_STOPPED);
}

TEST_F(Streams, APausedStreamWaitsLongerThanItsQueueHolds) {
    _streams->Start(_source, WaveStream(_assets, "baked/audio/long.wav", false));
    EXPECT_TRUE(_streams->SetPaused(_source, true));
    std::this_thread::sleep_for(QueueSeconds + 200ms);
    EXPECT_EQ(Get(AL_SOURCE_STATE), AL_PAUSED);
    EXPECT_TRUE(_streams->SetPaused(_source, false));
    EXPECT_EQ(Get(AL_SOURCE_STATE), AL_PLAYING);

    // A source with no stream is left to its owner.
    _streams->Stop(_source);
    EXPECT_FALSE(_streams->SetPaused(_source, false));
    EXPECT_EQ(Get(AL_SOURCE_STATE), AL_STOPPED);
}

} // namespace
} // namespace brackwold
