/*
 * Drives the AudioMixer by advancing its clock by hand, and judges it by voice ids, counts and the
 * gains it sends to its output. Two small outputs record those gains, one as a single latest value
 * and one for each channel. The fixture's index file gives the mixer its sound names and their
 * lengths in seconds. The last test opens an audio device on OpenAL's null driver instead.
 */
#include "base/log/log.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"

#include <gmock/gmock.h>

namespace brackwold {
namespace {

// Writes the latest gain into the test's own variable, whatever the channel, so it suits tests
// with one voice. The mixer owns the meter, so the variable must outlive the mixer; that is why
// _gain stands before _engine in the fixture.
class GainMeter final : public IAudioOutput {
public:
    explicit GainMeter(float& gain) : _gain(gain) {}

    void Start(int, const SoundClip&, bool) override {}
    void Tune(int, float gain, float) override { _gain = gain; }
    void SetPaused(int, bool) override {}
    void Stop(int) override {}

private:
    float& _gain;
};

// Stop sets the channel's gain to 0, so Power adds up just the voices that still sound.
class ChannelGains final : public IAudioOutput {
public:
    void Start(int, const SoundClip&, bool) override {}
    void Tune(int channel, float gain, float) override { Gains[channel] = gain; }
    void SetPaused(int, bool) override {}
    void Stop(int channel) override { Gains[channel] = 0; }

    /// What all voices sum to, as power.
    float Power() const {
        float power = 0;
        for (const float gain : Gains)
            power += gain * gain;
        return power;
    }

