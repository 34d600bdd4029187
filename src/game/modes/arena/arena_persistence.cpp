#include "game/modes/arena/arena_persistence.h"

#include <stdexcept>

namespace brackwold {

void ArenaPersistence::ClearProgress() {
    for (ArenaBankPurchaseSavegame& purchase : _savegame.OpenBankPurchases)
        if (!purchase.HasEnded && purchase.ArenaId == _savegame.ArenaId) {
            purchase.HasEnded = true;
            purchase.Weapon = _savegame.LastFeaturedWeapon;
            purchase.CollectedTokens = _savegame.CollectedCurrentWeaponTokens;
        }
    // The reactive id keeps its value: the caller sets the new one next, and listeners hear of that change alone.
    _savegame.ArenaId.clear();
    _progress.Set(0);
    _collectedTokens.Set(0);
    _savegame.PurchasedIapIdToAmount.Clear();
    for (auto& [id, counter] : _purchases) {
        // Written back as an entry 0 even when the counter already read 0.
        counter->Set(0);
        _savegame.PurchasedIapIdToAmount.SetValue(id, 0);
    }
}

void ArenaPersistence::UpdateProgress(const std::string& arenaId, int stage) {
    if (arenaId != _savegame.ArenaId)
        return;
    if (stage <= _progress.Value())
        throw std::logic_error("Stage can only be increased");
    _progress.Set(stage);
}

ReactiveProperty<int>& ArenaPersistence::Purchases(int iapId) {
    if (std::unique_ptr<ReactivePropertyWrapper<int>>* found = _purchases.Find(iapId))
        return **found;
    const int* stored = _savegame.PurchasedIapIdToAmount.Find(iapId);
    auto counter =
        std::make_unique<ReactivePropertyWrapper<int>>(stored ? *stored : 0, [this, iapId](const int& amount) {
            _savegame.PurchasedIapIdToAmount.SetValue(iapId, amount);
        });
    return *_purchases.Add(iapId, std::move(counter));
}

void ArenaPersistence::AddPurchasedIap(int iapId) {
    ReactiveProperty<int>& counter = Purchases(iapId);
    counter.Set(counter.Value() + 1);
}

} // namespace brackwold
