#pragma once

#include "base/inject/inject.h"
#include "base/lifetime/cancellation.h"
#include "base/lifetime/disposer.h"
#include "base/tasks/task.h"
#include "engine/render/sprite_ref.h"
#include "game/economy/item_dto.h"
#include "game/meta/rewards/reward_panel_triggers.h"
#include "game/shop/catalogue/iap_type.h"

#include <functional>
#include <optional>
#include <vector>

namespace brackwold {

class GenericRewardBuilder;
class IAudioService;
class IChestRewardTrigger;
class ITransactionProcessor;
struct TransactionData;
class IHeroFeatureModel;
class IHeroUpgradePanelTrigger;
class IOfferDetailsPopupPanelPresenter;
class IShopModel;
class ILuckyWheelModel;
class IParticlesService;
class ItemCatalog;
class LuckyWheelView;
struct HeroConfig;

/// What the two wheel screens do alike with a wheel view: fill the sectors and milestones, run the turns of a batch of
/// spins, and present what was won. The spins are paid and granted before the run begins, so cutting a run short
/// costs nothing.
class LuckyWheelSpinRun : public TaskOwner {
public:
    LuckyWheelSpinRun(LuckyWheelView& view, ILuckyWheelModel& model, IDisposer& lifetime);

    void UpdateRewardVisuals();
    void UpdateSpinBonuses();
    /// Both spin buttons on, each milestone claimable as the model says, and no fast-forward.
    void UpdateButtonInteractable();
    /// Turns to each drawn sector in order; a batch turns fast. Fast-forward ends the turn on show and skips the rest.
    Task<> PerformSpin(std::vector<int> spinTargets);
    void FastForward();
    void DisplayReward(bool multiple, ItemList payout);
    /// Draws the sectors of a batch, each counted for the event; `onSpin` counts what else a spin counts.
    std::pair<ItemList, std::vector<int>> GenerateRewardsAndSpinTargets(int amount,
                                                                        const std::function<void()>& onSpin);
    /// The turns of a batch already paid and granted, then what it won, the milestones and the buttons.
    Task<> PerformAndPresent(std::vector<int> spinTargets, bool multiple, ItemList granted);
    /// Pays the next uncollected milestone, whichever was pressed, through the wheel's own kind of transaction.
    void PayoutSpinBonus(const std::function<TransactionData(ItemList)>& transaction);
    /// The wheel's offers of that kind: the bubble shows while one can be bought, and opens the first such.
    void SetupOfferBubble(IapType type, const SpriteRef& icon, IDisposer& disposer);

private:
    void PrepareSpin();

    LuckyWheelView& _view;
    ILuckyWheelModel& _model;
    IDisposer& _lifetime;
    const ItemCatalog& _catalog = Inject();
    const HeroConfig& _heroConfig = Inject();
    const IHeroFeatureModel& _heroes = Inject();
    const GenericRewardBuilder& _rewardBuilder = Inject();
    IParticlesService& _particles = Inject();
    IRewardsReceivedTrigger& _rewardsReceived = Inject();
    IChestRewardTrigger& _chestRewards = Inject();
    IHeroUpgradePanelTrigger& _heroUpgrade = Inject();
    IAudioService& _audio = Inject();
    ITransactionProcessor& _transactions = Inject();
    const IShopModel& _shop = Inject();
    IOfferDetailsPopupPanelPresenter& _offerDetails = Inject();
    std::optional<CancellationTokenSource> _spinCancellation;
};

} // namespace brackwold
