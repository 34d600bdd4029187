/*
 * Declares the calculator that swaps scalable rewards for concrete ones. Its methods are const and
 * work out each result afresh from the current progress, stats and schedules, so a returned list
 * is a snapshot. Whoever shows one for longer should take the reactive payout, or ask again when
 * OnRewardsChanged fires.
 */
#pragma once

#include "base/inject/inject.h"
#include "game/economy/i_scalable_rewards_calculator.h"

namespace brackwold {

class ChapterConfig;
class IArenaSchedule;
class IPlayerStatsModel;
class IProgressPersistence;
class IServerTimeProvider;
class ITimeProvider;
class IWeaponSmithPersistence;
class ItemCatalog;
enum class WeaponId;
struct FeatureUnlockConfig;
struct IgpCatalogue;

/// Measures rewards by what one wave pays in the player's best chapter, normal or hard.
class ScalableRewardsCalculator final : public IScalableRewardsCalculator {
public:
    // The flag affects plain coins alone; coins by the wave include the bonus either way.
    ItemDto ReplaceDTOs(const ItemDto& item, ScalableMethod method, bool applyBonusStats) const override;
    ItemList ReplaceDTOs(const ItemList& items, ScalableMethod method, bool applyBonusStats) const override;
    ItemList CombineAndReplaceDTOs(const ItemList& items, ScalableMethod method, bool applyBonusStats) const override;
    // The disposer governs how long the property keeps following changes.
    ReactiveProperty<ItemList> CreateReactivePayout(const ItemList& payout, ScalableMethod method, IDisposer& disposer,
                                                    bool applyBonusStats) const override;
    std::int64_t CoinRewardPerWave() const override;
    std::int64_t ScrollsMultiplier() const override;
    Observable<Unit> OnRewardsChanged() const override;

private:
    // Joins entries by id, but just for currencies and the scalable kinds that are measured by
    // amount; the weapon card placeholders stay apart.
    ItemList CombineRewards(const ItemList& items) const;
    std::int64_t RewardPerWave(int itemId) const;
    float CoinBonusFactor() const;
    float MethodFactor(ScalableMethod method) const;
    int CardOrJokerId(std::optional<WeaponId> weapon) const;

    const ItemCatalog& _catalog = Inject();
    const IgpCatalogue& _packages = Inject();
    const ChapterConfig& _chapters = Inject();
    const FeatureUnlockConfig& _unlocks = Inject();
    IProgressPersistence& _progress = Inject();
    IServerTimeProvider& _serverTime = Inject();
    ITimeProvider& _time = Inject();
    /// These three pay out rewards themselves, or are made of what does.
    Lazy<IPlayerStatsModel> _stats;
    Lazy<IArenaSchedule> _arena;
    Lazy<IWeaponSmithPersistence> _weaponSmith;
};

} // namespace brackwold
