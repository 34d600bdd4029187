/*
 * Presents the saved adventure record through the interfaces that the gate models and other
 * callers work with. Watched fields sit behind reactive wrappers that write back to the record,
 * while the others are read and written in place, with no notice to anyone. AdventurePersistence
 * owns the gate adapter and hands it the CurrentGate part of its own record. Changes made here
 * reach the record in memory; a caller such as AdventureGateModel then asks the savegame service
 * to save.
 */
#pragma once

#include "base/inject/inject.h"
#include "game/modes/adventure/adventure_savegame.h"

namespace brackwold {

class IAdventureSchedule;
class PreferencesManager;

/// The gate record: its three watched values write back into it.
class AdventureGatePersistence final : public IAdventureGatePersistence {
public:
    explicit AdventureGatePersistence(AdventureGateSavegame& savegame) : _savegame(savegame) {}

    AdventureTileId TileId() const override { return _savegame.TileId; }
    void SetGateTimerStart(DateTimeOffset time, AdventureTileId tile) override;
    void ResetGateTimer() override;
    void AddAdWatched(DateTimeOffset time) override;
    DateTimeOffset UnlockStartTime() const override { return _savegame.UnlockStartTime; }
    const ReactiveProperty<int>& AmountOfAdsWatched() const override { return _adsWatched; }
    const ReactiveProperty<bool>& UnlockingActive() const override { return _unlockingActive; }
    bool IsUnlocked() const override { return _savegame.IsUnlocked; }
    DateTimeOffset AdWatchedCooldownStartTime() const override { return _savegame.AdWatchedCooldownStartTime; }
    const ReactiveProperty<int>& TotalAmountOfAdsWatched() const override { return _totalAdsWatched; }
    // A plain field, so no watcher is told, and UnlockingActive stays true.
    // AdventureGateUnlockModel reads it to keep a gate open whose time has not yet run out.
    void CompleteUnlocking() override { _savegame.IsUnlocked = true; }
    // Starts a new ad window and leaves the total alone. After three ads the window count goes to
    // 0 while the total stays 3, and the total is what shortens the gate.
    void ResetAdsWatched() override { _adsWatched.Set(0); }

private:
    // Refers to a record owned elsewhere, which must outlive this object. It stands before the
    // wrappers because members are initialised in order of declaration and the wrappers are built
    // from its fields.
    AdventureGateSavegame& _savegame;
    ReactivePropertyWrapper<int> _adsWatched{_savegame.AmountOfAdsWatched};
    ReactivePropertyWrapper<int> _totalAdsWatched{_savegame.TotalAmountOfAdsWatched};
    ReactivePropertyWrapper<bool> _unlockingActive{_savegame.UnlockingActive};
};

// Progress, loot and row purchases change through methods that check or limit them, while the
// ticket count, adventure id, pass and state are handed out as writable properties that callers
// set themselves.
class AdventurePersistence final : public IAdventurePersistence {
public:
    ReactiveProperty<int>& TicketsBoughtWithGems() override { return _ticketsBoughtWithGems; }
    const ReactiveCollection<int>& Progress() const override { return _progress; }
    bool HasSeenAdventureInfo() const override { return _savegame.HasSeenAdventureInfo; }
    ReactiveProperty<std::string>& AdventureId() override { return _adventureId; }
    const ReactiveProperty<std::string>& AdventureId() const override { return _adventureId; }
    ReactiveProperty<AdventurePassType>& AdventurePassState() override { return _passState; }
    const ReactiveProperty<AdventurePassType>& AdventurePassState() const override { return _passState; }
    const OrderedDictionary<int, std::int64_t>& CollectedLoot() const override { return _savegame.CollectedLoot; }
    void ClearProgress() override;
    void UpdateProgress(AdventureTileId tile, int stage, const std::string& adventureId, bool skipping) override;
    void AddCollectedLoot(const ItemDto& item) override;
    const ReactiveCollection<int>& ItemPurchasedInCurrentRow() const override { return _purchasedInRow; }
    const ReactiveCollection<ShrineModifierSavegame>& BoughtModifiers() const override { return _boughtModifiers; }
    IAdventureGatePersistence& CurrentGate() override { return _gate; }
    ReactiveProperty<AdventureStateType>& AdventureState() override { return _state; }
    const ReactiveProperty<bool>& IsAdventureCompleted() const override { return _completed; }
    bool ShowMapTransition() const override { return _showMapTransition; }
    void SetShowMapTransition(bool show) override { _showMapTransition = show; }
    DateTimeOffset StartedDate() const override { return _savegame.StartedDate; }
    bool IsHeroReached() const override { return _savegame.IsHeroReached; }
    void SetIsHeroReached(bool reached) override { _savegame.IsHeroReached = reached; }
    // Throws for a type already bought in this row. UpdateProgress and ClearProgress empty the
    // list, after which the same type is accepted again.
    void AddItemPurchasedInCurrentRow(AdventureMonetizationType type) override;
    const ItemList& GetPurchasedTraderReward() const override { return _savegame.PurchasedTraderReward; }
    // Assigns the whole list, so the payout held before is replaced and not added to.
    void AddPurchasedTraderReward(const ItemList& payout) override { _savegame.PurchasedTraderReward = payout; }
    // Makes no check for duplicates: a second call with the same tile adds a second entry.
    void AddBoughtModifiers(AdventureTileId tile, bool isBig) override { _boughtModifiers.Add({isBig, tile}); }
    AdventureTileId GetCurrentTileId() const override;
    void SetAdventureInfoSeen(DateTimeOffset date) override;
    const std::vector<MsgItemDto>& GetPurchasedLatePassRewards() const override {
        return _savegame.PurchasedLatePassRewards;
    }
    void ClearLatePassRewards() override { _savegame.PurchasedLatePassRewards.clear(); }
    // Overwrites the rewards of an earlier call, so those must be read before the next one
    // arrives.
    void SetLatePassOfferRewards(const std::vector<MsgItemDto>& items) override {
        _savegame.PurchasedLatePassRewards = items;
    }
    bool IsHeroSaved() const override { return _savegame.IsHeroSaved; }
    // Goes one way; ClearProgress is what sets the flag back to false for the next run.
    void SetHeroSaved() override { _savegame.IsHeroSaved = true; }
    void ClearBoughtModifiers() override { _boughtModifiers.Clear(); }
    int SkipPaidRows() const override { return _savegame.SkipPaidRows; }
    void SetSkipPaidRows(int rows) override { _savegame.SkipPaidRows = rows; }

private:
    /// In a row with a level tile its first one, else its first tile that can be entered.
    static int SkippedTileIndex(const AdventureRowSettings& row);

