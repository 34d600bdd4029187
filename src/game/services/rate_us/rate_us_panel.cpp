#include "game/services/rate_us/rate_us_panel.h"

#include "game/app/platform/i_platform_provider.h"
#include "game/economy/i_scalable_rewards_calculator.h"
#include "game/economy/item_catalog.h"
#include "game/localisation/script_localization.h"
#include "game/online/remote_config/i_remote_config_service.h"
#include "game/online/remote_config/remote_config_keys.h"
#include "game/services/analytics/i_analytics_service.h"
#include "game/services/rate_us/i_rate_us_model.h"
#include "game/services/settings/shipped_pages.h"
#include "game/ui/format/item_formatter.h"
#include "game/ui/format/number_formatter.h"
#include "game/ui/panels/i_back_button_service.h"
#include "game/ui/panels/i_panel_management_service.h"

#include <fmt/format.h>

namespace brackwold {

void RateUsPanelView::SetLayoutWithStars(bool withStars) {
    RateUs->SetText(Translate(withStars ? "rate_us_how" : "rate_us_question"));
    Yes->SetText(Translate(withStars ? "rate_us_five" : "rate_us"));
    No->SetText(Translate(withStars ? "rate_us_one_four" : "no_thanks"));
    Stars->SetActive(withStars);
}

ItemList RateUsPanelPresenter::GetReward() const {
    const int multiplier = _remoteConfig.GetInt(RemoteConfigKeys::RateUsPanelMultiplier);
    const ItemDto& first = _config.Reward.at(0);
    // The operators' amount replaces the authored reward by one item of the first one's kind.
    const ItemList reward = first.Amount == multiplier ? _config.Reward : ItemList{{first.Id, multiplier, 0}};
    return _calculator.ReplaceDTOs(reward, ScalableMethod::GameRewards, true);
}

void RateUsPanelPresenter::InitializeView() {
    RateUsPanelView& view = View();
    view.RateUsButton->OnButtonClicked().Subscribe([this] { RateUs(); }).AddTo(Lifetime());
    view.CloseButton()->OnButtonClicked().Subscribe([this] { CloseWith(UiInteractionType::Close); }).AddTo(Lifetime());
    view.CloseExtraButton->OnButtonClicked()
        .Subscribe([this] { CloseWith(UiInteractionType::OneToFourStars); })
        .AddTo(Lifetime());
    // The panel's own close behaviour is off, as its X closes it here, so the back button finds it unwilling: back
    // closes it as the X does, while it is the top-most panel.
    _backButton.OnBackButtonPressed()
        .IfEqual(BackButtonActionType::Close)
        .Filter([this] { return IsTopMost(); })
        .Subscribe([this] { CloseWith(UiInteractionType::Close); })
        .AddTo(Lifetime());
}

bool RateUsPanelPresenter::IsTopMost() const {
    const auto& open = Panels().OpenPanels();
    return open.Count() > 0 && open.Entries().GetItem(open.Count() - 1).first == ViewType();
}

void RateUsPanelPresenter::OnBeforeOpen() {
    RateUsPanelView& view = View();
    view.SetCloseButtonVisible(_remoteConfig.GetBool(RemoteConfigKeys::ShowCloseButtonInRateUsPanel));
    const ItemList reward = GetReward();
    const ItemDto& first = reward.at(0);
    const ItemData* item = _catalog.TryGetItem(first.Id);
    view.Reward->SetText(
        fmt::format("{}{}", item ? Formatter::GetItemInlineIcon(*item) + " " : "", Formatter::Amount(first.Amount)));
    // The desktop build stands where the editor does: the remote value chooses, as on Android.
    view.SetLayoutWithStars(_platform.IsIos() || !_remoteConfig.GetBool(RemoteConfigKeys::RateUsPanelAndroidLayout));
    _model.HoldReward(reward);
}

void RateUsPanelPresenter::OnBeforeClose() {
    // A close that closes nothing does not come here: the reward is paid once for each opening.
    if (_model.PayHeldReward())
        _model.SetRateUsComplete(true);
}

void RateUsPanelPresenter::CloseWith(UiInteractionType interaction) {
    _analytics.TrackUiPopupInteraction(KPanelName, interaction);
    CloseAsync().Forget();
}

void RateUsPanelPresenter::RateUs() {
    _analytics.TrackUiPopupInteraction(KPanelName, UiInteractionType::FiveStars);
    // A build that no store sells shows its own page in place of the store's.
    Panels().Open<StorePagePanelView>();
    CloseAsync().Forget();
}

} // namespace brackwold
