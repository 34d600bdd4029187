/*
 * Reads the facts that decide between two savegames and applies the rule to them.
 * SavegameFacts::Of works on the stored sections through small records that hold just the fields
 * it needs, while LinkedAccountOf, LinkToAccount and CurrentChapterOf use the typed sections.
 * ShouldResolveWithCloud then compares the facts of both sides without touching a savegame.
 */
#include "game/online/cloud_save/savegame_facts.h"

#include "base/json/json.h"
#include "game/meta/progress/progress_savegame.h"
#include "game/persistence/bind_savegame.h"
#include "game/persistence/flags/flags_savegame.h"
#include "game/persistence/savegame.h"

namespace brackwold {
namespace {

struct FlagsFacts {
    std::string LinkedBackendUserId;
    RECORD(FlagsFacts, LinkedBackendUserId);
};

struct ChapterFacts {
    int CurrentChapter = 0;
    RECORD(ChapterFacts, CurrentChapter);
};

struct ProgressFacts {
    ChapterFacts Normal;
    RECORD(ProgressFacts, Normal);
};

struct IapsFacts {
    int EurValueSpent = 0;
    RECORD(IapsFacts, EurValueSpent);
};

// A section that is missing or null gives a default T, so its facts read as an empty account or 0.
template <typename T>
T Read(const OrderedDictionary<std::string, RawJson>& sections, const char* key) {
    const RawJson* section = sections.Find(key);
    return section && !section->IsNull() ? FromJson<T>(section->Get()) : T{};
}

} // namespace

std::string LinkedAccountOf(const Savegame& savegame) {
    const FlagsSavegame* flags = FindSection<FlagsSavegame>(savegame);
    return flags ? flags->LinkedBackendUserId : std::string();
}

void LinkToAccount(Container& scope, Savegame& savegame, const std::string& backendUserId) {
    SectionOf<FlagsSavegame>(scope, savegame).LinkedBackendUserId = backendUserId;
}

// Without a progress section the answer is the chapter that a new ChapterProgress starts with.
int CurrentChapterOf(const Savegame& savegame) {
    const ProgressSavegame* progress = FindSection<ProgressSavegame>(savegame);
    return progress ? progress->Normal.CurrentChapter : ChapterProgress().CurrentChapter;
}

SavegameFacts SavegameFacts::Of(const Savegame& savegame) {
    const OrderedDictionary<std::string, RawJson> sections = savegame.Data.ToStored();
    return {
        .LinkedBackendUserId = Read<FlagsFacts>(sections, "Flags").LinkedBackendUserId,
        .CurrentChapter = Read<ProgressFacts>(sections, "Progress").Normal.CurrentChapter,
        .EurValueSpent = Read<IapsFacts>(sections, "Iaps").EurValueSpent,
        .TotalPlayTimeSeconds = savegame.Metadata.TotalPlayTime.TotalSeconds(),
    };
}

// The first difference decides. A savegame not linked yet has an empty account, which differs from
// a signed-in id, so the cloud wins. With 500 spent here against 300 in the cloud the device's
// stays, whatever the play time; with equal spending, 3600 seconds against 7200 goes to the cloud.
// The chapter plays no part.
bool ShouldResolveWithCloud(const SavegameFacts& local, const SavegameFacts& cloud, const std::string& backendUserId) {
    if (local.LinkedBackendUserId != backendUserId)
        return true;
    if (local.EurValueSpent != cloud.EurValueSpent)
        return local.EurValueSpent < cloud.EurValueSpent;
    return local.TotalPlayTimeSeconds < cloud.TotalPlayTimeSeconds;
}

} // namespace brackwold
