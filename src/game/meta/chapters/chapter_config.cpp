#include "game/meta/chapters/chapter_config.h"

#include "game/meta/chapters/campaign_rules.h"
#include "game/run/game_mode_rules.h"

namespace brackwold {

ChapterConfig::ChapterConfig() {
    static_cast<ChapterTuning&>(*this) = _rules.Shared;
}

const ChapterData& ChapterConfig::GetChapterData(int chapter, GameMode gameMode) const {
    if (chapter != 0) {
        if (!IsCampaign(gameMode))
            ThrowUnsupportedMode(gameMode);
        chapter = std::clamp(chapter, 1, _areas.LastChapter());
    }
    const std::pair key{chapter, chapter != 0 && gameMode == GameMode::Hard};
    if (!_generated.contains(key))
        _generated[key] = GenerateChapter(_rules, _areas, chapter, key.second);
    return _generated[key];
}

} // namespace brackwold
