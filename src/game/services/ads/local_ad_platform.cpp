/*
 * Plays an ad as a panel and reports it through platform events. Load marks a type as loaded; Show
 * uses up that mark, fills _showing and opens the card; CountDown adds up the time watched and
 * closes the card at the end. A close by the player and one by the countdown both lead to Finish,
 * which reports the outcome.
 */
#include "game/services/ads/local_ad_platform.h"

#include "base/format/format_text.h"
#include "base/math/scalar.h"
#include "game/app/time/i_time_provider.h"
#include "game/localisation/script_localization.h"

namespace brackwold {
namespace {

constexpr const char* NetworkName = "Local";

} // namespace

void LocalAdPlatform::Initialize() {
    ForPanel<AdCardView>(Panels().OnClosed()).Subscribe([this] { Finish(); }).AddTo(Lifetime());
}

void LocalAdPlatform::Load(AdType type, const std::string& unitId) {
    _loadedUnits.SetValue(type, unitId);
    _events.OnNext({type, AdCallback::Loaded, {}, {}});
}

void LocalAdPlatform::Show(AdType type, const std::string& placement) {
    const AdInfo info{NetworkName, _loadedUnits.GetValue(type), {}, placement, std::string(EnumName(type))};
    _loadedUnits.Remove(type);
    // Set before Open, since OnBeforeOpen reads the type from it.
    _showing = Showing{type, info};
    Open();
    _events.OnNext({type, AdCallback::Displayed, info, {}});
}

void LocalAdPlatform::OnBeforeOpen() {
    // Goes round the cards: with three of them, the showings use 0, 1, 2 and then 0 again.
    const LocalAdsConfig::Card& card = _config.Cards.at(_cardsShown++ % _config.Cards.size());
    View().Picture->SetSprite(card.Picture);
    View().Headline->SetText(Translate(card.Headline));
    View().Body->SetText(Translate(card.Body));
    View().Warning->SetActive(_showing->Type == AdType::RewardedAd);
    _time.OnUpdate().Subscribe([this] { CountDown(); }).AddTo(OpenDisposer());
}

void LocalAdPlatform::CountDown() {
    if (!_showing)
        return;
    if (!IsAnimating())
        _showing->SecondsWatched += _time.UnscaledDeltaTime();
    // With WatchSeconds 5 and 2.4 watched, 2.6 are left: the bar stands at 0.48 and the text says
    // 3. The clamp makes the comparison with 0 below exact.
    const float secondsLeft = std::max(_config.WatchSeconds - _showing->SecondsWatched, 0.0f);
    const char* term = _showing->Type == AdType::RewardedAd ? "ad_card_reward_in" : "ad_card_closes_in";
    View().Progress->SetValue(1 - secondsLeft / _config.WatchSeconds);
    View().Countdown->SetText(FormatText(Translate(term), CeilToInt(secondsLeft)));
    if (secondsLeft == 0)
        Close();
}

void LocalAdPlatform::Finish() {
    // Emptied first, so that handlers of the events below no longer find a showing through
    // IsReady, and a second close reports nothing.
    const std::optional<Showing> shown = std::exchange(_showing, std::nullopt);
    if (!shown)
        return;
    if (shown->Type == AdType::RewardedAd && shown->SecondsWatched >= _config.WatchSeconds)
        _events.OnNext({shown->Type, AdCallback::RewardReceived, shown->Info, {}});
    _events.OnNext({shown->Type, AdCallback::Hidden, shown->Info, {}});
}

} // namespace brackwold
