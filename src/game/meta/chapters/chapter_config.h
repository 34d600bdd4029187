#pragma once

#include "base/inject/inject.h"
#include "game/meta/chapters/chapter_data.h"
#include "game/run/game_mode.h"

#include <map>

namespace brackwold {

struct AreaConfig;
struct CampaignRules;

/// The values that all chapters share.
struct ChapterTuning {
    std::vector<float> DefaultEnemyHealthScalingPerWave;
    std::vector<float> DefaultEnemyDamageScalingPerWave;
    /// A lost wave pays its progress times this.
    float CoinsPityMultiplier = 0;
    float SilverHardKeyChance = 0;
    float GoldHardKeyChance = 0;
    RECORD(ChapterTuning, DefaultEnemyHealthScalingPerWave, DefaultEnemyDamageScalingPerWave, CoinsPityMultiplier,
           SilverHardKeyChance, GoldHardKeyChance);
};

/// The campaign. A chapter is generated from its area's rules when it is first asked for, and then keeps its address.
class ChapterConfig : public ChapterTuning {
public:
    ChapterConfig();

    /// Chapter 0 is the tutorial in any mode. Other numbers are clamped, and need Normal or Hard.
    const ChapterData& GetChapterData(int chapter, GameMode gameMode) const;
    const ChapterData& TutorialChapter() const { return GetChapterData(0, GameMode::Normal); }
    /// The same chapter, generated without keeping it unless it is kept already: for one who reads every chapter once,
    /// as the whole campaign's waves are megabytes.
    ChapterData ReadChapterData(int chapter, GameMode gameMode) const;
    /// How many chapters it keeps.
    std::size_t KeptChapters() const { return _generated.size(); }

private:
    /// The chapter's number, clamped, and whether it is hard.
    std::pair<int, bool> KeyOf(int chapter, GameMode gameMode) const;

    const AreaConfig& _areas = Inject();
    const CampaignRules& _rules = Inject();
    mutable std::map<std::pair<int, bool>, ChapterData> _generated;
};

using IChapterConfig = ChapterConfig;

} // namespace brackwold
