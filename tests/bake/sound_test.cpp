/*
 * Checks the synthesiser on single recipes, the music renderer on a short tune and the sound baker
 * on a temporary folder. Peak measures the loudness of the samples that the first two return. The
 * baker is judged by the index it writes or the message it throws.
 */
#include "bake/core/bake_context.h"
#include "bake/sound/bake_sounds.h"
#include "bake/sound/score.h"
#include "bake/sound/synthesiser.h"
#include "base/files/temporary_folder.h"

#include <fstream>

#include <gmock/gmock.h>

namespace brackwold {
namespace {

using testing::HasSubstr;

// The projection finds the sample farthest from zero but returns it with its sign, hence the outer
// abs. The samples must not be empty.
float Peak(std::span<const float> samples) {
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

// At 120 quarter notes a minute a beat lasts half a second, so a bar of 4/4 lasts two.
std::string Score(std::string_view bars) {
    return fmt::format("X:1\nT:Test\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 48\n{}\n", bars);
}

TEST(Synthesiser, PlaysTheWrittenPitchAtALoudnessThatOnlyLevelChanges) {
    // Note 12 lies an octave above 220 Hz, which gives 440 rising zero crossings in one second.
    SoundRecipe recipe{{{.Hz = {220}, .Time = 1, .Decay = 0, .Notes = {12}}}};
    const Recording plain = Synthesise(recipe, 0);
    int cycles = 0;
    for (std::size_t i = 1; i < plain.Samples.size(); ++i)
        cycles += plain.Samples[i - 1] < 0 && plain.Samples[i] >= 0;
    EXPECT_NEAR(cycles, 440, 2);

    recipe.Layers[0].Gain = 50;
    EXPECT_NEAR(Peak(Synthesise(recipe, 0).Samples), Peak(plain.Samples), 0.001f);
    // Minus 6 decibels is a factor of about 0.501.
    recipe.Level = -6;
    EXPECT_NEAR(Peak(Synthesise(recipe, 0).Samples), Peak(plain.Samples) / 2, 0.001f);
    recipe.Level = 40;
    EXPECT_LT(Peak(Synthesise(recipe, 0).Samples), 1);
}

TEST(Synthesiser, TakesDifferAndEachIsRepeatable) {
    const SoundRecipe recipe{{{.Wave = Waveform::Noise}}};
    EXPECT_EQ(Synthesise(recipe, 1).Samples, Synthesise(recipe, 1).Samples);
    EXPECT_NE(Synthesise(recipe, 1).Samples, Synthesise(recipe, 0).Samples);
}

TEST(Score, MusicIsCutOnTheBeatAndItsLastNoteRingsIntoItsStart) {
    // The first bar is a rest and the note ends with the second, at 4 seconds. Sound at the start
    // can only be the note's tail, folded back.
    const Recording music = RenderScore(Score("z4 | c4 |"), ScoreUse::Music);
    ASSERT_EQ(music.Samples.size(), music.IndexAt(4));
    const std::span samples(music.Samples);
    EXPECT_GT(Peak(samples.first(music.IndexAt(0.05))), Peak(samples) / 10);
}

TEST(BakeSounds, ListsEveryTakeAndNamesTheFileOfAFault) {
    const auto bake = [](const std::string& file, const std::string& text) -> std::string {
        const TemporaryFolder root;
        std::filesystem::create_directories(root.Path() / "assets/audio");
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // the bake reads it.
        std::ofstream(root.Path() / "assets/audio" / file) << text;
        try {
            BakeSounds({root.Path(), root.Path() / "baked", root.Path() / "cache"});
        } catch (const std::exception& error) {
            return error.what();
        }
        return ReadIfPresent(root.Path() / "baked/audio/index.txt").value();
    };
    EXPECT_EQ(bake("a.json", R"({"hum": {"Takes": 2, "Loop": 0.5, "Layers": [{}]}})"), "hum 0.5000\nhum_1 0.5000\n");

    // With two takes hum also claims the name hum_1, and the bar c3 is one beat short.
    const std::array<std::array<std::string, 3>, 6> faults{{
        {"a.json", R"({"hum": {"Layers": [{"Pitch": 3}]}})", "Pitch"},
        {"a.json", R"({"hum": {"Layers": [{"Low": [0]}]}})", "above 0"},
        {"a.json", R"({"hum": {}})", "silent"},
        {"a.json", R"({"../hum": {"Layers": [{}]}})", "snake_case"},
        {"a.json", R"({"hum": {"Takes": 2, "Layers": [{}]}, "hum_1": {"Layers": [{}]}})", "already"},
        {"a.abc", Score("c4 | c3 | c4 |"), "Bar"},
    }};
    for (const auto& [file, text, complaint] : faults)
        EXPECT_THAT(bake(file, text), testing::AllOf(HasSubstr(file), HasSubstr(complaint)));
}

} // namespace
} // namespace brackwold
