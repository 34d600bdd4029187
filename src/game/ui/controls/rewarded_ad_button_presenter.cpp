/*
 * Joins three inputs, the ad state, the no-ads flag and the presenter's own switch, into one
 * refresh of the button. Clicks on a live button lead to the reward, and clicks on a disabled one
 * lead to a toast with the reason. The subscriptions capture this and end with the disposer, so
 * the presenter must live at least as long as that.
 */
#include "game/ui/controls/rewarded_ad_button_presenter.h"

#include "base/reactive/combine.h"
#include "game/localisation/script_localization.h"
#include "game/persistence/i_savegame_service.h"
#include "game/services/ads/i_ad_service.h"
#include "game/services/ads/i_no_ads_model.h"
#include "game/ui/messages/i_toaster_message_model.h"

namespace brackwold {

RewardedAdButtonPresenter::RewardedAdButtonPresenter(AdReactiveButton& button, AdPlacement placement,
                                                     std::function<void()> ifSucceedAction, IDisposer& disposer)
    : _button(button), _placement(placement), _ifSucceedAction(std::move(ifSucceedAction)) {
    CombineLatestNonAlloc(_adService.RewardedAdState(), _noAdsModel.NoAdsActive(), _isEnabled)
        .Subscribe([this] { UpdateButtonState(); })
        .AddTo(disposer);
    _button.OnButtonClicked().Subscribe([this] { PlayAd().Forget(); }).AddTo(disposer);
    _button.OnButtonClickedNonInteractable().Subscribe([this] { ExplainRefusal(); }).AddTo(disposer);
}

void RewardedAdButtonPresenter::UpdateButtonState() {
    const bool noAds = _noAdsModel.NoAdsActive().Value();
    _button.SetNoAdsEnabled(noAds);
    _button.SetAdState(noAds ? VideoAdState::Available : _adService.RewardedAdState().Value());
    // Applied last so that the switch overrides the ad state. While it is on, interactability is
    // left to the calls above.
    if (!_isEnabled.Value())
        _button.SetInteractable(false);
}

void RewardedAdButtonPresenter::ExplainRefusal() {
    const VideoAdState state = _adService.RewardedAdState().Value();
    if (state == VideoAdState::Loading)
        _toaster.Show(ScriptLocalization::ad_button_loading());
    else
        ShowForVideoState(_toaster, state);
}

Task<> RewardedAdButtonPresenter::PlayAd() {
    // With no ads active, the && stops before the co_await, so no ad is requested and the reward
    // follows directly. Any result but Success ends here, without reward or save.
    if (!_noAdsModel.NoAdsActive().Value() && co_await _adService.PlayRewardedAd(_placement) != AdResult::Success)
        co_return;
    // The reward comes before the save, so that what it changes is there to be saved.
    _ifSucceedAction();
    _savegameService.Save();
}

} // namespace brackwold
