#include "engine/assets/assets.h"
#include "engine/audio/clip_buffers.h"
#include "engine/audio/sound_catalog.h"
#include "tests/engine/audio/test_audio.h"

#include <optional>
#include <string>

#include <AL/al.h>
#include <gtest/gtest.h>

namespace brackwold {
namespace {

constexpr std::size_t ClipBytes = 40'000;

/// A mono sound of so many bytes of samples.
std::string Wave(std::size_t bytes) {
    return BakedWave(1, std::string(bytes, '\x10'));
}

/// Buffers on the device that plays into nothing, with room for two clips and a half.
class KeptClips : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(_audio->IsOpen());
        _clips.emplace(_assets, ClipBytes * 5 / 2);
    }

    void TearDown() override {
        _clips.reset();
        _audio.reset();
    }

    /// Takes the clip and drops it, as a play that has ended.
    unsigned Play(const std::string& name) {
        const unsigned buffer = _clips->Take({name, 1});
        _clips->Drop(name);
        return buffer;
    }

    Assets _assets{{{"baked/audio/a.wav", Wave(ClipBytes)},
                    {"baked/audio/b.wav", Wave(ClipBytes)},
                    {"baked/audio/c.wav", Wave(ClipBytes)},
                    {"baked/audio/d.wav", Wave(ClipBytes)}}};
    std::optional<NullAudioDevice> _audio{std::in_place};
    std::optional<ClipBuffers> _clips;
};

TEST_F(KeptClips, PastTheBudgetTheLeastRecentlyPlayedGiveTheirBuffersBack) {
    const unsigned a = Play("a");
    Play("b");
    EXPECT_EQ(Play("a"), a) << "a kept clip plays from the buffer it has";

    // b was played longest ago.
    Play("c");
    EXPECT_TRUE(_clips->Keeps("a"));
    EXPECT_FALSE(_clips->Keeps("b"));
    EXPECT_TRUE(_clips->Keeps("c"));
    EXPECT_EQ(_clips->Bytes(), 2 * ClipBytes);

    // Played again, it is read again, whole.
    const unsigned b = Play("b");
    EXPECT_TRUE(alIsBuffer(b));
    ALint size = 0;
    alGetBufferi(b, AL_SIZE, &size);
    EXPECT_EQ(static_cast<std::size_t>(size), ClipBytes);
    EXPECT_FALSE(_clips->Keeps("a"));
}

TEST_F(KeptClips, AClipThatIsPlayingKeepsItsBufferWhateverTheBudget) {
    const unsigned a = _clips->Take({"a", 1});
    const unsigned b = _clips->Take({"b", 1});
    _clips->Take({"c", 1});
    const unsigned d = _clips->Take({"d", 1});
    EXPECT_EQ(_clips->Bytes(), 4 * ClipBytes);
    for (const unsigned buffer : {a, b, d})
        EXPECT_TRUE(alIsBuffer(buffer));

    // A clip played twice at once is held until both plays stop.
    EXPECT_EQ(_clips->Take({"a", 1}), a);
    _clips->Drop("a");
    EXPECT_TRUE(_clips->Keeps("a"));
    _clips->Drop("a");
    EXPECT_FALSE(_clips->Keeps("a"));
    EXPECT_FALSE(alIsBuffer(a));

    // Stopped, the others go down to the budget, longest played first.
    _clips->Drop("b");
    _clips->Drop("c");
    _clips->Drop("d");
    EXPECT_FALSE(_clips->Keeps("b"));
    EXPECT_TRUE(_clips->Keeps("c"));
    EXPECT_TRUE(_clips->Keeps("d"));
}

} // namespace
} // namespace brackwold
