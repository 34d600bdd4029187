/*
 * Translates game events into the amounts by which a quest advances. Watch picks one source by the
 * quest's goal and returns a stream of floats; most branches go through Count, which maps an event
 * to an amount and drops whatever is not positive, so a false condition adds nothing. Thresholds
 * are tested inside the stream, which then yields 1 instead of the measured value. The seed says
 * which weapon, hero, area or chapter counts, in the same reading as in QuestChooserModel.
 */
#include "game/meta/quests/quest_goal_events.h"

#include "game/app/logging/i_logger.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/i_transaction_processor.h"
#include "game/enemies/i_enemy_model.h"
#include "game/meta/jewels/i_jewels_model.h"
#include "game/meta/quests/i_quest_model.h"
#include "game/meta/talents/i_talents_model.h"
#include "game/modes/dungeon/i_time_limited_event_rewards_model.h"
#include "game/powerups/i_power_ups_pool.h"
#include "game/powerups/i_tome_model.h"
#include "game/powerups/i_weapon_model.h"
#include "game/powerups/power_ups_config.h"
#include "game/powerups/shoot_dto.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/hud/statistics/i_player_statistics.h"
#include "game/run/level/i_level_state_model.h"
#include "game/services/analytics/i_logged_days_tracking_model.h"
#include "game/shop/i_ad_free_daily_rewards_model.h"

