/*
 * Connects a wheel's model to its view for the length of a batch of spins.
 * GenerateRewardsAndSpinTargets draws and counts the spins, and PerformAndPresent later takes the
 * drawn targets and the granted items, turns the wheel, shows the winnings and refreshes the
 * milestones and buttons. The cancellation source is the state shared between a run and
 * FastForward: each run replaces it, and cancelling it cuts the turns short. The spin buttons go
 * off in PrepareSpin and come back in UpdateButtonInteractable, so a run has to end there.
 */
#include "game/shop/wheels/common/lucky_wheel_spin_run.h"

#include "base/format/format_text.h"
#include "base/text/decoration.h"
#include "base/tween/tween.h"
#include "engine/canvas/image.h"
#include "game/app/audio/i_audio_service.h"
#include "game/app/audio/sfx_clip_type.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "game/economy/transaction_data.h"
#include "game/localisation/script_localization.h"
#include "game/localisation/script_terms.h"
#include "game/meta/heroes/hero_panel_triggers.h"
#include "game/meta/rewards/i_chest_reward_trigger.h"
#include "game/meta/rewards/i_particles_service.h"
#include "game/meta/rewards/reward_panel_triggers.h"
#include "game/modes/lucky_wheel/i_lucky_wheel_model.h"
#include "game/run/player/heroes/hero_config.h"
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "game/shop/i_shop_model.h"
#include "game/shop/offers/i_offer_details_popup_panel_presenter.h"
#include "game/shop/packages/i_generic_offer_model.h"
#include "game/shop/panel/tiles/generic_reward_builder.h"
#include "game/shop/wheels/common/lucky_wheel_records.h"
#include "game/shop/wheels/common/lucky_wheel_rules.h"
#include "game/shop/wheels/common/lucky_wheel_view.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/format/formatter.h"

#include <algorithm>

