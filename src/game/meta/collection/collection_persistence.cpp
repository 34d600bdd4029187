/*
 * Gives access to the savegame's records through objects that are created once and then reused.
 * Stored weapons and tomes are wrapped on construction, enemies and bosses when first asked for.
 * Breakable items have no wrapper, and are read and written in the savegame directly.
 */
#include "game/meta/collection/collection_persistence.h"

#include "game/enemies/enemy_collection_config.h"
#include "game/meta/collection/collection_savegame.h"
#include "game/run/pickups/breakable_item_type.h"

namespace brackwold {

CollectionPersistence::CollectionPersistence() {
    for (WeaponSavegame& record : _savegame.Weapons)
        Wrap(record);
    for (TomeSavegame& record : _savegame.Tomes)
        _tomes.try_emplace(record.Id, record);
}

IWeaponPersistence& CollectionPersistence::Wrap(WeaponSavegame& record) {
    // The deque owns the wrapper and the map points to it, so neither may lose an entry alone.
    return *_weapons.SetValue(record.Id, &_ownedWeapons.emplace_back(record));
}

IWeaponPersistence& CollectionPersistence::GetWeapon(WeaponId weaponId) {
    IWeaponPersistence* known = _weapons.GetValueOrDefault(weaponId);
    // An unknown weapon gets a new savegame record first, as the wrapper refers to that record.
    return known ? *known : Wrap(_savegame.Weapons.emplace_back(WeaponSavegame::Create(weaponId)));
}

ITomePersistence& CollectionPersistence::GetTome(TomeId tomeId) {
    // Tested before the call, because the arguments of try_emplace are evaluated even if the key
    // exists, and would append a duplicate record.
    if (!_tomes.contains(tomeId))
        _tomes.try_emplace(tomeId, _savegame.Tomes.emplace_back(TomeSavegame::Create(tomeId)));
    return _tomes.at(tomeId);
}

CollectionEnemyItemPersistence& CollectionPersistence::GetEnemy(EnemyNormalType type) {
    const std::vector<int>& tiers = _catalogue.Enemy(type).BountyTiers;
    // An existing object is returned unchanged. A new one keeps a view of the catalogue's tiers,
    // so that vector must not be resized afterwards.
    return _enemies.try_emplace(type, _savegame.Enemies[static_cast<int>(type)], tiers).first->second;
}

CollectionEnemyItemPersistence& CollectionPersistence::GetBoss(EnemyBossType type) {
    const std::vector<int>& tiers = _catalogue.Boss(type).BountyTiers;
    return _bosses.try_emplace(type, _savegame.Bosses[static_cast<int>(type)], tiers).first->second;
}

int CollectionPersistence::AmountBestiaryNotifications() const {
    // Kinds that GetEnemy or GetBoss has not yet been asked for have no object and are left out.
    const auto notifies = [](const auto& entry) { return entry.second.ShowNotification().Value(); };
    return static_cast<int>(std::ranges::count_if(_enemies, notifies) + std::ranges::count_if(_bosses, notifies));
}

void CollectionPersistence::IncrementCount(BreakableItemType type) {
    ++_savegame.BreakableItems[static_cast<int>(type)].Count;
}

void CollectionPersistence::SetCollected(BreakableItemType type) {
    _savegame.BreakableItems[static_cast<int>(type)].RewardCollected = true;
}

bool CollectionPersistence::GetIsDiscovered(BreakableItemType type) const {
    // The presence of an entry alone means discovered, whatever its count.
    return _savegame.BreakableItems.ContainsKey(static_cast<int>(type));
}

bool CollectionPersistence::GetIsCollected(BreakableItemType type) const {
    // A missing entry reads as a default record, so it is uncollected, and none is added by
    // asking.
    return _savegame.BreakableItems.GetValueOrDefault(static_cast<int>(type)).RewardCollected;
}

bool CollectionPersistence::ShowArmoryNotification() const {
    return std::ranges::any_of(EnumValues<BreakableItemType>(), [this](BreakableItemType type) {
        return GetIsDiscovered(type) && !GetIsCollected(type);
    });
}

} // namespace brackwold
