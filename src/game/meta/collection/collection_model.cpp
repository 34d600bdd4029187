/*
 * Drives the collection's progress from events. Deaths raise kill counts in the persistence, while
 * hero unlocks, chapter progress and picks decide which weapons and tomes count as discovered.
 * Initialize builds the hero maps first, then the discovery maps that depend on them, and then
 * computes the notifications. The Collect methods check the record, pay, mark it and recompute the
 * notifications, in that order. Kills alone do not refresh the notifications, which wait for the
 * main scene, a new discovery, a payment or an outside call.
 */
#include "game/meta/collection/collection_model.h"

#include "game/app/scenes/i_scene_management_service.h"
#include "game/economy/i_scalable_rewards_calculator.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/igp_catalogue.h"
#include "game/enemies/enemy_collection_config.h"
#include "game/enemies/i_enemy_model.h"
#include "game/meta/collection/collection_enemy_item_persistence.h"
#include "game/meta/collection/i_collection_persistence.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/powerups/power_ups_config.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/game_mode_rules.h"
#include "game/run/pickups/breakable_item_type.h"
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "game/run/player/heroes/i_hero_model.h"

namespace brackwold {

namespace {

// Added once per bounty tier reached, so three tiers give 0.06.
constexpr float BonusDamagePerTier = 0.02f;

void AddTo(EnemyBountyProgress& progress, const CollectionEnemyItemPersistence& item) {
    ++progress.Enemies;
    // An enemy that has been met enters this sum only after its discovery reward is collected.
    // Bounties below likewise count claimed tiers, not reached ones.
    progress.EnemiesDiscovered += item.IsDiscovered() && item.IsRewardCollected() ? 1 : 0;
    progress.EnemiesBounties += item.BountyTiers();
    progress.EnemiesBountiesCompleted += item.HighestCollectedBounty().Value();
}

} // namespace

void CollectionModel::Initialize() {
    // A run's kills and finds are counted as they happen, so the main screen sums them up as soon as it is there.
    _scenes.OnSceneInitialized()
        .IfEqual(SceneIndex::Main)
        .Subscribe([this] { UpdateNotificationState(); })
        .AddTo(_disposer);
    _events.OnEnemyDied().Subscribe([this](const EnemyDiedEvent& event) { CountKill(event); }).AddTo(_disposer);

    // Has to come before the loop, because SetUpWeapon decides by these maps whether a weapon
    // belongs to a hero.
    MapHeroWeapons();
    for (const WeaponData& weapon : _powerUps.Weapons)
        SetUpWeapon(weapon);
    for (const auto& [tomeId, chapter] : _powerUps.TomeToUnlockChapter)
        SetUpTome(tomeId, chapter);
    // Runs last, since the armory's flag is computed from the discovery maps filled above.
    UpdateNotificationState();
}

const OrderedDictionary<WeaponId, WeaponId>& CollectionModel::EvolutionToWeaponType() const {
    return _powerUps.EvolutionToBaseWeaponId;
}

void CollectionModel::CountKill(const EnemyDiedEvent& event) {
    // These kills count neither for the enemy nor for the weapon. Elites are left out in guild
    // missions only.
    if (IsPlayground(event.GameMode) || (event.GameMode == GameMode::GuildMission && event.EnemyModel->IsElite()))
        return;
    RegisterEnemyKill(event.EnemyModel->EnemyId());
    // Other damage still counts for the enemy above, but credits no weapon.
    if (event.DamagedEvent.IsWeaponDamage()) {
        IWeaponPersistence& weapon = _persistence.GetWeapon(event.DamagedEvent.WeaponId);
        weapon.SetTotalKills(weapon.TotalKills() + 1);
    }
}

CollectionEnemyItemPersistence* CollectionModel::FindItem(EnemyId enemy) const {
    if (enemy.IsNormal())
        return &_persistence.GetEnemy(enemy.GetNormalEnemyType());
    // For an id that is neither normal nor a boss the result is null. RegisterEnemyKill then does
    // nothing, and the damage bonus is 0.
    return enemy.IsBoss() ? &_persistence.GetBoss(enemy.GetBossType()) : nullptr;
}

void CollectionModel::RegisterEnemyKill(EnemyId enemy) {
    if (CollectionEnemyItemPersistence* item = FindItem(enemy))
        item->IncrementCount();
}

float CollectionModel::GetBonusDamageAgainstEnemy(EnemyId enemy) const {
    const CollectionEnemyItemPersistence* item = FindItem(enemy);
    // Goes by the tier reached, so the bonus applies before the bounty is claimed.
    return item ? BonusDamagePerTier * static_cast<float>(item->CurrentBountyTier().Value()) : 0;
}

void CollectionModel::MapHeroWeapons() {
    for (const auto& [heroId, hero] : _heroes.Heroes()) {
        // A hero whose initial weapon has no config is left out of both maps.
        if (const WeaponData* weapon = _powerUps.FindWeaponConfig(hero->InitialWeapon())) {
            _heroWeapons.Add(weapon->WeaponId, heroId);
            _heroEvolutions.Add(weapon->Evolution, heroId);
        }
    }
}

void CollectionModel::SetUpWeapon(const WeaponData& weapon) {
    IWeaponPersistence& record = _persistence.GetWeapon(weapon.WeaponId);
    // A weapon that is not an evolution serves as its own base.
    const WeaponId base = EvolutionToWeaponType().GetValueOrDefault(weapon.WeaponId, weapon.WeaponId);
    const ReactiveProperty<bool>* isDiscovered = &record.Unlocked();

    if (const HeroId* hero = _heroWeapons.Find(weapon.WeaponId)) {
        // A hero's weapon is discovered exactly as long as its hero is unlocked, whereas the
        // record's own flag is set once.
        isDiscovered = &_heroes.GetHero(*hero).IsUnlocked();
        UnlockOnce(*isDiscovered, record.Unlocked());
    } else if (!_heroWeapons.ContainsKey(base)) {
        // An evolution shares the unlock chapter of its base weapon. Evolutions of a hero's weapon
        // get no unlock rule here, as their base is in the hero map.
        UnlockOnce(IsPastChapter(_powerUps.WeaponToUnlockChapter.GetValue(base)), record.Unlocked());
    }
    // Replaces the source chosen above: a weapon that cannot evolve further is discovered by being
    // picked at least once, even if its record is already unlocked.
    if (!weapon.CanEvolve()) {
        const Observable<bool> isPicked = record.TimesPicked().Map([](int times) { return times > 0; });
        // The address is kept in the discovery map, and a deque does not move its elements when it
        // grows at the end.
        isDiscovered = &_evolutionsPicked.emplace_back(isPicked.ToProperty(_disposer));
    }
    _discoveredWeapons.Add(weapon.WeaponId, Watch(*isDiscovered));
}

void CollectionModel::SetUpTome(TomeId tomeId, int unlockChapter) {
    ReactiveProperty<bool>& unlocked = _persistence.GetTome(tomeId).Unlocked();
    UnlockOnce(IsPastChapter(unlockChapter), unlocked);
    _discoveredTomes.Add(tomeId, Watch(unlocked));
}

void CollectionModel::UnlockOnce(const Observable<bool>& condition, ReactiveProperty<bool>& unlocked) {
    // Takes the first true value and nothing after it, so the flag is not cleared if the condition
    // turns false again.
    unlocked.Follow(condition.IfTrue().First()).AddTo(_disposer);
}

Observable<bool> CollectionModel::IsPastChapter(int chapter) const {
    // The comparison is strict: an unlock chapter of 3 is passed once the current chapter is 4.
    return _progress.Normal().CurrentChapter().Map([chapter](int current) { return current > chapter; });
}

const ReactiveProperty<bool>* CollectionModel::Watch(const ReactiveProperty<bool>& isDiscovered) {
    // Only a turn to true can leave a new reward waiting, so other changes are ignored.
    isDiscovered.Changes().IfTrue().Subscribe([this] { UpdateNotificationState(); }).AddTo(_disposer);
    return &isDiscovered;
}

void CollectionModel::UpdateNotificationState() {
    // Must precede the bestiary count below. Summing asks the persistence for every boss and enemy
    // in the catalogue, which creates their live objects, and AmountBestiaryNotifications counts
    // only objects that exist.
    _bountyProgress.Set(SumProgress());
    _armoryNotification.Set(_persistence.ShowArmoryNotification() || HasUncollectedPowerUp());
    // Notifies even if the flag stays the same. When one of two waiting rewards is collected, the
    // flag remains true, yet observers still hear of the change.
    _bestiaryNotification.SetAndForceNotify(_persistence.AmountBestiaryNotifications() > 0);
}

CollectionProgressDTO CollectionModel::SumProgress() const {
    CollectionProgressDTO progress;
    for (const auto& [type, boss] : _catalogue.BossesByType)
        AddTo(progress.Bosses, _persistence.GetBoss(type));
    for (const auto& [type, enemy] : _catalogue.EnemiesById)
        AddTo(enemy.IsElite ? progress.EliteEnemies : progress.Enemies, _persistence.GetEnemy(type));
    return progress;
}

bool CollectionModel::HasUncollectedPowerUp() const {
    for (const auto& [weaponId, isDiscovered] : _discoveredWeapons) {
        // Discovery and payment are stored apart, so a discovered weapon keeps the notification up
        // until its reward is collected.
        if (isDiscovered->Value() && !_persistence.GetWeapon(weaponId).CollectedReward().Value())
            return true;
    }
    for (const auto& [tomeId, isDiscovered] : _discoveredTomes) {
        if (isDiscovered->Value() && !_persistence.GetTome(tomeId).CollectedReward().Value())
            return true;
    }
    return false;
}

void CollectionModel::Collect(WeaponId weaponId) {
    ReactiveProperty<bool>& collected = _persistence.GetWeapon(weaponId).CollectedReward();
    // The flag's value is read before the call, while the lambda sets it only after payment.
    // Capturing by reference is fine, as PayDiscovery runs the lambda before it returns.
    PayDiscovery(EnumName(weaponId), collected.Value(), [&] { collected.Set(true); });
}

void CollectionModel::Collect(TomeId tomeId) {
    ReactiveProperty<bool>& collected = _persistence.GetTome(tomeId).CollectedReward();
    PayDiscovery(EnumName(tomeId), collected.Value(), [&] { collected.Set(true); });
}

void CollectionModel::Collect(EnemyNormalType type) {
    CollectionEnemyItemPersistence& item = _persistence.GetEnemy(type);
    PayDiscovery(EnumName(type), item.IsRewardCollected(), [&] { item.SetRewardCollected(); });
}

void CollectionModel::Collect(EnemyBossType type) {
    CollectionEnemyItemPersistence& item = _persistence.GetBoss(type);
    PayDiscovery(EnumName(type), item.IsRewardCollected(), [&] { item.SetRewardCollected(); });
}

void CollectionModel::Collect(BreakableItemType type) {
    PayDiscovery(EnumName(type), _persistence.GetIsCollected(type), [&] { _persistence.SetCollected(type); });
}

void CollectionModel::CollectBounty(EnemyNormalType type) {
    PayBounty(EnumName(type), _persistence.GetEnemy(type));
}

void CollectionModel::CollectBounty(EnemyBossType type) {
    PayBounty(EnumName(type), _persistence.GetBoss(type));
}

void CollectionModel::PayDiscovery(std::string_view name, bool isCollected,
                                   const std::function<void()>& markCollected) {
    // Refuses before any transaction, so a second call for the same item pays nothing.
    if (isCollected)
        throw std::logic_error(fmt::format("{} has already been collected", name));
    _transactions.Process(TransactionData::CollectionUncoveredReward(
        _rewards.ReplaceDTOs(_payouts.CollectionUncoveringPayout, ScalableMethod::GameRewards, true)));
    // Follows the payment, so an exception from the transaction leaves the item uncollected. The
    // notification update has to come after it to see the new state.
    markCollected();
    UpdateNotificationState();
}

void CollectionModel::PayBounty(std::string_view name, CollectionEnemyItemPersistence& item) {
    // Each call pays one tier. With three tiers reached and one claimed, two more calls succeed
    // and the next one throws.
    if (!item.BountyClaimable().Value())
        throw std::logic_error(fmt::format("{} has no claimable bounty", name));
    _transactions.Process(TransactionData::CollectionBountyReward(
        _rewards.ReplaceDTOs(_payouts.BountyPayout, ScalableMethod::GameRewards, true)));
    item.ClaimBounty();
    UpdateNotificationState();
}

} // namespace brackwold
