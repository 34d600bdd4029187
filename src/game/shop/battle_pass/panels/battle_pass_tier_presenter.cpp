/*
 * Binds one row of the pass's list to its tier, both what it shows and what its buttons claim.
 * BattlePassTierPresenter serves an authored tier with a free and a premium slot,
 * BattlePassLastTierPresenter the recurring row; their subscriptions go to the disposer passed in
 * and end with it. A premium reward that is the hero shard placeholder takes a longer path:
 * ClaimPremium uses the hero stored for the season, or has OpenHeroChoice ask for one and claims
 * once it is picked. Granted items go to the rewards panel.
 */
#include "game/shop/battle_pass/panels/battle_pass_tier_presenter.h"

#include "base/reactive/combine.h"
#include "base/text/decoration.h"
#include "game/economy/currency_type_extensions.h"
#include "game/economy/item_catalog.h"
#include "game/meta/heroes/shards/i_hero_shard_reward_selection_panel_model.h"
#include "game/meta/rewards/reward_panel_triggers.h"
#include "game/shop/battle_pass/i_battle_pass_model.h"
#include "game/shop/battle_pass/i_battle_pass_popup_model.h"
#include "game/shop/battle_pass/i_battle_pass_rewards_model.h"
#include "game/shop/battle_pass/i_battle_pass_tier_model.h"
#include "game/shop/battle_pass/panels/battle_pass_tier_view.h"
#include "game/ui/format/colors.h"
#include "game/ui/format/formatter.h"
#include "game/ui/panels/i_panel_management_service.h"

#include <optional>

