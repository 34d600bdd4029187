/*
 * Builds the data of one chapter from the campaign's rules. GenerateChapter picks the difficulty,
 * and a generator made for that call fixes the area, the index in it and the layout, from which
 * scaling, rewards and waves follow. The layout names a pattern for each wave, a pattern lists
 * sub-waves, and their roles are cast with enemies of the area. Nothing here is random, so equal
 * input gives equal chapters.
 */
#include "game/meta/chapters/campaign_rules.h"

#include <algorithm>
#include <cmath>

namespace brackwold {
namespace {

/// How far along a role's list a chapter's own waves move, as a part of what the whole area does.
constexpr float RosterShareOfWaves = 0.5f;
/// How many other enemies come for each specialist, and the index of the first wave that has any.
constexpr int EnemiesPerSpecialist = 9;
constexpr int FirstSpecialistWave = 2;

// Keeps references into the rules and areas, so it must not outlive them.
class ChapterGenerator {
public:
    // Chapter 0 is treated as 1 and so gets the first layout and index 0 in its area. Layouts
    // repeat in turn: with 3 of them, chapter 5 takes index 4 % 3 = 1.
    ChapterGenerator(const CampaignRules& rules, const DifficultyRules& difficulty, const AreaConfig& areas,
                     int chapter)
        : _rules(rules),
          _difficulty(difficulty),
          _area(areas.GetAreaData(chapter)),
          _chapter(std::max(chapter, 1)),
          _indexInArea(areas.GetChapterNumberInArea(_chapter) - 1),
          _layout(difficulty.Layouts.at((_chapter - 1) % difficulty.Layouts.size())),
          _areaFactor(AreaFactor(difficulty.Areas.GetValueOrDefault(_area.Type), areas.LastChapterOfArea(_chapter))) {}

    ChapterData Generate() const {
        ChapterData data;
        data.EnemyHealthFactor = _difficulty.Health.At(_chapter) * _areaFactor;
        data.EnemyDamageFactor = _difficulty.Damage.At(_chapter) * _areaFactor;
        // Speed follows the chapter alone; the area's factor applies to health and damage.
        data.EnemyMovementSpeedFactor = _difficulty.Speed.At(_chapter);
        data.CoinAmountInBonusWave = static_cast<int>(_difficulty.CoinValue.At(_chapter));
        data.RewardsPerWave = Rewards(_difficulty.RewardsPerWave);
        data.OneTimeRewards = Rewards(_difficulty.OneTimeRewards);
        data.LevelConfig = std::make_shared<LevelConfig>();
        for (int index = 0; index < WaveCount(); ++index)
            data.LevelConfig->LevelWaves.push_back(Wave(_layout[index], index));
        // Must come after the factors above are set, because BonusWave reads them from data.
        if (!_difficulty.BonusPattern.empty())
            data.LevelConfig->BonusWaveConfig = BonusWave(data);
        return data;
    }

private:
    static float AreaFactor(const AreaDifficulty& area, bool finale) {
        return area.Chapters * (finale ? area.Finale : 1);
    }

    int WaveCount() const { return static_cast<int>(_layout.size()); }

    ItemList Rewards(const std::vector<RewardRule>& rules) const {
        ItemList items;
        for (const RewardRule& rule : rules) {
            // Multiples count from 0, not from FromChapter: from 3 and every 5 first gives at
            // chapter 5. With FromChapter 5, Every 5 and Growth 0.1, chapter 15 gives the item
            // times 1 + 0.1 * 10 = 2.
            if (_chapter >= rule.FromChapter && _chapter % rule.Every == 0)
                items.push_back(rule.Item * (1.0 + rule.Growth * (_chapter - rule.FromChapter)));
        }
        return items;
    }

    LevelWaveData Wave(const std::string& patternName, int index) const {
        const WavePattern& pattern = _rules.Patterns.GetValue(patternName);
        LevelWaveData wave;
        wave.WaveType = pattern.Type;
        wave.SurviveDuration = pattern.Duration;
        wave.BossType = _area.Bosses.at(_indexInArea % _area.Bosses.size());
        wave.BossLevel = static_cast<int>(_difficulty.BossLevel.At(_chapter));
        for (const SubWaveRule& rule : pattern.SubWaves)
            wave.SubWaves.push_back(SubWave(rule, index));
        return wave;
    }