    std::array<float, ChannelCount> Gains{};
};

// hit_2 is absent, which ends the variants of hit at hit_1. There is one noise for each channel,
// so a test can fill them all without repeating a name.
std::string Index() {
    std::string index = "hit 1\nhit_1 1\nhit_3 1\nsong 60\n";
    for (int i = 0; i < IAudioOutput::ChannelCount; ++i)
        index += fmt::format("noise{} 5\n", i);
    return index;
}

class Audio : public testing::Test {
protected:
    float _gain = -1;
    Assets _assets{{
        {"baked/audio/index.txt", Index()},
        {"templates/radio.xml", R"(<AudioSource clip="song" loop="true" group="Music" fadeSeconds="1"/>)"},
        {"templates/broken.xml", R"(<AudioSource clip="sang"/>)"},
    }};
    Engine _engine{{.Files = &_assets}};
    AudioMixer& _mixer = _engine.Services().Resolve<AudioMixer>();
};

TEST_F(Audio, VoiceLastsItsLengthOverItsPitchInRealTime) {
    FrameLoop::Current().SetTimeScale(0);
    // Voices must run on although the time scale is 0. hit lasts 1 s, so at pitch 2 it takes 0.5
    // s: still playing at 0.4, over at 1.3. By then the loop has wrapped once and stands at 0.3.
    const VoiceId fast = _mixer.Play("hit", {.Pitch = 2});
    const VoiceId loop = _mixer.Play("hit_1", {.Loop = true});
    _engine.Advance(0.4f);
    EXPECT_TRUE(_mixer.IsPlaying(fast));
    _engine.Advance(0.9f);
    EXPECT_FALSE(_mixer.IsPlaying(fast));
    EXPECT_NEAR(_mixer.Time(loop), 0.3f, 0.02f);

    const VoiceId successor = _mixer.Play("hit");
    // The id of a voice that has ended must not stop one started after it.
    _mixer.Stop(fast);
    EXPECT_TRUE(_mixer.IsPlaying(successor));
}

TEST_F(Audio, HordeIsThinnedOutAndNeverTakesTheMusicsVoice) {
    const VoiceId music = _mixer.Play("song", {.Group = MixerGroup::Music});
    const VoiceId first = _mixer.Play("hit");
    // A repeat at the same moment is refused; after 0.1 s the next is accepted.
    EXPECT_EQ(_mixer.Play("hit"), VoiceId::None);
    for (int i = 0; i < 5; ++i) {
        _mixer.Advance(0.1f);
        EXPECT_NE(_mixer.Play("hit"), VoiceId::None);
    }
    EXPECT_EQ(_mixer.CountPlaying("hit"), AudioMixer::MaxRepeats);
    // first has run for 0.5 s of its 1 s, so it did not end by itself but gave way to newer
    // repeats.
    EXPECT_FALSE(_mixer.IsPlaying(first));

    // The music holds one channel, so this many noises cannot all fit beside it: the hits must go,
    // and a noise as well, before the music does.
    for (int i = 0; i < IAudioOutput::ChannelCount; ++i)
        EXPECT_NE(_mixer.Play(fmt::format("noise{}", i)), VoiceId::None);
    EXPECT_EQ(_mixer.CountPlaying("hit"), 0);
    EXPECT_TRUE(_mixer.IsPlaying(music));
}

TEST_F(Audio, ACrowdOfEffectsDucksUnderTheMusicAndComesBackWhenItThins) {
    // The test uses noises up to number 4 * Room - 1, so 4 * Room must not exceed ChannelCount.
    constexpr int Room = AudioMixer::CrowdVoices - 1;
    auto gains = std::make_unique<ChannelGains>();
    // Taken before the move. The object stays where it is when the mixer becomes its owner, so the
    // reference holds for as long as the mixer keeps this output.
    const ChannelGains& meter = *gains;
    _mixer.SetOutput(std::move(gains));
    _mixer.Play("song", {.Loop = true, .Group = MixerGroup::Music});
    for (int i = 0; i < Room; ++i)
        _mixer.Play(fmt::format("noise{}", i));
    // The music and Room effects, each at gain 1, add up to exactly CrowdVoices.
    EXPECT_FLOAT_EQ(meter.Power(), AudioMixer::CrowdVoices);

    std::vector<VoiceId> crowd;
    for (int i = Room; i < 4 * Room; ++i)
        crowd.push_back(_mixer.Play(fmt::format("noise{}", i)));
    // The music keeps its level, and all together sound as loud as a few.
    EXPECT_FLOAT_EQ(std::ranges::max(meter.Gains), 1);
    EXPECT_NEAR(meter.Power(), AudioMixer::CrowdVoices, 1e-4f);
    // The music's power of 1 leaves Room to be shared by 4 * Room effects: a power of 1/4 each,
    // which is a gain of 0.5.
    EXPECT_NEAR(_mixer.CrowdGain(), 0.5f, 1e-6f);

    for (const VoiceId voice : crowd)
        _mixer.Stop(voice);
    // Ducking came without an Advance, but the return is gradual: half the release time leads half
    // way from 0.5 to 1.
    _mixer.Advance(AudioMixer::CrowdReleaseSeconds / 2);
    EXPECT_NEAR(_mixer.CrowdGain(), 0.75f, 1e-6f);
    _mixer.Advance(AudioMixer::CrowdReleaseSeconds);
    EXPECT_FLOAT_EQ(meter.Power(), AudioMixer::CrowdVoices);
}

TEST_F(Audio, GroupLevelsReachSoundsThatAreAlreadyPlaying) {
    _mixer.SetOutput(std::make_unique<GainMeter>(_gain));
    _mixer.Play("hit", {.Volume = 0.5f});
    _mixer.SetDecibels(MixerGroup::Music, -40);
    _mixer.SetDecibels(MixerGroup::Sfx, -20);
    // -20 dB is a factor of 0.1, and 0.5 × 0.1 = 0.05. hit plays in the Sfx group by default, so
    // the Music level leaves it alone.
    EXPECT_FLOAT_EQ(_gain, 0.05f);
    _mixer.SetDecibels(MixerGroup::Master, -80);
    // Exactly 0, where a plain conversion of -80 dB would still leave a factor of 0.0001.
    EXPECT_EQ(_gain, 0);
}

TEST_F(Audio, SourceFadesResumesAndStopsWithItsNode) {
    _mixer.SetOutput(std::make_unique<GainMeter>(_gain));
    auto& radio = _engine.PersistentScene().Instantiate<AudioSource>("radio");
    radio.Play();
    _mixer.Advance(0.5f);
    EXPECT_FLOAT_EQ(_gain, 0.5f);
    radio.Pause();
    // Paused time does not count towards the position: 0.5 + 1 gives the 1.5 below.
    _mixer.Advance(5);
    radio.Play();
    _mixer.Advance(1);
    EXPECT_FLOAT_EQ(radio.Time(), 1.5f);

    // The voice plays on after its node goes inactive, to fade out over fadeSeconds: 0.25 is left
    // after 0.75 s, and at 1.05 s it is gone.
    radio.SetActive(false);
    _mixer.Advance(0.75f);
    EXPECT_FLOAT_EQ(_gain, 0.25f);
    _mixer.Advance(0.3f);
    EXPECT_EQ(_mixer.CountPlaying("song"), 0);
}

TEST_F(Audio, NamesAreChecked) {
    EXPECT_THAT(_mixer.Catalog().VariantsOf("hit"), testing::ElementsAre("hit", "hit_1"));
    // A wrong clip name in a template throws, while Play logs it and returns None; an empty name
    // returns None without an error.
    EXPECT_THROW(_engine.PersistentScene().Instantiate("broken"), ContentError);
    const LogCapture log;
    EXPECT_EQ(_mixer.Play({}), VoiceId::None);
    EXPECT_EQ(_mixer.Play("sang"), VoiceId::None);
    EXPECT_EQ(log.Errors.size(), 1u);
}

TEST(AudioDevice, PlaysBakedSoundsAndReportsADamagedOne) {
    // Must come before the device is opened, since OpenAL Soft picks its driver from this variable
    // when it starts.
    setenv("ALSOFT_DRIVERS", "null", 1);
    Assets assets({{"baked/audio/coin.wav", "RIFF and no more"}});
    AudioMixer mixer(assets);
    mixer.SetOutput(OpenAudioDevice(assets));
    const LogCapture log;
    // The second round checks that the same music can start again after a Stop.
    for (int round = 0; round < 2; ++round) {
        const VoiceId music = mixer.Play("music/menu", {.Loop = true});
        EXPECT_TRUE(mixer.IsPlaying(music));
        mixer.Stop(music);
    }
    EXPECT_TRUE(mixer.IsPlaying(mixer.Play("bomb_hit")));
    EXPECT_EQ(mixer.Play("coin"), VoiceId::None);
    EXPECT_THAT(log.Errors, testing::ElementsAre(testing::HasSubstr("coin.wav")));
}

} // namespace
} // namespace brackwold