    // Must stay above the wrappers and the gate, which are initialised from its fields and would
    // otherwise use a reference that is not yet bound.
    AdventureSavegame& _savegame = Inject();
    const IAdventureSchedule& _schedule = Inject();
    PreferencesManager& _preferences = Inject();
    ReactivePropertyWrapper<int> _ticketsBoughtWithGems{_savegame.AmountOfTicketsPurchasedWithGems};
    ReactivePropertyWrapper<std::string> _adventureId{_savegame.AdventureId};
    ReactivePropertyWrapper<AdventurePassType> _passState{_savegame.AdventurePassState};
    ReactivePropertyWrapper<bool> _completed{_savegame.IsCompleted};
    ReactiveCollectionWrapper<int> _progress{_savegame.Progress};
    ReactiveCollectionWrapper<int> _purchasedInRow{_savegame.ItemPurchasedInCurrentRow};
    ReactiveCollectionWrapper<ShrineModifierSavegame> _boughtModifiers{_savegame.BoughtModifiers};
    // Works on the CurrentGate inside the saved record itself, so a gate reset needs no copying
    // back.
    AdventureGatePersistence _gate{_savegame.CurrentGate};
    // Not part of the savegame: it starts as NotAvailable each time this object is made and has to
    // be set again.
    ReactiveProperty<AdventureStateType> _state{AdventureStateType::NotAvailable};
    // Held in memory alone, so after a restart it is false until UpdateProgress or
    // SetShowMapTransition sets it.
    bool _showMapTransition = false;
};

} // namespace brackwold
