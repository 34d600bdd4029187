/*
 * Answers questions about a level's config: which wave an index means, which enemies are listed,
 * and which enemy or drop a weighted draw picks. Both draws share PickByWeight and take their
 * randomness from the caller.
 */
#include "game/run/level/level_config.h"

#include "base/random/i_random.h"

#include <algorithm>
#include <numeric>

namespace brackwold {
namespace {

/// The last entry takes what the others leave, so a single one needs neither a weight nor a draw.
template <typename Entry>
const Entry& PickByWeight(const std::vector<Entry>& entries, IRandom& random) {
    if (entries.size() == 1)
        return entries.front();
    int total = 0;
    for (const Entry& entry : entries)
        total += entry.Weight;
    // With weights 2, 3 and 5 the total is 10; a roll of 4 passes the first entry, becomes 2, and
    // picks the second.
    int roll = random.Range(0, total);
    for (const Entry& entry : entries) {
        if (roll < entry.Weight)
            return entry;
        roll -= entry.Weight;
    }
    return entries.at(entries.size() - 1);
}

} // namespace

// One shared instance that lives until the program ends, so the reference may be kept.
const EnemyDropRateSettings& EnemyDropRateSettings::Empty() {
    static const EnemyDropRateSettings empty;
    return empty;
}

// Null means that nothing drops.
const EnemyDropWeightData* EnemyDropRateSettings::TryGetRandomDrop(IRandom& random) const {
    return RandomDropWeights.empty() ? nullptr : &PickByWeight(RandomDropWeights, random);
}

EnemyNormalType EnemySubWaveData::GetRandomEnemyId(IRandom& random) const {
    return PickByWeight(Enemies, random).EnemyId;
}

// With 10 listed waves, index 9 is the last of them, and 10 or more gives the bonus wave.
const LevelWaveData& LevelConfig::GetWaveData(int waveIndex) const {
    return waveIndex < LevelWaveCountWithOutBonus() ? LevelWaves.at(waveIndex) : BonusWaveConfig.value().LevelWaveData;
}

const LevelWaveData* LevelConfig::FirstBossWave() const {
    // The result points into LevelWaves, so it holds only while that list is unchanged.
    const auto found = std::ranges::find(LevelWaves, WaveType::Boss, &LevelWaveData::WaveType);
    return found == LevelWaves.end() ? nullptr : &*found;
}

std::vector<EnemyNormalType> LevelConfig::AllEnemyIds() const {
    std::vector<EnemyNormalType> ids;
    for (const LevelWaveData& wave : LevelWaves) {
        for (const EnemySubWaveData& subWave : wave.SubWaves) {
            for (const EnemySpawnRateData& enemy : subWave.Enemies) {
                if (std::ranges::count(ids, enemy.EnemyId) == 0)
                    ids.push_back(enemy.EnemyId);
            }
        }
    }
    return ids;
}

} // namespace brackwold
