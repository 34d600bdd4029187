/*
 * Fills the message panel for one ended adventure from its constructor, then leaves subscriptions
 * to keep it current. The message's JSON content names the hero and tells whether the pass was
 * active, its timestamp sets the deadline, and together with the offer model they decide whether
 * the purchase block appears. From there events drive the purchase: a tap stores the items and
 * starts it, and the service's failed or completed event ends it. The subscriptions and the
 * countdown belong to _disposer, and their callbacks use this object and the view, so both must
 * live until it is cleared.
 */
#include "game/online/inbox/panels/adventure_inbox_message_presenter.h"

#include "base/format/format_text.h"
#include "base/json/json.h"
#include "base/text/decoration.h"
#include "game/app/time/i_time_provider.h"
#include "game/localisation/script_localization.h"
#include "game/modes/adventure/adventure_mode_config.h"
#include "game/modes/adventure/i_adventure_ended_message_model.h"
#include "game/modes/adventure/i_adventure_model.h"
#include "game/online/inbox/panels/inbox_panels.h"
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "game/services/purchases/i_iap_service.h"
#include "game/shop/catalogue/i_iap_definition_data.h"
#include "game/shop/packages/i_iap_package_model.h"
#include "game/ui/format/colors.h"
#include "game/ui/format/time_formatter.h"

namespace brackwold {

AdventureEndContent AdventureInboxMessagePresenter::AdventureMessageContent(const IInboxMessageData& message) {
    const std::optional<std::string>& content = message.ContentText();
    // A message without content gives a default AdventureEndContent, so callers go on with its
    // default values and need no check of their own.
    return content ? FromJson<AdventureEndContent>(ParseJson(*content)) : AdventureEndContent{};
}

std::int64_t AdventureInboxMessagePresenter::GetSecondsLeftForOffer(std::int64_t messageTimeMilliseconds) const {
    // The deadline is the message time plus the configured hours: with 24 hours configured and a
    // message 23 hours old, 3600 seconds are left.
    const DateTimeOffset expiry = DateTimeOffset::FromUnixTimeMilliseconds(messageTimeMilliseconds) +
                                  TimeSpan::FromHours(_config.TimeInHoursLateIapExpires);
    // The cast drops the fraction, so half a second left counts as 0 and the constructor shows no
    // offer.
    return static_cast<std::int64_t>((expiry - _time.UtcNow()).TotalSeconds());
}

AdventureInboxMessagePresenter::AdventureInboxMessagePresenter(LocalMessage message, InboxMessagePanelView& view)
    : _message(std::move(message)), _view(view) {
    const AdventureEndContent content = AdventureMessageContent(*_message);
    const auto hero = static_cast<HeroId>(content.HeroId);
    // The id comes from message data and may match no hero. The null model then counts as a locked
    // hero with an empty name.
    const IHeroModel* heroModel = _heroes.Heroes().GetValueOrDefault(hero, nullptr);
    const bool unlocked = heroModel && heroModel->IsUnlocked().Value();
    const std::string heroName = heroModel ? heroModel->Data().Name() : std::string();
    _view.Sender->SetText(Translate("inbox_adventure_inbox_end_header"));
    _view.Header->SetText(Translate("inbox_adventure_inbox_end_content"));
    _view.Content->SetText(FormatText(Translate(unlocked ? "inbox_adventure_inbox_end_msg_hero_unlocked"
                                                         : "inbox_adventure_inbox_end_msg_hero_locked"),
                                      Colorize(heroName, Colors::HeroUniqueEffectHighlight)));
    _view.PurchaseTextTop->SetText(Translate("inbox_adventure_inbox_end_can_still_double"));
    ShowLoot();
    const std::int64_t secondsLeft = GetSecondsLeftForOffer(_message->Timestamp);
    // SetupOffer dereferences OfferModel() without a check and relies on this test for it.
    const bool showOffer = !content.AdventurePassActive && secondsLeft > 0 && _endedMessage.OfferModel();
    _view.SetCtaPurchaseVisible(showOffer);
    if (showOffer)
        SetupOffer(secondsLeft);
}

void AdventureInboxMessagePresenter::ShowLoot() {
    // The items are read from the message at each call, so the call after a purchase shows what
    // AdjustLocalInboxMessage left there.
    _rewards.Show(*_view.RewardsGroup, ItemsOf(*_message), false, {});
    _view.RewardsGroup->SetActive(true);
}

void AdventureInboxMessagePresenter::SetupOffer(std::int64_t secondsLeft) {
    IIapPackageModel& offer = *_endedMessage.OfferModel();
    offer.PriceString()
        .Subscribe([this](const std::string& price) { _view.BuyButton->SetText(price); })
        .AddTo(_disposer);
    // Held as a string of its own because both filters below capture it by value and outlive this
    // function.
    const std::string storeId = offer.Definition().StoreId();
    _view.BuyButton->OnButtonClicked()
        .Subscribe([this, &offer] {
            _view.BuyButton->SetLoadingVisible(true);
            // Stored before the purchase starts, so the rewards are in place whenever its result
            // arrives. A failure clears them again.
            _persistence.SetLatePassOfferRewards(_message->Items.value_or(std::vector<MsgItemDto>{}));
            offer.InitiatePurchase();
        })
        .AddTo(_disposer);
    // The service's events can concern other products, so the store id picks out this offer's.
    _iap.OnPurchaseFailed()
        .Filter([storeId](const PurchaseFailedDto& failed) { return failed.Product.Definition.StoreId == storeId; })
        .Subscribe([this] {
            _persistence.ClearLatePassRewards();
            _view.BuyButton->SetLoadingVisible(false);
        })
        .AddTo(_disposer);
    _iap.OnPurchaseCompleted()
        .Filter([storeId](const ProductWrapper& bought) { return bought.Product().Definition.StoreId == storeId; })
        .Subscribe([this] {
            _view.BuyButton->SetLoadingVisible(false);
            _view.SetCtaPurchaseVisible(false);
            // The adjustment comes before ShowLoot, which would otherwise draw the items as they
            // were before the purchase.
            _endedMessage.AdjustLocalInboxMessage(*_message);
            ShowLoot();
        })
        .AddTo(_disposer);
    ICountdownTimer& countdown = _timers.Create(TimeType::Real, _disposer);
    countdown.StartFromNow(static_cast<double>(secondsLeft));
    countdown.SecondsLeft()
        .Subscribe([this](double seconds) {
            _view.PurchaseTextBottom->SetText(
                Formatter::OfferExpiresInHoursMinutesOnly(seconds, Colors::HeroUniqueEffectHighlight));
        })
        .AddTo(_disposer);
}

} // namespace brackwold