    EnemySubWaveData SubWave(const SubWaveRule& rule, int waveIndex) const {
        EnemySubWaveData subWave = rule;
        for (const auto& [role, weight] : rule.Roles)
            subWave.Enemies.push_back({Cast(role, waveIndex), weight});
        // Runs after all roles are cast, since the specialist's weight is worked out from theirs.
        if (rule.Type == EnemySubWaveType::Refill && !rule.BigWave)
            MixInSpecialist(subWave, waveIndex);
        if (rule.Type != EnemySubWaveType::Single) {
            // With a crowd of 1.2 and a growth of 0.05, wave index 4 gives 1.2 * 1.2 = 1.44, so a
            // MaxCount of 10 becomes 15, rounded up. Single sub-waves keep the rule's count.
            const float crowd = _difficulty.Crowd.At(_chapter) * (1 + _rules.CrowdGrowthPerWave * waveIndex);
            subWave.MaxCount = static_cast<int>(std::ceil(rule.MaxCount * crowd));
        }
        return subWave;
    }

    void MixInSpecialist(EnemySubWaveData& subWave, int waveIndex) const {
        const auto* kinds = _area.Roster.Find(EnemyRole::Specialist);
        // The bonus wave is built with the index WaveCount(), so the last test keeps specialists
        // out of it.
        if (!kinds || kinds->empty() || waveIndex < FirstSpecialistWave || waveIndex >= WaveCount())
            return;
        int total = 0;
        // Weights 3 and 1 sum to 4 before they grow to 27 and 9. The specialist then gets 4
        // against 36, one in ten.
        for (auto& [kind, weight] : subWave.Enemies) {
            total += weight;
            weight *= EnemiesPerSpecialist;
        }
        subWave.Enemies.push_back({kinds->at((_indexInArea + waveIndex) % kinds->size()), total});
    }

    EnemyNormalType Cast(EnemyRole role, int waveIndex) const {
        const std::vector<EnemyNormalType>& kinds = _area.Roster.GetValue(role);
        // The average of the progress through the area and through the waves. Index 4 of 10
        // chapters and wave 5 of 10 give 0.45, which in a list of 4 kinds is 1.8, so index 1.
        // Within the campaign it stays below 1 even for the bonus wave, as the chapter's part
        // does; at 1 the lookup would throw.
        const float progress = std::lerp(static_cast<float>(_indexInArea) / _area.ChaptersInArea,
                                         static_cast<float>(waveIndex) / WaveCount(), RosterShareOfWaves);
        return kinds.at(static_cast<std::size_t>(progress * kinds.size()));
    }

    BonusWaveConfig BonusWave(const ChapterData& data) const {
        BonusWaveConfig bonus = _rules.CoinRush;
        // The index after the last wave makes the crowd and the cast continue from the chapter's
        // own waves.
        bonus.LevelWaveData = Wave(_difficulty.BonusPattern, WaveCount());
        bonus.MaxCoinRushDuration = bonus.LevelWaveData.SurviveDuration;
        bonus.MaxHpScale *= data.EnemyHealthFactor;
        bonus.MaxDamageScale *= data.EnemyDamageFactor;
        bonus.MaxSpeedScale *= data.EnemyMovementSpeedFactor;
        return bonus;
    }

    // Members are initialised in this order, and the later ones are computed from _difficulty,
    // _area and _chapter, so those must stay ahead.
    const CampaignRules& _rules;
    const DifficultyRules& _difficulty;
    const AreaData& _area;
    int _chapter;
    int _indexInArea;
    const std::vector<std::string>& _layout;
    float _areaFactor;
};

} // namespace

float ChapterGrowth::At(int chapter) const {
    const auto before = static_cast<float>(chapter - 1);
    // Chapter 1 gives Base. With Base 10, Linear 0.1 and Square 0.01, chapter 11 gives 10 * (1 + 1
    // + 1) = 30, unless Max is lower.
    return std::min(Base * (1 + Linear * before + Square * before * before), Max);
}

ChapterData GenerateChapter(const CampaignRules& rules, const AreaConfig& areas, int chapter, bool isHard) {
    // Chapter 0 takes the tutorial's rules even when isHard is set, though the flag is still
    // stored in the data.
    const DifficultyRules& difficulty = chapter == 0 ? rules.Tutorial : isHard ? rules.Hard : rules.Normal;
    ChapterData data = ChapterGenerator(rules, difficulty, areas, chapter).Generate();
    data.IsHard = isHard;
    return data;
}

} // namespace brackwold