namespace brackwold {

namespace {

// The value of HeroShardRewardItemId while no hero has been chosen.
constexpr int NoHero = -1;

// Discounted energy is shown by how long it lasts, and its amount is ignored: the _24h type reads
// as 24 hours and any other as 4. Other items show their amount.
std::string PremiumAmountText(const ItemData& item, std::int64_t amount) {
    if (item.Item.ItemType == ItemType::DiscountedEnergy)
        return Formatter::HoursOnlyTime(
            TimeSpan::FromHours(item.Item.DiscountedEnergyType == DiscountedEnergyType::_24h ? 24 : 4).TotalSeconds());
    return Formatter::Amount(static_cast<double>(amount));
}

} // namespace

BattlePassTierPresenter::BattlePassTierPresenter(BattlePassTierView& view, IBattlePassTierModel& model,
                                                 IDisposer& disposer)
    : _view(view), _model(model), _disposer(disposer) {
    // Must be known before the premium reward is compared with it below and before
    // UpdateHeroShardSlot looks up its icon.
    _heroShardChestItemId = _itemCatalog.GetCustomItemTypeId(CustomItemType::BattlePassHeroShardReward);
    const auto& [free, premium] = _model.TierRewards();
    _view.SetTierLevel(Formatter::Amount(_model.Tier()));
    _view.FreeSlot().SetIcon(_itemCatalog.GetItem(free.Id).Icon);
    // Row views are pooled, so the pointer and the hero card are switched off explicitly; a former
    // tier could have left them on.
    _view.FreeSlot().SetShowPointer(false);
    _view.FreeSlot().SetShowHeroShard(false);
    _view.FreeSlot().SetAmount(Formatter::Amount(static_cast<double>(free.Amount)));
    const ItemData& premiumItem = _itemCatalog.GetItem(premium.Id);
    _view.PremiumSlot().SetAmount(PremiumAmountText(premiumItem, premium.Amount));
    _isHeroShardPlaceholder = premium.Id == _heroShardChestItemId;
    if (_isHeroShardPlaceholder) {
        // The choice, the state and premium can change together, as when a pick is followed at
        // once by a claim; sampling folds such changes into one redraw per frame.
        CombineLatestNonAlloc(_battlePassModel.HeroShardRewardItemId(), _model.PremiumState(), _model.IsPremiumActive())
            .SamplePerFrame()
            .Subscribe([this] { UpdateHeroShardSlot(); })
            .AddTo(_disposer);
        // The sampled stream may not deliver until a frame has passed, so the slot is filled
        // directly once; otherwise a reused row could briefly show its former reward.
        UpdateHeroShardSlot();
    } else {
        _view.PremiumSlot().SetShowPointer(false);
        _view.PremiumSlot().SetShowHeroShard(false);
        _view.PremiumSlot().SetIcon(premiumItem.Icon);
        // On an ordinary tier this button leads to the sales popup, which an owner of premium
        // doesn't need.
        _model.IsPremiumActive()
            .Subscribe([this](bool active) { _view.ShowPopupButton().SetInteractable(!active); })
            .AddTo(_disposer);
    }
    _view.PremiumSlot().ClaimButton().OnButtonClicked().Subscribe([this] { ClaimPremium(); }).AddTo(_disposer);
    _view.FreeSlot()
        .ClaimButton()
        .OnButtonClicked()
        .Subscribe([this] { ShowGranted(_model.ClaimFree()); })
        .AddTo(_disposer);
    _model.FreeState()
        .Subscribe([this](BattlePassTierState state) { _view.FreeSlot().SetState(state); })
        .AddTo(_disposer);
    _model.PremiumState()
        .Subscribe([this](BattlePassTierState state) { _view.PremiumSlot().SetState(state); })
        .AddTo(_disposer);
    CombineLatestNonAlloc(_model.FreeState(), _model.PremiumState(), _model.TierProgress(),
                          _battlePassModel.CurrentTier())
        .Subscribe([this] { SetViewState(); })
        .AddTo(_disposer);
    _view.ShowPopupButton()
        .OnButtonClicked()
        .Subscribe([this] {
            // On a placeholder tier the hero can be picked ahead of any claim, even without
            // premium. The null callback means that the choice is stored and nothing is paid.
            if (_isHeroShardPlaceholder)
                OpenHeroChoice(nullptr);
            else
                _battlePassPopupModel.OpenDefault().OnNext(OfferPopupOpenBehaviour::Default);
        })
        .AddTo(_disposer);
}

void BattlePassTierPresenter::UpdateHeroShardSlot() {
    const int chosen = _battlePassModel.HeroShardRewardItemId().Value();
    // GetHeroIdFromShardItem is asked only for a real choice. If it yields no hero, the slot falls
    // back to the placeholder's icon, though the pointer is already gone.
    const std::optional<HeroId> hero = chosen == NoHero ? std::nullopt : _itemCatalog.GetHeroIdFromShardItem(chosen);
    BattlePassSlotView& slot = _view.PremiumSlot();
    // Until a hero is chosen the slot shows the placeholder and a hand that asks for the choice; then, on every such
    // tier, that hero's card with the tier's amount.
    slot.SetShowPointer(chosen == NoHero);
    slot.SetShowHeroShard(hero.has_value());
    if (hero)
        slot.SetHeroShardData(_model.TierRewards().second.Amount, *hero);
    else
        slot.SetIcon(_itemCatalog.GetItem(_heroShardChestItemId).Icon);
    // Off only when premium is active and the reward is no longer Locked. With premium and an
    // Unlocked reward, the hero is then asked for through ClaimPremium, which also pays; with a
    // Locked one, the player may still change the choice here.
    _view.ShowPopupButton().SetInteractable(!_model.IsPremiumActive().Value() ||
                                            _model.PremiumState().Value() == BattlePassTierState::Locked);
}

// Takes one of three paths: an ordinary reward is claimed at once, a placeholder is claimed as the
// stored hero's shards, and a placeholder without a stored hero waits for the selection panel.
void BattlePassTierPresenter::ClaimPremium() {
    if (!_isHeroShardPlaceholder)
        return ShowGranted(_model.ClaimPremium());
    const int chosen = _battlePassModel.HeroShardRewardItemId().Value();
    if (chosen != NoHero)
        return ShowGranted(_model.ClaimPremiumHeroShards(chosen));
    OpenHeroChoice([this](int shardItemId) { ShowGranted(_model.ClaimPremiumHeroShards(shardItemId)); });
}

// Asks for a hero, stores the pick for the whole pass and then runs the callback, which may be
// null. The transient disposer holds all that belongs to one choice, so clearing it both drops the
// subscriptions and closes the panel.
void BattlePassTierPresenter::OpenHeroChoice(std::function<void(int shardItemId)> then) {
    _heroShardRewardSelectionPanelModel.SetHeroShardAmount(_model.TierRewards().second.Amount);
    // Ends an earlier choice first, so that one pick can't run two callbacks.
    _heroShardRewardSelectionDisposer.Clear();
    // However the panel is closed, listening stops there; a hero picked later for another tier
    // must not claim this one.
    ForPanel<HeroShardRewardSelectionPanelView>(_panelManagementService.OnClosed())
        .Subscribe([this] { _heroShardRewardSelectionDisposer.Clear(); })
        .AddTo(_heroShardRewardSelectionDisposer);
    _heroShardRewardSelectionPanelModel.HeroShardId()
        .Changes()
        .Subscribe([this, then = std::move(then)](int shardItemId) {
            // Stored before the callback runs, so that the claim and the other placeholder tiers
            // already see the chosen hero.
            _battlePassModel.SetHeroShardRewardItemId(shardItemId);
            if (then)
                then(shardItemId);
        })
        .AddTo(_heroShardRewardSelectionDisposer);
    // A season that ends meanwhile pays this tier with the others and builds its list anew, which ends this
    // presenter: a choice left open would then pay nothing.
    _heroShardRewardSelectionDisposer.OnDisposal(
        [this] { _panelManagementService.Close<HeroShardRewardSelectionPanelView>(); });
    // Opened last, when the listeners for the pick and the closing are in place.
    _panelManagementService.Open<HeroShardRewardSelectionPanelView>();
}

// Folds the two slots into one state for the row, where something to claim outranks something
// collected: free Collected with premium Unlocked gives Unlocked, and free Collected with premium
// Locked gives Collected.
void BattlePassTierPresenter::SetViewState() {
    const BattlePassTierState free = _model.FreeState().Value();
    const BattlePassTierState premium = _model.PremiumState().Value();
    const auto either = [&](BattlePassTierState state) { return free == state || premium == state; };
    const BattlePassTierState shown = either(BattlePassTierState::Unlocked)    ? BattlePassTierState::Unlocked
                                      : either(BattlePassTierState::Collected) ? BattlePassTierState::Collected
                                                                               : BattlePassTierState::Locked;
    const int current = _battlePassModel.CurrentTier().Value();
    const int tier = _model.Tier();
    // With current tier 8, tier 7 passes true for the first flag, unless it is the last tier, and
    // tier 8 for the second. The third is true for tier 1 alone.
    _view.SetState(shown, _model.TierProgress().Value(), current - 1 == tier && _battlePassModel.LastTier() != tier,
                   current == tier, tier == 1);
}

// A claim that grants nothing opens no panel.
void BattlePassTierPresenter::ShowGranted(const ItemList& granted) {
    if (!granted.empty())
        _rewardsReceivedTrigger.Show(granted);
}

// The handlers hold view and model by reference, so both must outlive the disposer. The payout,
// its amount and the two texts are set once here; only the slot's state and the row's look follow
// streams.
BattlePassLastTierPresenter::BattlePassLastTierPresenter(BattlePassLastTierView& view, IBattlePassLastTierModel& model,
                                                         IDisposer& disposer) {
    const ItemData& payout = _itemCatalog.GetItem(model.Payout().Id);
    view.Slot().SetIcon(payout.Icon);
    view.Slot().SetAmount(Formatter::Amount(static_cast<double>(model.Payout().Amount)));
    view.Slot().SetShowPointer(false);
    view.Slot().SetShowHeroShard(false);
    view.Slot()
        .ClaimButton()
        .OnButtonClicked()
        .Subscribe([this, &model] { _rewardsReceivedTrigger.Show(model.Claim()); })
        .AddTo(disposer);
    model.TierState().Subscribe([&view](BattlePassTierState state) { view.Slot().SetState(state); }).AddTo(disposer);
    // The row's look depends on both values, so a change of either sets it again from the two
    // current ones.
    CombineLatestNonAlloc(model.HasReached(), _battlePassModel.IsActive())
        .Subscribe(
            [this, &view, &model] { view.SetState(model.HasReached().Value(), _battlePassModel.IsActive().Value()); })
        .AddTo(disposer);
    // The texts name the payout by its currency, so this row expects a payout item that is a
    // currency.
    const std::string name = ToCurrencyName(payout.Item.CurrencyType);
    view.SetLeftText(Formatter::BonusReward(name));
    view.SetRightText(Formatter::BattlePassLastReward(
        Colorize(name, Colors::HighLightBattlePass),
        Colorize(Formatter::Currency(model.BattlePointsRequired(), CurrencyType::BattlePoints, true),
                 Colors::HighLightBattlePass)));
}

} // namespace brackwold
