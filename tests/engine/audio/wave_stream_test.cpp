#include "engine/assets/assets.h"
#include "engine/audio/wave_stream.h"
#include "tests/engine/audio/test_audio.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>

namespace brackwold {
namespace {

/// What reads of these many bytes give, one string a read, until a read gives nothing or there have been four.
std::vector<std::string> ReadsOf(WaveStream& stream, std::size_t bytes) {
    std::vector<std::string> reads;
    for (std::string piece(bytes, '\0'); reads.size() < 4;) {
        piece.resize(stream.Read({piece.data(), bytes}));
        if (piece.empty())
            break;
        reads.push_back(piece);
        piece.resize(bytes);
    }
    return reads;
}

TEST(WaveStream, ReadsWholeFramesInPiecesAndALoopGoesOnFromTheStart) {
    // Three stereo frames of four bytes.
    const Assets assets({{"baked/audio/tick.wav", BakedWave(2, "AAAABBBBCCCC")},
                         {"baked/audio/mono.wav", BakedWave(1, "abc")},
                         {"baked/audio/none.wav", BakedWave(1, "")}});
    const struct {
        const char* Path;
        bool Loops;
        std::size_t Bytes;
        std::vector<std::string> Reads;
    } cases[] = {
        {"baked/audio/tick.wav", false, 8, {"AAAABBBB", "CCCC"}},
        // A read of ten bytes holds two frames: no read splits one.
        {"baked/audio/tick.wav", false, 10, {"AAAABBBB", "CCCC"}},
        {"baked/audio/tick.wav", false, 3, {}},
        {"baked/audio/tick.wav", true, 8, {"AAAABBBB", "CCCCAAAA", "BBBBCCCC", "AAAABBBB"}},
        // More than the whole sound in one read.
        {"baked/audio/tick.wav",
         true,
         28,
         {"AAAABBBBCCCCAAAABBBBCCCCAAAA", "BBBBCCCCAAAABBBBCCCCAAAABBBB", "CCCCAAAABBBBCCCCAAAABBBBCCCC",
          "AAAABBBBCCCCAAAABBBBCCCCAAAA"}},
        // A mono frame is one sample of two bytes; the odd byte at the end is no frame.
        {"baked/audio/mono.wav", true, 3, {"ab", "ab", "ab", "ab"}},
        {"baked/audio/none.wav", true, 8, {}},
    };
    for (const auto& [path, loops, bytes, reads] : cases) {
        WaveStream stream(assets, path, loops);
        EXPECT_EQ(ReadsOf(stream, bytes), reads) << path << (loops ? " looping" : "") << ", reads of " << bytes;
    }
}

TEST(WaveStream, RefusesWhatIsNoBakedSound) {
    const Assets assets({{"baked/audio/short.wav", "RIFF and no more"},
                         {"baked/audio/cut.wav", BakedWave(2, "AAAABBBB", 12)},
                         {"baked/audio/silent.wav", BakedWave(0, "AAAA")}});
    for (const char* path : {"baked/audio/short.wav", "baked/audio/cut.wav", "baked/audio/silent.wav"}) {
        EXPECT_THAT([&] { WaveStream(assets, path, false); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(path)));
    }
    EXPECT_THROW(WaveStream(assets, "baked/audio/missing.wav", false), ContentError);
}

} // namespace
} // namespace brackwold
