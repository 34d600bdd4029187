/*
 * Keeps the arena's progress in the savegame and offers it as reactive properties that write
 * through to their fields. ClearProgress closes one arena's account before the next id is set, and
 * UpdateProgress and the purchase counters then fill the new one. The arena state and the last
 * received tokens live in memory only.
 */
#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/inject/inject.h"
#include "game/modes/arena/arena_savegame.h"
#include "game/modes/arena/i_arena_persistence.h"

#include <memory>

namespace brackwold {

/// The "Arena" section. Its properties are the only writers of their fields.
class ArenaPersistence final : public IArenaPersistence {
public:
    void ClearProgress() override;
    ReactiveProperty<std::string>& ArenaId() override { return _arenaId; }
    ReactiveProperty<ArenaStateType>& ArenaState() override { return _arenaState; }
    const ReactiveProperty<int>& Progress() const override { return _progress; }
    ReactiveProperty<std::int64_t>& CollectedCurrentWeaponTokens() override { return _collectedTokens; }
    WeaponId LastFeaturedWeapon() const override { return _savegame.LastFeaturedWeapon; }
    void SetLastFeaturedWeapon(WeaponId weapon) override { _savegame.LastFeaturedWeapon = weapon; }
    // Ignores a result for an arena other than the stored one. Otherwise the stage must rise: at
    // progress 3, stage 4 is stored and stage 3 throws.
    void UpdateProgress(const std::string& arenaId, int stage) override;
    // Not const, since the first request for an id creates its counter.
    const ReactiveProperty<int>& GetPurchasedAmount(int iapId) override { return Purchases(iapId); }
    void AddPurchasedIap(int iapId) override;
    std::int64_t LastReceivedWeaponTokens() const override { return _lastReceivedTokens; }
    int PiggyBankLastShownStage() const override { return _savegame.PiggyBankLastShownStage; }
    std::vector<ArenaBankPurchaseSavegame>& OpenBankPurchases() override { return _savegame.OpenBankPurchases; }
    void SetPiggyBankLastShownStage(int stage) override { _savegame.PiggyBankLastShownStage = stage; }
    void ClearLastReceivedWeaponTokens() override { _lastReceivedTokens = 0; }
    void SetLastReceivedWeaponTokens(std::int64_t amount) override { _lastReceivedTokens = amount; }

private:
    ReactiveProperty<int>& Purchases(int iapId);

    // Must stay above the wrappers, whose initializers use it.
    ArenaSavegame& _savegame = Inject();
    ReactivePropertyWrapper<std::string> _arenaId{_savegame.ArenaId};
    ReactivePropertyWrapper<int> _progress{_savegame.Progress};
    ReactivePropertyWrapper<std::int64_t> _collectedTokens{_savegame.CollectedCurrentWeaponTokens};
    // Begins as NotAvailable in every session, until the feature model sets it.
    ReactiveProperty<ArenaStateType> _arenaState{ArenaStateType::NotAvailable};
    // Counters are held by pointer, so references handed out stay valid when the dictionary grows.
    OrderedDictionary<int, std::unique_ptr<ReactivePropertyWrapper<int>>> _purchases;
    // Reads -1 until it is first set or cleared; clearing gives 0.
    std::int64_t _lastReceivedTokens = -1;
};

} // namespace brackwold