namespace brackwold {

namespace {

// Compared for equality in CountDailyRewardAd, so it has to match the number of ads that a day
// offers.
constexpr int DailyRewardAdCount = 3;

/// Counts what the function makes of each event, where true is 1.
template <typename Event, typename Function>
Observable<float> Count(const Observable<Event>& events, Function amountOf) {
    return events.Map([amountOf](const Event& event) { return static_cast<float>(amountOf(event)); })
        .Filter([](float amount) { return amount > 0; });
}

// Counts each event as 1, whatever its value.
template <typename Event>
Observable<float> Count(const Observable<Event>& events) {
    return events.Map([] { return 1.0f; });
}

// Compares neighbouring values, so the first one only sets the starting point. For 100, 130, 90 it
// yields 30; the drop becomes -40 and is filtered out, so losses never undo progress.
template <typename Number>
Observable<float> Rises(const Observable<Number>& values) {
    return Count(values.Pairwise(), [](const auto& step) { return step.second - step.first; });
}

// The mirror image of Rises: 100, 130, 90 yields just 40.
template <typename Number>
Observable<float> Falls(const Observable<Number>& values) {
    return Count(values.Pairwise(), [](const auto& step) { return step.first - step.second; });
}

template <typename PowerUps>
auto ActiveCount(const PowerUps& powerUps) {
    return std::ranges::count_if(powerUps.Values(), [](const IPowerUpModel* model) { return model->IsActive(); });
}

// Any accepts whatever id comes.
template <typename Id>
bool Matches(int wanted, Id id) {
    return wanted == QuestData::Any || wanted == static_cast<int>(id);
}

bool IsXpGem(EnemyDropItemType item) {
    using enum EnemyDropItemType;
    return item == XpSmall || item == XpMedium || item == XpLarge;
}

// Only the source is looked at, so a heal counts once however much it restores.
bool IsBoughtHeal(const std::pair<PlayerHealSource, float>& heal) {
    return heal.first == PlayerHealSource::WaveCompletePanel || heal.first == PlayerHealSource::HealAdBubble;
}

} // namespace

Observable<float> QuestGoalEvents::Watch(const IQuestModel& quest) {
    // Seed and target are copied into the lambdas, which run long after this method has returned.
    const int seed = quest.RandomSeed();
    const int target = quest.Data().Target;
    // The weapon id is looked at only when the damage came from a weapon.
    const auto isOwnHit = [this, seed](const EnemyDamagedEvent& hit) {
        return hit.IsWeaponDamage() && IsCorrectWeapon(seed, hit.WeaponId);
    };
    const auto pickUps = [this](EnemyDropItemType item) { return Count(_events.OnPickedUpItem().IfEqual(item)); };
    const auto& kills = _events.OnEnemyDied();
    const auto& moves = _events.OnPlayerMovementUpdated();
    const auto& waves = _events.OnWaveComplete();
    const auto& runs = _events.OnRunCompleted();

    using enum QuestGoalType;
    switch (quest.Data().GoalType) {
    case DefeatXEnemies: return Count(kills);
    case DefeatXBosses: return Count(kills, [](auto& kill) { return kill.EnemyModel->EnemyId().IsBoss(); });
    case DefeatXEnemiesWithWeaponX: return Count(kills, [=](auto& kill) { return isOwnHit(kill.DamagedEvent); });
    // Kills with any weapon count; the hero is read from the level at the moment of the kill.
    case DefeatXEnemiesWithHeroY:
        return Count(kills, [this, seed](auto& kill) {
            return kill.DamagedEvent.IsWeaponDamage() && Matches(seed, _level.SelectedHero());
        });
    // Adds the damage dealt, not the number of hits.
    case DealXDamageWithWeaponX:
        return Count(_events.OnEnemyDamaged(), [=](auto& hit) { return isOwnHit(hit) ? hit.Damage : 0; });
    case ShootXProjectilesFromXWeapon:
        return Count(_events.OnWeaponShot(), [this, seed](auto& shot) {
            return IsCorrectWeapon(seed, shot.WeaponId) ? shot.ProjectileAmount : 0;
        });
    // Level 0 is a weapon's first level, so upgrading one already held gives nothing, however many
    // are active.
    case EquipXDifferentWeapons:
        return Count(_events.OnWeaponLevelUp(), [=](auto& pick) {
            return pick.Level == 0 && ActiveCount(pick.PowerUpsPool->Weapons()) >= target;
        });
    case EquipXTomes:
        return Count(_events.OnUtilityLevelUp(),
                     [=](auto& pick) { return pick.Level == 0 && ActiveCount(pick.PowerUpsPool->Tomes()) >= target; });
    // The event counts levels from 0 and the target from 1: a target of 5 is met at Level 4.
    case UpgradeXWeaponToLevelX:
        return Count(_events.OnWeaponLevelUp(), [this, seed, target](auto& pick) {
            return IsCorrectWeapon(seed, pick.WeaponId) && pick.Level + 1 >= target;
        });

    case WalkXDistance: return Count(moves, [](auto& move) { return move.DeltaDistanceTraveled; });
    // The time is compared with the target here, and the quest receives 1 and not the seconds.
    case WalkXTimeWithoutStopping:
        return Count(moves,
                     [=](auto& move) { return move.MaxMoveTimeWithoutStoppingInWave >= static_cast<float>(target); });
    case StayStillXSeconds:
        return Count(moves, [=](auto& move) { return move.MaxStayStillTimeInWave >= static_cast<float>(target); });
    case ReviveXTimes: return Count(_events.OnRevive());
    // The event already carries the damage as a float, so it is passed on as the amount.
    case ReceiveXDamage: return _events.OnPlayerDamaged();
    case HealOnWaveComplete: return Count(_events.OnPlayerHealed(), IsBoughtHeal);
    // At or above the target, so a level that skips past it still counts.
    case ReachLevelX: return Count(_events.OnPlayerLevelUp(), [=](int level) { return level >= target; });
    case LevelUpXTimes: return Count(_events.OnPlayerLevelUp());
    case PickUpXHealthPotions: return pickUps(EnemyDropItemType::Health);
    case CollectChests: return pickUps(EnemyDropItemType::Chest);
    case CollectXpGems: return Count(_events.OnPickedUpItem(), IsXpGem);
    case PickUpXPowerUps: return Count(_events.OnBreakableItemPickup());
    case PickupXPowerUpsInWave: return PickUpsInOneWave(target);

    case StartXRuns: return Count(_events.OnRunStarted());
    case CompleteXWaves: return Count(waves);
    case CompleteNoDamageWave: return UnhurtWaves();
    // A chapter counts as completed with its last wave, not with the event for a completed run.
    case CompleteXChapters: return Count(waves, [](auto& wave) { return wave.IsLastWave; });
    case CompleteXChaptersWithHero:
        return Count(waves, [=](auto& wave) { return wave.IsLastWave && Matches(seed, wave.HeroId); });
    case DoubleRewards: return Count(_events.OnRewardsMultiplied());
    case FinishXHardModeRuns: return Count(runs, [](auto& run) { return run.Mode == GameMode::Hard; });
    case FinishRunInAreaX: return Count(runs, [=](auto& run) { return Matches(seed, run.AreaType); });
    case FinishLastChapterInAreaX:
        return Count(runs, [=](auto& run) { return Matches(seed, run.AreaType) && run.LastChapterOfArea; });
    case FinishRunWithXEvolvedWeapons: return Count(runs, [=](auto& run) { return run.EvolvedWeapons >= target; });
    // For both goals the chapter is the one drawn with the quest, so unlocking a later one does
    // not move the goal.
    case FinishRunInHardModeChapterX:
    case FinishRunInLatestHardModeChapter:
        return Count(runs, [=](auto& run) { return run.Mode == GameMode::Hard && run.Chapter == seed; });

    // Follows the balance and adds up its gains; spending in between takes nothing away.
    case CollectXCoins: return Rises(_currencies.GetCurrency(CurrencyType::Coins));
    case SpendXGems: return Falls(_currencies.GetCurrency(CurrencyType::Gems));
    // Adds the difference in level, so a rise by several levels at once counts in full.
    case UpgradeTalentsObligatory:
    case UpgradeTalentsNonObligatory: return Rises(_talents.Level());
    case UpgradeHeroXTimesObligatory:
    case UpgradeHeroXTimesNonObligatory: return Count(_events.OnHeroLeveledUp());
    // The event pairs a kind of chest with a number, and that number is added if the kind is the
    // configured one or Any.
    case OpenEquipmentChest:
        return Count(_events.OnEquipmentChestOpened(), [kind = quest.Data().IntParam](auto& chests) {
            return Matches(kind, chests.first) ? chests.second : 0;
        });
    case UpgradeEquipment:
        return Count(_transactions.OnTransactionCompleted(),
                     [](auto& deal) { return deal.Source == TransactionSource::EquipmentUpgrade; });
    case MakePurchaseXTimes:
        return Count(_transactions.OnTransactionCompleted(),
                     [](auto& deal) { return deal.IsNonRestoredIapPurchase(); });
    case FuseEquipment: return Count(_events.OnEquipmentMerged());
    case CraftJewel: return Count(_jewels.Inventory().ObserveAdd());
    // This branch keeps a reference to the quest, because it needs the progress at the time of
    // each ad.
    case ClaimAllDailyRewardsAds:
        return _events.ClaimAllDailyRewardsAds().Map([this, &quest] { return CountDailyRewardAd(quest); });
    case LoginXDays: return Count(_loggedDays.OnLoggedDaysChanged());
    case FinishDailyQuestXTimes: return Count(_events.QuestCompleted().IfEqual(QuestType::Daily));
    case ReachGoldInTimeLimitedEvents:
        return Count(_eventRewards.RewardsClaimed().Changes().IfEqual(ITimeLimitedEventRewardsModel::GoldTier));
    // No event is watched for this goal here.
    case WatchAd: break;
    }
    return {};
}

// A seed without a weapon configuration matches nothing, unless it is Any.
bool QuestGoalEvents::IsCorrectWeapon(int seed, WeaponId weapon) const {
    const WeaponData* drawn = _powerUps.FindWeaponConfig(static_cast<WeaponId>(seed));
    return seed == QuestData::Any || (drawn && drawn->IsWeaponOrEvo(weapon));
}

// Each wave start opens a fresh watch that ends at the first damage, so the completion of a wave
// in which the player was hurt is not seen. The identity function lets Count drop hits of 0, which
// therefore do not spoil a wave. A wave already running at subscription is not counted.
Observable<float> QuestGoalEvents::UnhurtWaves() {
    return _events.OnWaveStarted().SwitchMap([this] {
        return Count(_events.OnWaveComplete()).TakeUntil(Count(_events.OnPlayerDamaged(), std::identity()));
    });
}

// Each wave start drops the previous count. For 3, the first two pickups of a wave are skipped and
// the third yields 1.
Observable<float> QuestGoalEvents::PickUpsInOneWave(int count) {
    return _events.OnWaveStarted().SwitchMap(
        [this, count] { return Count(_events.OnBreakableItemPickup()).Skip(count - 1); });
}

// Example with target 3 on the day's third ad: at progress 2 the ad adds the usual 1 and finishes
// the quest. At progress 1 it could reach only 2, so an error is logged and the full 3 is added,
// which is enough from any progress.
float QuestGoalEvents::CountDailyRewardAd(const IQuestModel& quest) {
    // With the day's last ad gone, a count that has fallen behind could never be finished.
    if (_dailyRewards.DailyRewardsCollected().Value() != DailyRewardAdCount ||
        quest.Progress().Value() + 1 >= quest.Target())
        return 1;
    _logger.Error("Claim All Daily Rewards Ads Fail-Safe");
    return static_cast<float>(quest.Target());
}

} // namespace brackwold