namespace brackwold {

// View, model and lifetime are kept as references and must outlive this object.
LuckyWheelSpinRun::LuckyWheelSpinRun(LuckyWheelView& view, ILuckyWheelModel& model, IDisposer& lifetime)
    : _view(view), _model(model), _lifetime(lifetime) {}

void LuckyWheelSpinRun::UpdateRewardVisuals() {
    const LuckyWheelBaseSettings* settings = _model.BaseSettings();
    const ItemList rewards = _model.Rewards();
    const auto& items = _view.RewardItems();
    // Stops at the shorter of rewards and views. The same index reads the sector colour from the
    // settings, so the model's rewards must line up with the settings' sectors, and the settings
    // must exist whenever there are rewards.
    for (std::size_t index = 0; index < rewards.size() && index < items.size(); ++index) {
        const ItemDto& reward = rewards[index];
        const ItemData& data = _catalog.GetItem(reward.Id);
        items[index]->SetupShared(_rewardBuilder.GetIconAndDescription(reward, Color::Black()).Text,
                                  settings->Rewards[index].Color);
        // A hero shows its portrait without an amount; anything else shows its icon with a
        // shortened amount.
        if (data.Item.ItemType == ItemType::Heroes)
            items[index]->SetupAsHero(_heroConfig.HeroesById.GetValue(data.Item.HeroId).HeroPortrait);
        else
            items[index]->SetupAsItem(data.Icon, Formatter::Minified(static_cast<double>(reward.Amount)));
    }
}

void LuckyWheelSpinRun::UpdateSpinBonuses() {
    const auto bonuses = _model.SpinBonuses();
    const auto& views = _view.SpinBonusEntries();
    std::vector<int> required;
    for (std::size_t index = 0; index < bonuses.size() && index < views.size(); ++index) {
        const auto& [payout, spins] = bonuses[index];
        LuckyWheelSpinBonusView& view = *views[index];
        view.SetRewardIcon(_catalog.GetItem(payout.Id).Icon);
        const std::string description =
            Colorize(_rewardBuilder.GetIconAndDescription(payout, Color::Black()).Text, Colors::Epic);
        view.SetTooltipText(FormatText(TranslateCounted(ScriptTerms::x_at_y_spins, spins), description, spins));
        view.SetAmount(Formatter::XAmount(payout.Amount));
        // Milestones are collected from the front, so the count marks a prefix: with 2 collected,
        // indexes 0 and 1 get the checkmark and index 2 still shows its required spins.
        const bool collected = _model.CollectedSpinBonus() >= static_cast<int>(index) + 1;
        view.SetRequiredSpins(collected ? InlineSprites::Checkmark : Formatter::Amount(spins));
        view.SetCollected(collected);
        // Milestones without a view are left out of the bar too, so its equal shares match the
        // entries on screen.
        required.push_back(spins);
    }
    // Hides the views left over when the event has fewer milestones than the screen has places.
    for (std::size_t index = bonuses.size(); index < views.size(); ++index)
        views[index]->GetNode().SetActive(false);
    _view.SetCurrentProgress(SpinBonusProgress(required, _model.TotalSpinsForEvent()));
    _view.SetCurrentSpins(Formatter::Amount(_model.TotalSpinsForEvent()));
}

// The counterpart of PrepareSpin. The model is asked about each view's index, including those past
// the last milestone, so it has to accept them.
void LuckyWheelSpinRun::UpdateButtonInteractable() {
    _view.SpinOnceButton().SetInteractable(true);
    _view.SpinMultipleButton().SetInteractable(true);
    const auto& views = _view.SpinBonusEntries();
    for (std::size_t index = 0; index < views.size(); ++index)
        views[index]->SetCanClaim(_model.CanClaimSpinBonus(static_cast<int>(index)));
    _view.SetAllowFastForwardAnimation(false);
}

// Cancelling comes first, so that a run still turning ends instead of going on beside the new one.
// The source must then be a fresh one: a cancelled source stays cancelled, and PerformSpin would
// skip all its turns.
void LuckyWheelSpinRun::PrepareSpin() {
    if (_spinCancellation)
        _spinCancellation->Cancel();
    _spinCancellation.emplace();
    _view.SpinOnceButton().SetInteractable(false);
    _view.SpinMultipleButton().SetInteractable(false);
    _view.SetAllowFastForwardAnimation(true);
}

// Does nothing before the first run, when there is no source yet.
void LuckyWheelSpinRun::FastForward() {
    if (_spinCancellation)
        _spinCancellation->Cancel();
}

Task<> LuckyWheelSpinRun::PerformSpin(std::vector<int> spinTargets) {
    PrepareSpin();
    // The run holds its own token, because a later PrepareSpin replaces the source while this
    // coroutine is suspended; reading the member again would follow the wrong run.
    const CancellationToken token = _spinCancellation->Token();
    _audio.PlaySfx(SfxClipType::LuckyWheelSpin);
    // A single spin plays at full length; two or more targets use the short turn.
    const bool fast = spinTargets.size() > 1;
    for (const int target : spinTargets) {
        // After a fast-forward the remaining targets are passed over without a turn. Their rewards
        // are not lost, since the granted list is presented separately.
        if (token.IsCancellationRequested())
            continue;
        const Tween turn = _view.SpinOnce(_view.GetTargetRotation(target), target, fast);
        // A fast-forward ends the turn at its end angle and skips the steps that have not run.
        const Disposable skip = token.Register([turn] { turn.Complete(false); });
        co_await turn.Wait();
    }
    // The ticks are timed for one whole turn: a batch or a fast-forward stops the wheel sooner.
    _audio.StopSfx(SfxClipType::LuckyWheelSpin);
    // Needed after a skipped turn above all: the steps that switch the highlight off may not have
    // run, and SpinOnce left the tooltips disabled.
    _view.ResetVisuals();
}

// Presentation only; nothing is granted here. For a single payout the first item's type picks the
// display: currency and hero displays use just that item, while the rewards panel gets the whole
// list.
void LuckyWheelSpinRun::DisplayReward(bool multiple, ItemList payout) {
    if (payout.empty())
        return;
    if (!multiple) {
        const ItemData& first = _catalog.GetItem(payout.front().Id);
        if (first.Item.ItemType == ItemType::Currencies)
            _particles
                .AnimateCurrencyGained(payout.front().Amount, first.Item.CurrencyType,
                                       ParticleAnimationCallbackType::WaitForSpawn, _lifetime)
                .Forget();
        else if (first.Item.ItemType == ItemType::Heroes)
            _heroUpgrade.Show(_heroes.GetHero(first.Item.HeroId), HeroCelebration::Unlock);
        else
            _rewardsReceived.Show(payout);
        return;
    }
    _chestRewards.DisplayReceivedItems(payout);
    const bool anyHero = std::ranges::any_of(
        payout, [this](const ItemDto& item) { return _catalog.GetItem(item.Id).Item.ItemType == ItemType::Heroes; });
    if (!anyHero)
        return;
    // Celebrations wait their turn, so the hero's comes after the chest.
    _heroUpgrade.ShowHeroUnlocked(payout);
}

// The two lists run in parallel: reward i is what target i pays. Nothing is paid here, and an
// amount of 0 gives two empty lists.
std::pair<ItemList, std::vector<int>>
LuckyWheelSpinRun::GenerateRewardsAndSpinTargets(int amount, const std::function<void()>& onSpin) {
    std::pair<ItemList, std::vector<int>> drawn;
    for (int spin = 0; spin < amount; ++spin) {
        const int index = _model.GetNextSpin();
        // The drawn index is used unchecked, so the model must return one that lies within its
        // rewards.
        drawn.first.push_back(_model.Rewards()[index]);
        drawn.second.push_back(index);
        _model.IncreaseTotalSpinCountForEvent();
        // The callback may be left empty; calling an empty std::function would throw.
        if (onSpin)
            onSpin();
    }
    return drawn;
}

// The spins were counted when they were drawn, so the milestones are refreshed after the turns,
// when the wheel has shown the result. The buttons come last, which keeps a new spin locked out
// until then.
Task<> LuckyWheelSpinRun::PerformAndPresent(std::vector<int> spinTargets, bool multiple, ItemList granted) {
    co_await PerformSpin(std::move(spinTargets));
    DisplayReward(multiple, std::move(granted));
    UpdateSpinBonuses();
    UpdateButtonInteractable();
}

void LuckyWheelSpinRun::PayoutSpinBonus(const std::function<TransactionData(ItemList)>& transaction) {
    const auto bonuses = _model.SpinBonuses();
    const int next = _model.CollectedSpinBonus();
    // The count of collected bonuses doubles as the next index. With 3 milestones and 3 collected
    // it is 3, past the end, so the bounds test has to come before any indexing.
    if (next >= static_cast<int>(bonuses.size()) || !_model.CanClaimSpinBonus(next))
        return;
    // The counter is the bonus's consequence: the transaction's listeners see the milestone collected.
    DisplayReward(false, _transactions.Process(transaction({bonuses[next].first}).With([this] {
        _model.IncreaseReceivedSpinBonuses();
    })));
    // The counter has gone up by now, so this draws the new checkmark, and the buttons below may
    // offer the next milestone.
    UpdateSpinBonuses();
    UpdateButtonInteractable();
}

void LuckyWheelSpinRun::SetupOfferBubble(IapType type, const SpriteRef& icon, IDisposer& disposer) {
    ReactiveButton& bubble = _view.OfferBubble();
    // Hidden before the empty check, so a wheel without offers of this kind shows no bubble.
    bubble.GetNode().SetActive(false);
    const IShopModel::Offers& offers = _shop.GenericOffersOfType(type);
    if (offers.empty())
        return;
    _view.OfferBubbleIcon().SetSprite(icon);
    // Holds the offer list by reference and is copied into subscriptions that run after this call,
    // so the list must live until the disposer drops them.
    const auto firstAvailable = [&offers]() -> IGenericOfferModel* {
        for (IGenericOfferModel* offer : offers)
            if (offer->AvailableForPurchase().Value())
                return offer;
        return nullptr;
    };
    // A change in one offer looks through the whole list again: if the first of two is sold, the
    // bubble stays on for the second.
    for (IGenericOfferModel* offer : offers)
        offer->AvailableForPurchase()
            .Subscribe([&bubble, firstAvailable] { bubble.GetNode().SetActive(firstAvailable() != nullptr); })
            .AddTo(disposer);
    bubble.OnButtonClicked()
        .Subscribe([this, firstAvailable] {
            // Looked up again at the click, since availability may have changed since the bubble
            // was shown; with none left, nothing opens.
            if (IGenericOfferModel* offer = firstAvailable())
                _offerDetails.OpenForOffer(*offer, OfferPopupOpenBehaviour::Default);
        })
        .AddTo(disposer);
}

} // namespace brackwold
