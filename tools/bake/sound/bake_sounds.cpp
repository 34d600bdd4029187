/*
 * Turns sound sources into WAV files and an index of their lengths. The sources are first planned
 * into a flat list of jobs, whose names are checked before anything is rendered; the jobs then run
 * in parallel, each taking its wave from the cache or rendering it. The index is written last, and
 * only if all jobs succeeded. If the sources and the baker are unchanged, none of this runs.
 */
#include "bake/sound/bake_sounds.h"

#include "bake/core/bake_context.h"
#include "bake/core/bake_error.h"
#include "bake/core/parallel.h"
#include "bake/sound/score.h"
#include "bake/sound/synthesiser.h"
#include "base/collections/ordered_dictionary.h"
#include "base/records/serialization.h"

namespace brackwold {
namespace {

namespace fs = std::filesystem;

/// Part of every cache key. Raise it when a change to the code here changes how anything sounds.
constexpr int Revision = 1;

const fs::path SourceFolder = "assets/audio";
const fs::path OutputFolder = "audio";

struct Job {
    std::string Name;
    fs::path Source;
    /// All that decides the result.
    std::string Key;
    std::function<Recording()> Render;
};

std::string NameBeside(const SourceFile& source, const std::string& name) {
    // Only the folder of the source counts, not its file name: the entry "open" in
    // assets/audio/ui/taps.json becomes "ui/open".
    return (source.Path.lexically_relative(SourceFolder).parent_path() / name).generic_string();
}

void PlanRecipes(const SourceFile& source, std::vector<Job>& jobs) {
    using Book = OrderedDictionary<std::string, SoundRecipe>;
    // Three takes of "tap" give the jobs "tap", "tap_1" and "tap_2". The key holds the take and
    // the whole recipe but not the name, so a renamed sound is still found in the cache. The
    // recipe is captured by value because the parsed book is gone when the job runs.
    for (const auto& [name, recipe] : ParseRecord<Book>(source.Text, JsonFormat::Tuning(), source.Path.string()))
        for (int take = 0; take < recipe.Takes; ++take)
            jobs.push_back({NameBeside(source, take == 0 ? name : fmt::format("{}_{}", name, take)), source.Path,
                            fmt::format("take {} of {}", take, Serialize(recipe)),
                            [recipe, take] { return Synthesise(recipe, take); }});
}

Job PlanScore(const SourceFile& source) {
    const std::string name = NameBeside(source, source.Path.stem());
    // The folder decides the use, which is part of the key as well, so moving a score into or out
    // of music/ renders it anew.
    const ScoreUse use = name.starts_with("music/") ? ScoreUse::Music : ScoreUse::Jingle;
    // The job refers to the source's text without copying it, so the sources must outlive the
    // jobs; BakeSounds holds both.
    return {name, source.Path, fmt::format("score {} {}", static_cast<int>(use), source.Text),
            [&source, use] { return RenderScore(source.Text, use); }};
}

std::vector<Job> Plan(const std::vector<SourceFile>& sources) {
    std::vector<Job> jobs;
    for (const SourceFile& source : sources) {
        if (source.Path.extension() == ".abc")
            jobs.push_back(PlanScore(source));
        else
            PlanRecipes(source, jobs);
    }
    // Two jobs of one name would write the same file from different threads. Names of takes count
    // too, so a recipe "tap_1" clashes with the second take of "tap".
    std::set<std::string> names;
    for (const Job& job : jobs) {
        // A leading slash would make the path absolute, and joining it to the output folder would
        // then discard that folder.
        if (job.Name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_/") != std::string::npos ||
            job.Name.starts_with('/'))
            throw BakeError(job.Source.string(), fmt::format("\"{}\" is not a name in snake_case", job.Name));
        if (!names.insert(job.Name).second)
            throw BakeError(job.Source.string(), fmt::format("there is already a sound named \"{}\"", job.Name));
    }
    return jobs;
}

/// Gives the sound's line of the index.
std::string Bake(const BakeContext& context, const Job& job) {
    try {
        // Only the finished wave is cached, so the length for the index is read back from its
        // header and size.
        const std::string wave =
            context.Cached(fmt::format("sound {} {}", Revision, job.Key), [&] { return job.Render().ToWave(); });
        context.Write(OutputFolder / (job.Name + ".wav"), wave);
        return fmt::format("{} {:.4f}\n", job.Name, SecondsOfWave(wave));
    } catch (const std::exception& error) {
        // Adds the source and the sound's name, since ParallelFor passes on nothing but the
        // message.
        throw BakeError(job.Source.string(), fmt::format("{}: {}", job.Name, error.what()));
    }
}

} // namespace

void BakeSounds(const BakeContext& context) {
    std::vector<SourceFile> sources = context.ReadSources(SourceFolder, ".abc");
    std::ranges::move(context.ReadSources(SourceFolder, ".json"), std::back_inserter(sources));
    context.RunIfChanged("sounds", sources, [&] {
        const std::vector<Job> jobs = Plan(sources);
        std::vector<std::string> lines(jobs.size());
        // Each job fills its own line, so the index keeps the order of the plan whichever thread
        // finishes first.
        ParallelFor(jobs.size(), [&](std::size_t i) { lines[i] = Bake(context, jobs[i]); });
        context.Write(OutputFolder / "index.txt", fmt::format("{}", fmt::join(lines, "")));
    });
}

} // namespace brackwold
