/*
 * Declares the link between the features that want a chest shown and the panel that shows it.
 * Features call the trigger methods, which end in _displayRequests or _closeRequests, and the
 * panel subscribes to these through IChestRewardToggle, so neither side needs to know the other.
 * Purchases take the same way out after waiting in _purchases.
 */
#pragma once

#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"
#include "base/reactive/subject.h"
#include "game/meta/rewards/i_chest_reward_trigger.h"

#include <deque>

namespace brackwold {

class IPanelManagementService;
class ITransactionProcessor;
class ItemCatalog;
struct EffectsConfig;
struct TransactionData;

/// The side of the chest queue that the panel listens to.
class IChestRewardToggle {
public:
    virtual ~IChestRewardToggle() = default;

    virtual Observable<ChestRewardDto> OnDisplayChestRequest() const = 0;
    virtual Observable<Unit> OnCloseChestRequest() const = 0;
};

/// Turns the features' requests into chests, and adds one for each purchase made for real money.
class ChestRewardPanelModel final : public IChestRewardTrigger, public IChestRewardToggle, public IInitializable {
public:
    void Initialize() override;

    void DisplayReceivedPowerUps(const ItemList& items, const PowerUpAnimationChestDto& chest) override;
    // Passes no ad callback, so unlike DisplayReceivedItemsWithAd it offers no ad.
    void DisplayReceivedItems(const ItemList& items) override { Display(ChestVisualType::Iron, items); }
    void DisplayReceivedItemsWithAd(const ItemList& items, AdPlacement placement, std::function<void()> onAdWatched,
                                    int multiplier) override;
    void DisplayGachaChestRewards(const ItemList& items, IGachaRewardModel& gacha) override;
    void DisplayAdventureChestRewards(const ItemList& items) override { Display(ChestVisualType::Adventure, items); }
    void DisplayTalentOfferRewards(const OrderedDictionary<const TalentData*, int>& talents) override;
    void DisplayReceivedNoAdsTrial(const ItemList& items) override { Display(ChestVisualType::Chapter, items); }
    // Leaves _purchases alone; waiting purchases go on when the panel reports that it has closed.
    void Close() override { _closeRequests.OnNext({}); }

    Observable<ChestRewardDto> OnDisplayChestRequest() const override { return _displayRequests; }
    Observable<Unit> OnCloseChestRequest() const override { return _closeRequests; }

private:
    void Display(ChestVisualType look, const ItemList& items);
    bool IsShownHere(const TransactionData& transaction) const;
    void ShowNextPurchase();

    // Holds the subscriptions made in Initialize. Their callbacks capture the model, so they must
    // end before it is destroyed.
    IDisposer& _disposer = Inject();
    IPanelManagementService& _panels = Inject();
    ITransactionProcessor& _transactions = Inject();
    const ItemCatalog& _catalog = Inject();
    const EffectsConfig& _effects = Inject();

    Subject<ChestRewardDto> _displayRequests;
    Subject<Unit> _closeRequests;
    // Payouts in order of purchase, the oldest at the front. None is empty, because IsShownHere
    // turns those away.
    std::deque<ItemList> _purchases;
};

} // namespace brackwold
