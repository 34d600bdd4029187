#include "game/meta/rewards/chests/reward_panel_presenter.h"

#include "base/tasks/waits.h"
#include "game/app/audio/i_audio_service.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/localisation/script_localization.h"
#include "game/meta/gacha/i_gacha_reward_model.h"
#include "game/meta/gacha/i_runic_portal_model.h"
#include "game/meta/heroes/hero_shard_view.h"
#include "game/meta/rewards/chests/chest_items_presenter.h"
#include "game/meta/rewards/chests/chest_reward_panel_model.h"
#include "game/meta/rewards/chests/chest_view_abstract.h"
#include "game/meta/rewards/chests/reward_item_flip_service.h"
#include "game/meta/rewards/flying/item_reward_view.h"
#include "game/meta/tutorial/i_tutorial_model.h"
#include "game/shop/i_shop_panel_trigger.h"
#include "game/ui/controls/ad_reactive_button.h"
#include "game/ui/format/label_formatter.h"
#include "game/ui/messages/i_toaster_message_model.h"

namespace brackwold {

class RunicPortalView;

namespace {

constexpr float OpeningPitch = 0.8f;
/// Keeps a double tap from skipping the show that it has just started.
constexpr float SkipGuardSeconds = 0.1f;

} // namespace

void RewardPanelPresenter::Initialize() {
    _requests.OnDisplayChestRequest()
        .Subscribe([this](const ChestRewardDto& dto) {
            _rewardDtos.push_back(dto);
            ShowNext();
        })
        .AddTo(Lifetime());
    _requests.OnCloseChestRequest().Subscribe([this] { Close(); }).AddTo(Lifetime());
    // A chest that made way for another panel waits for the service to bring it back; once the service has dropped
    // that return, as closing every panel does, the next close lets the chests behind it go on.
    Panels().OnClosed().Subscribe([this] { ShowNext(); }).AddTo(Lifetime());
}

void RewardPanelPresenter::InitializeView() {
    (*_tutorial)[TutorialStepId::PromoteHero]
        .Active()
        .Subscribe([this](bool isActive) { View().CloseTutorialHint->SetActive(isActive); })
        .AddTo(Lifetime());
}

Task<> RewardPanelPresenter::OpenAsync() {
    // Whoever opens the panel, the service bringing it back included, it opens on a chest or not at all.
    return _shown ? PanelPresenter::OpenAsync() : CompletedTask();
}

void RewardPanelPresenter::OnBeforeOpen() {
    View().SetupChestView(*_shown);
    Present(_presentation.Token()).Forget();
}

Task<> RewardPanelPresenter::CloseAsync() {
    if (!_shown || std::exchange(_isClosing, true))
        co_return;
    // Closed to make way for another panel, which gives this one back when it closes.
    const bool makesWay = IsOpen() && Panels().NextOpenAndReturnPanel() != nullptr;
    _presentation.Clear();
    co_await PanelPresenter::CloseAsync();
    _isClosing = false;
    if (makesWay)
        co_return;
    EndShow();
    ShowNext();
}

void RewardPanelPresenter::ShowNext() {
    if (_isClosing || IsOpen() || IsAnimating())
        return;
    if (_shown) {
        if (Panels().WillReturnTo(ViewType()))
            return;
        // The panels were closed for good while it waited, as the way to another screen closes them all.
        EndShow();
    }
    if (_rewardDtos.empty())
        return;
    _shown = std::move(_rewardDtos.front());
    _rewardDtos.pop_front();
    Open();
}

void RewardPanelPresenter::EndShow() {
    if (_shown->ChestRewardType != ChestRewardType::PowerUps)
        _currencies.UpdateAllDelayed();
    _shown.reset();
}

Task<> RewardPanelPresenter::Present(CancellationToken token) {
    if (!_shown->OpenEmpty()) {
        co_await OpenChest(token);
        co_await TurnCards(co_await AnimateRewards(token), token);
    }
    OfferWaysOut();
}

/// Ends at the moment when the rewards are to come out.
Task<> RewardPanelPresenter::OpenChest(CancellationToken token) {
    ChestViewAbstract& chest = View().SelectedChestView();
    chest.SetupTapToOpenState();
    View().SetBottomText(ScriptLocalization::tap_to_open());
    _audio.PlaySfx(SfxClipType::ChestAppear);
    co_await FirstValue(OnTap(), token);

    View().SetBottomText({});
    const bool isPowerUpChest = _shown->ChestVisualType == ChestVisualType::PowerUpChestReward;
    _audio.PlaySfx(isPowerUpChest ? SfxClipType::PowerUpChestOpenMusic : SfxClipType::OpenChest, 0, OpeningPitch);
    const CancellationTokenSource skip;
    const Task<Unit> opened = FirstValue(chest.OnChestOpened(), token);
    chest.AnimateChestOpen(true, skip.Token(), _shown->AnimationChestDto);
    co_await AwaitUnscaledSeconds(SkipGuardSeconds, token);
    const SerialDisposable skipping(OnTap().Subscribe([skip] { skip.Cancel(); }));
    co_await opened;
}

Task<std::vector<ItemRewardView*>> RewardPanelPresenter::AnimateRewards(CancellationToken token) {
    ChestViewAbstract& chest = View().SelectedChestView();
    TransientDisposer animation(_presentation);
    OnTap().Subscribe([&animation] { animation.Clear(); }).AddTo(animation);
    const std::vector<ItemRewardView*> views = _items.AnimateChestRewards(
        *_shown, chest.MouthPosition(), View().GetPositionsFor(_shown->Count()), _presentation, animation);
    co_await AwaitUntil([last = views.back()] { return !IsTweening(*last); }, token);
    chest.AnimateAfterRewardAppeared();
    co_return views;
}

Task<> RewardPanelPresenter::TurnCards(std::vector<ItemRewardView*> views, CancellationToken token) {
    const IGachaRewardModel* gacha = _shown->GachaReward;
    if (!gacha || !gacha->EnableItemRewardViewFlipBehaviour() || !_flips.TrySetupFlipService(views, _presentation)) {
        for (ItemRewardView* view : views)
            view->Card().SetFlipState(FlipStateType::FlippedCompletely);
        co_return;
    }
    ReactiveButton& flipAll = *View().FlipAllButton;
    flipAll.SetVisible(true);
    flipAll.OnButtonClicked()
        .Subscribe([this] {
            View().FlipAllButton->SetVisible(false);
            _flips.FlipAll();
        })
        .AddTo(_presentation);
    co_await FirstValue(_flips.OnItemFinishedFlip().Filter([this] { return _flips.IsAllItemsFlipped(); }), token);
    flipAll.SetVisible(false);
    // The default close comes first among the button's listeners and ends the presentation, so this has to outlast it.
    View()
        .CloseButton()
        ->OnButtonClicked()
        .Subscribe([this] { Panels().Close<RunicPortalView>(); })
        .AddTo(OpenDisposer());
}

void RewardPanelPresenter::OfferWaysOut() {
    const bool hasAd = static_cast<bool>(_shown->RewardsDoubledWithAdCallback);
    const bool needsCloseButton = hasAd || View().SelectedChestView().ShowCloseButton();
    View().SetCloseButtonVisible(needsCloseButton || _shown->GachaReward);
    if (!needsCloseButton)
        OnTap().Subscribe([this] { Close(); }).AddTo(_presentation);

    if (hasAd)
        OfferAd();
    else if (_shown->GachaReward)
        OfferMoreChests();
    else if (!needsCloseButton)
        View().SetBottomText(ScriptLocalization::tap_to_continue());
}

void RewardPanelPresenter::OfferAd() {
    const int multiplier = _shown->AdRewardMultiplier;
    AdReactiveButton& button = *View().DoubleRewardsAdBtn;
    button.SetVisible(true);
    button.SetText(multiplier == 0 || multiplier == 2 ? ScriptLocalization::double_rewards()
                                                      : Formatter::MultiplyRewardsByX(multiplier));
    const auto rewardOnce = [this] {
        View().DoubleRewardsAdBtn->SetVisible(false);
        if (const auto reward = _shown ? std::exchange(_shown->RewardsDoubledWithAdCallback, nullptr) : nullptr)
            reward();
    };
    _adButtons.Create(button, _shown->AdPlacement, rewardOnce, _presentation);
}

void RewardPanelPresenter::OfferMoreChests() {
    View().OpenMoreButtons->SetActive(true);
    View().SetOpenMoreTexts(_shown->GachaReward->GenerateOpenMoreButtonDto(!_shown->OpenEmpty()));
    View().OpenOneButton->OnButtonClicked().Subscribe([this] { BuyMore(false).Forget(); }).AddTo(_presentation);
    View().OpenMultipleButton->OnButtonClicked().Subscribe([this] { BuyMore(true).Forget(); }).AddTo(_presentation);
}

Task<> RewardPanelPresenter::BuyMore(bool multiple) {
    IGachaRewardModel& gacha = *_shown->GachaReward;
    ItemDto payment;
    if (gacha.BuyMore(payment, multiple, !_shown->OpenEmpty())) {
        Close();
    } else if (_shown->ChestVisualType == ChestVisualType::RunicPortal) {
        // Once this panel has closed, the portal is the top-most again: the shop takes its place, and then gives it
        // back at the discount.
        co_await CloseAsync();
        _shop->ShowAndReturn(ShopCategoryType::Gems);
        _portal->OpenWithDiscountNextTime();
    } else {
        _toaster.Show(gacha.CostCurrency() == CurrencyType::Gems ? ScriptLocalization::not_enough_gems()
                                                                 : ScriptLocalization::not_enough_currency());
    }
}

Observable<Unit> RewardPanelPresenter::OnTap() {
    return View().TapToContinueButton->OnButtonClicked();
}

} // namespace brackwold
