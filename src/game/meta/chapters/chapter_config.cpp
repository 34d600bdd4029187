/*
 * Reduces a chapter number and a mode to one key, and serves the generated chapter for that key
 * from a map. Both lookups build the key the same way, so numbers that clamp to the same chapter
 * meet in one entry.
 */
#include "game/meta/chapters/chapter_config.h"

#include "game/meta/chapters/campaign_rules.h"
#include "game/run/game_mode_rules.h"

namespace brackwold {

ChapterConfig::ChapterConfig() {
    static_cast<ChapterTuning&>(*this) = _rules.Shared;
}

std::pair<int, bool> ChapterConfig::KeyOf(int chapter, GameMode gameMode) const {
    if (chapter != 0) {
        if (!IsCampaign(gameMode))
            ThrowUnsupportedMode(gameMode);
        chapter = std::clamp(chapter, 1, _areas.LastChapter());
    }
    // The tutorial drops the mode: asked for in Hard, it still gives {0, false}, so it is
    // generated and kept once.
    return {chapter, chapter != 0 && gameMode == GameMode::Hard};
}

const ChapterData& ChapterConfig::GetChapterData(int chapter, GameMode gameMode) const {
    const std::pair key = KeyOf(chapter, gameMode);
    // Inserting into a std::map leaves its other elements where they are, so references handed out
    // earlier stay valid.
    if (!_generated.contains(key))
        _generated[key] = GenerateChapter(_rules, _areas, key.first, key.second);
    return _generated[key];
}

ChapterData ChapterConfig::ReadChapterData(int chapter, GameMode gameMode) const {
    const std::pair key = KeyOf(chapter, gameMode);
    const auto kept = _generated.find(key);
    return kept != _generated.end() ? kept->second : GenerateChapter(_rules, _areas, key.first, key.second);
}

} // namespace brackwold
