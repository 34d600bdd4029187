/*
 * Turns a score in ABC notation into finished samples. An external converter makes a MIDI file of
 * the text, and a software synthesiser plays that block by block into an interleaved stereo
 * buffer, then lets the last notes ring. Only then do the two uses part: music becomes a loop of
 * whole beats, while a jingle is folded to one channel and trimmed. Loudness is matched last in
 * both cases. A failed conversion, or a sound font that does not load, throws.
 */
#include "bake/sound/score.h"

#include "bake/core/bake_context.h"
#include "base/files/temporary_folder.h"

#include <fstream>
#include <mutex>

#include <fcntl.h>
#include <fluidsynth.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace brackwold {
namespace {

constexpr const char* SoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int Rate = 32000;
constexpr double RingOutSeconds = 3;
// Must equal the ticks per beat in the converter's MIDI files, since Seconds divides by it to
// count the beats.
constexpr double TicksPerBeat = 480;
constexpr float MusicLoudness = -21;
constexpr double MusicWindowSeconds = 8;
constexpr float JingleLoudness = -17;
constexpr double JingleWindowSeconds = 0.3;

/// Runs a program to its end with its output in a file. False when it could not be run or failed.
bool RunProgram(std::vector<std::string> arguments, const std::filesystem::path& outputFile) {
    // These point into the strings' own buffers, so the strings must stay unchanged until the
    // program has started.
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The file is not truncated, so a longer one already at this path would keep its old end. Pass
    // a path that is not in use yet.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT,
                                     S_IRUSR | S_IWUSR);
    pid_t child = 0;
    const int error = posix_spawnp(&child, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // A child is waited for only if one was started. An exit code other than 0, or death by a
    // signal, leaves a status that is not 0.
    return error == 0 && waitpid(child, &status, 0) == child && status == 0;
}

std::string ToMidi(std::string_view abc) {
    const TemporaryFolder folder;
    const std::filesystem::path source = folder.Path() / "score.abc";
    const std::filesystem::path target = folder.Path() / "score.mid";
    const std::filesystem::path report = folder.Path() / "report.txt";
    // The unnamed stream closes at the end of this statement, so the whole score is written before
    // the converter opens it.
    std::ofstream(source) << abc;
    const bool hasRun = RunProgram({"abc2midi", source, "-o", target}, report);

    // The program reports faults in the score, and still exits with success.
    const std::string output = ReadIfPresent(report).value_or("");
    std::optional<std::string> midi = ReadIfPresent(target);
    if (!hasRun || !midi || output.find("Error") != std::string::npos || output.find("Warning") != std::string::npos)
        throw std::runtime_error("abc2midi is missing or rejects the score\n" + output);
    return std::move(*midi);
}

/// A synthesiser with a MIDI file under way.
class Performance {
public:
    explicit Performance(const std::string& midi) {
        constexpr double ReverbRoomSize = 0.55;
        constexpr double ReverbLevel = 0.6;
        // The library sets up shared tables, unguarded, when its first synthesiser is made.
        static std::mutex setUp;
        const std::scoped_lock lock(setUp);
        // The settings come first because the synthesiser reads them when it is made.
        _settings.reset(new_fluid_settings());
        fluid_settings_setnum(_settings.get(), "synth.sample-rate", Rate);
        fluid_settings_setnum(_settings.get(), "synth.reverb.room-size", ReverbRoomSize);
        fluid_settings_setnum(_settings.get(), "synth.reverb.level", ReverbLevel);
        fluid_settings_setint(_settings.get(), "synth.lock-memory", 0);
        // Keeps the synthesiser from being reset when the file ends, which would cut off the notes
        // that RenderScore lets ring.
        fluid_settings_setint(_settings.get(), "player.reset-synth", 0);
        // The player moves on with the samples rendered, not with the clock, so a score can be
        // rendered faster than it sounds.
        fluid_settings_setstr(_settings.get(), "player.timing-source", "sample");
        _synth.reset(new_fluid_synth(_settings.get()));
        if (fluid_synth_sfload(_synth.get(), SoundFont, 1) == FLUID_FAILED)
            throw std::runtime_error(fmt::format("{} cannot be loaded", SoundFont));
        _player.reset(new_fluid_player(_synth.get()));
        fluid_player_add_mem(_player.get(), midi.data(), midi.size());
        fluid_player_play(_player.get());
    }

    bool IsPlaying() const { return fluid_player_get_status(_player.get()) == FLUID_PLAYER_PLAYING; }

    /// In whole beats, because a MIDI track runs a few ticks past its last bar.
    double Seconds() const {
        // Microseconds per beat at the moment of the call, applied to the whole score. At 500000,
        // a file of 15365 ticks is 32.01 beats, rounded to 32, and lasts 16 seconds.
        const std::chrono::microseconds beat(fluid_player_get_midi_tempo(_player.get()));
        return std::round(fluid_player_get_total_ticks(_player.get()) / TicksPerBeat) *
               std::chrono::duration<double>(beat).count();
    }

    void RecordOnto(Recording& stereo, double seconds) {
        const std::size_t start = stereo.Samples.size();
        const std::size_t count = stereo.IndexAt(seconds);
        // Grow first and take the pointer afterwards, as growing may move the samples.
        stereo.Samples.resize(start + count);
        float* samples = &stereo.Samples[start];
        // Both channels share one buffer: left fills places 0, 2, 4 and right 1, 3, 5. Hence a
        // count of 6400 samples asks for 3200 frames.
        fluid_synth_write_float(_synth.get(), static_cast<int>(count / 2), samples, 0, 2, samples, 1, 2);
    }

private:
    // Members are destroyed from the last to the first, so the player goes before the synthesiser
    // it drives, and that before its settings.
    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> _settings{nullptr, delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> _synth{nullptr, delete_fluid_synth};
    std::unique_ptr<fluid_player_t, void (*)(fluid_player_t*)> _player{nullptr, delete_fluid_player};
};

Recording ToMono(const Recording& stereo) {
    Recording mono{stereo.Rate, 1};
    // Needs an even number of samples. The channels are added and not averaged, as the loudness is
    // set afterwards.
    for (std::size_t i = 0; i < stereo.Samples.size(); i += 2)
        mono.Samples.push_back(stereo.Samples[i] + stereo.Samples[i + 1]);
    return mono;
}

} // namespace

Recording RenderScore(std::string_view abc, ScoreUse use) {
    constexpr double BlockSeconds = 0.1;
    Performance performance(ToMidi(abc));
    Recording sound{Rate, 2};
    // The player's state changes only while samples are rendered, so the end is noticed at a
    // block's edge, up to 0.1 seconds late.
    while (performance.IsPlaying())
        performance.RecordOnto(sound, BlockSeconds);
    performance.RecordOnto(sound, RingOutSeconds);

    if (use == ScoreUse::Music) {
        // The loop's length comes from the ticks, so neither the late block nor the ring-out
        // lengthens it.
        sound.WrapIntoLoop(performance.Seconds());
        sound.MatchLoudness(MusicLoudness, MusicWindowSeconds);
    } else {
        sound = ToMono(sound);
        sound.TrimTail();
        sound.MatchLoudness(JingleLoudness, JingleWindowSeconds);
    }
    return sound;
}

} // namespace brackwold
