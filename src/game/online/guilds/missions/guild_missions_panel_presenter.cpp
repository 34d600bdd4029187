/*
 * Runs the guild missions panel from opening to closing: after a mission run it waits for the
 * mission model, sets one marker on the track for each tier of the guild's league, and keeps the
 * track in step with the guild's score. OpenAsync follows the mission's id into SetupEvent, which
 * in turn follows the score into ShowValue, by way of ShowProgress when there is a rise to play.
 * Two disposers divide the subscriptions: one is cleared when the panel closes, the other when the
 * next mission is set up.
 */
#include "game/online/guilds/missions/guild_missions_panel_presenter.h"

#include "base/reactive/combine.h"
#include "base/tasks/waits.h"
#include "base/tween/tween.h"
#include "engine/scene/i_view_pool.h"
#include "game/app/links/i_deep_link_service.h"
#include "game/meta/chapters/area_config.h"
#include "game/meta/progress/feature_unlock_config.h"
#include "game/meta/rewards/i_particles_service.h"
#include "game/meta/rewards/i_reward_targets_service.h"
#include "game/online/event_hub/i_event_hub_notification_model.h"
#include "game/online/guilds/i_guild_model.h"
#include "game/online/guilds/i_guild_persistence.h"
#include "game/online/guilds/missions/i_guild_mission_model.h"
#include "game/online/guilds/missions/i_guild_mission_shared_presenter.h"
#include "game/online/guilds/missions/i_guild_missions_panel_model.h"
#include "game/run/level/i_level_state_model.h"
#include "game/run/modifiers/modifier_formatter.h"
#include "game/shop/catalogue/i_iap_definition_data.h"
#include "game/shop/i_shop_model.h"
#include "game/shop/offers/bubbles/i_guild_event_offer_bubble_presenter_factory.h"
#include "game/shop/packages/i_iap_package_model.h"
#include "game/ui/format/label_formatter.h"
#include "game/ui/format/number_formatter.h"
#include "game/ui/messages/i_generic_message_service.h"

#include <algorithm>

namespace brackwold {

class GuildShopPanelView;

namespace {

constexpr float RiseSeconds = 1;
constexpr float LockedToastSeconds = 3;

// The empty check has to come first, because an empty link has no first part to compare with the
// mode.
bool IsMissionLink(const DeepLink& link) {
    return !link.empty() && link.front() == GuildMissionsPanelPresenter::GuildMissionMode;
}

// A player without a guild counts as league 1, and a stored league below 1 is raised to it: 0
// gives 1, while 4 stays 4.
int LeagueOf(const IGuildModel& guild) {
    const CurrentGuildValue& current = guild.CurrentGuild().Value();
    return current.GuildInfo ? std::max(1, current.GuildInfo->GuildLeague) : 1;
}

} // namespace

// Each gap between two tiers takes an equal share of the bar, however many points it spans. With
// tiers at 0, 100 and 300 points, a score of 200 has reached index 1 and is halfway to the next,
// so the fill is (1 + 0.5) / 2 = 0.75. Neighbouring tiers need different thresholds, since their
// difference is a divisor.
float GuildMissionsPanelPresenter::Fill(const GuildMissionLeagueSettings& settings, int points) {
    const int reached = settings.TierIndexForPoints(points);
    const int count = static_cast<int>(settings.RewardsTier.size());
    // On the last tier there is no next one to measure against. This also covers a track of a
    // single tier, where count - 1 would divide by zero.
    if (reached + 1 >= count)
        return 1;
    const int from = settings.RewardsTier[static_cast<std::size_t>(reached)].RequiredPoints;
    const int to = settings.RewardsTier[static_cast<std::size_t>(reached) + 1].RequiredPoints;
    return (static_cast<float>(reached) + static_cast<float>(points - from) / static_cast<float>(to - from)) /
           static_cast<float>(count - 1);
}

void GuildMissionsPanelPresenter::Initialize() {
    if (_levelState.GameMode() == GameMode::GuildMission) {
        // Set before Open, because OpenAsync reads the flag to decide whether to wait for the
        // mission model.
        _isLoading = true;
        Open();
    }
    _panelModel.OnOpenEventPanel()
        .Subscribe([this] { Panels().OpenAndReturn<GuildMissionsPanelView>(); })
        .AddTo(Lifetime());
    const auto openFromLink = [this] {
        // The links are cleared before the conditions are checked, so a link that comes while the
        // player has no guild, guilds are locked or no mission runs is used up and does not open
        // the panel later.
        _deepLinks.ClearDeepLinks();
        if (_guild.State().Value() == GuildMembershipState::Joined && _guild.IsUnlocked().Value() &&
            _mission.IsActive().Value())
            Open();
    };
    _deepLinks.DeeplinkUrls()
        .ObserveAdd()
        .Filter([](const auto& added) { return IsMissionLink(added.Value); })
        .Subscribe(openFromLink)
        .AddTo(Lifetime());
    // The subscription above reports additions only, so a link that was already waiting is looked
    // for here.
    if (std::ranges::any_of(_deepLinks.DeeplinkUrls(), IsMissionLink))
        openFromLink();
}

void GuildMissionsPanelPresenter::InitializeView() {
    GuildMissionsPanelView& view = View();
    _rewardTargets.SetTarget(RewardTargetType::GuildToken, view.BaseView().Resources->GetNode());
    OverrideTargets();
    view.BaseView()
        .LeftButton->OnButtonClicked()
        .Subscribe([this] { Panels().OpenAndReturn<GuildShopPanelView>(); })
        .AddTo(Lifetime());
    _shared.Setup(view.BaseView().GetNode(), true);
    ShowGuildEventOffer();
    view.SetNotificationActive(false);
    // Without a badge for this mode the pointer is null, and the notification stays off as set
    // just before.
    if (IFeatureNotificationModel* badge = _badges.FeaturesNotification().GetValueOrDefault(GameMode::GuildMission))
        badge->ShowNotification()
            .Subscribe([this](bool shown) { View().SetNotificationActive(shown); })
            .AddTo(Lifetime());
}

// The first guild event offer of the catalogue serves all the layouts, so the button works in
// whichever one the screen's shape brings up.
void GuildMissionsPanelPresenter::ShowGuildEventOffer() {
    const auto& offers = _shop.AllIaps();
    const auto offer = std::ranges::find_if(offers, [](const IIapPackageModel* model) {
        return model->Definition().IapType() == IapType::GuildEventOffer;
    });
    for (GuildMissionDetailsView* details : View().DetailsViews()) {
        // A catalogue without one leaves no button that leads nowhere.
        if (offer == offers.end())
            details->OfferButton().SetVisible(false);
        else
            _offerBubbles.Create(**offer, details->OfferButton(), Lifetime());
    }
}

// Sends the listed rewards to the close button's node. CloseAsync cancels these overrides, so
// OpenAsync has to set them again at each opening, beyond the first call from InitializeView.
void GuildMissionsPanelPresenter::OverrideTargets() {
    _rewardTargets.OverrideTargets({RewardTargetType::Coins, RewardTargetType::ChestKeySilver,
                                    RewardTargetType::ChestKeyGolden, RewardTargetType::Scrolls},
                                   View().CloseButton()->GetNode());
}

Task<> GuildMissionsPanelPresenter::OpenAsync() {
    // A locked feature ends here with a toast, before any override or subscription is made that
    // CloseAsync would have to undo.
    if (!_guild.IsUnlocked().Value()) {
        _messages.ShowToaster(Formatter::ReachChapter(_unlocks.GuildUnlockChapter), LockedToastSeconds);
        co_return;
    }
    GuildMissionsPanelView& view = View();
    OverrideTargets();
    _rewardTargets.OverrideTarget(RewardTargetType::GuildPoints, view.ProgressHandleTextTransform().GetNode());
    // The base opening is begun before the wait below and awaited only after the mission is
    // followed, so the panel can show its loading state meanwhile.
    Task<> opening = PanelPresenter::OpenAsync();
    view.BaseView().SetIsLoading(false);
    if (_isLoading) {
        view.BaseView().SetIsLoading(true);
        co_await FirstValue(_mission.Initialized().Filter([](bool ready) { return ready; }), Lifetime().Token());
        view.BaseView().SetIsLoading(false);
        _isLoading = false;
    }
    _mission.Id().Subscribe([this](const std::string& id) { SetupEvent(id); }).AddTo(_openDisposer);
    co_await opening;
    // Follows only once the opening has finished, so the redirect does not close a panel that is
    // still opening. First lets it happen once for each opening, as soon as a mission is active
    // whose welcome has not been shown.
    CombineLatest([](bool active, bool shown) { return active && !shown; }, _mission.IsActive(),
                  _persistence.WelcomeMessageShown())
        .Filter([](bool redirect) { return redirect; })
        .First()
        .Subscribe([this] { RedirectToWelcome().Forget(); })
        .AddTo(_openDisposer);
}

// The close must finish before TryOpen, because the panel model may answer by asking for this same
// panel again.
Task<> GuildMissionsPanelPresenter::RedirectToWelcome() {
    co_await CloseAsync();
    _panelModel.TryOpen();
}

// Ends what belongs to one opening: the id and welcome subscriptions and the reward targets. The
// markers and the score subscription stay until SetupEvent runs again.
Task<> GuildMissionsPanelPresenter::CloseAsync() {
    _openDisposer.Clear();
    _rewardTargets.CancelOverrides();
    co_await PanelPresenter::CloseAsync();
}

void GuildMissionsPanelPresenter::SetupEvent(const std::string& missionId) {
    // The markers were spawned into this disposer, so the plain pointers to them are dropped
    // together with it. An empty id or a missing event then leaves the track without markers.
    _eventSpecificDisposer.Clear();
    _rewardViews.clear();
    const std::optional<GuildMissionSettings>& event = _mission.CurrentEvent();
    if (missionId.empty() || !event)
        return;
    GuildMissionsPanelView& view = View();
    const GuildMissionScheduleConfig& schedule = _schedule.Config();
    const int league = LeagueOf(_guild);
    const GuildMissionLeagueSettings settings = schedule.GetLeagueSettings(league);
    view.SetCurrentGuildLeague(league);
    // Capped at the number of leagues: with five leagues, a guild in league 5 sees 5 as the next
    // one too.
    view.SetNextGuildLeague(std::min(league + 1, static_cast<int>(schedule.LeagueSettings.size())));

    const float left = view.SliderHandleArea().Margin().Left;
    const float distance = _config.DistanceBetweenTiers;
    const auto tiers = static_cast<int>(settings.RewardsTier.size());
    // The last marker stands at the bar's right end. With a left margin of 20, a distance of 100
    // and 4 tiers the width is 20 + 3 * 100 = 320.
    view.SliderTransform().SetWidth(left + distance * static_cast<float>(tiers - 1));
    for (int i = 0; i < tiers; ++i) {
        GuildMissionProgressRewardView& marker =
            _rewardsViewPool.Spawn(_eventSpecificDisposer, &view.RewardsContainer());
        // Offsets place a marker's corner: its middle stands on the tier's point of the bar.
        const float half = marker.RectTransform().Size().X / 2;
        // With those numbers and a marker 60 wide, the second one starts at 20 + 100 - 30 = 90,
        // which puts its middle at 120.
        marker.RectTransform().SetOffset({left + distance * static_cast<float>(i) - half, 0});
        marker.SetRequirement(settings.RewardsTier[static_cast<std::size_t>(i)].RequiredPoints);
        marker.SetReward(settings.RewardsTier[static_cast<std::size_t>(i)].TokenReward);
        _rewardViews.push_back(&marker);
    }
    CombineLatest([](int current, int before) { return std::pair(current, before); }, _mission.EventXp(),
                  _mission.EventXpBeforeSync())
        .Subscribe([this, settings](const std::pair<int, int>& values) {
            const auto [current, before] = values;
            // A before of 0 means that no rise is waiting, and equal values mean that there is
            // none to play yet: 500 and 500 draw 500, and a current of 620 afterwards starts the
            // rise from 500. The lambda holds its own copy of the settings, since it outlives
            // SetupEvent.
            if (before == 0 || before == current)
                return ShowValue(settings, current);
            if (before < current)
                ShowProgress(current, before).Forget();
        })
        .AddTo(_eventSpecificDisposer);
    const ModifierFormatter::ModifierTexts texts = ModifierFormatter::GetModifiersText(_effects, event->Modifiers);
    view.SetCursesText(texts.Curses);
    view.SetBlessingsText(texts.Blessings);
    view.SetAreaIcon(_areas.GetAreaData(event->AreaType).PreviewSpriteReference);
}

// Draws the old score, lets the gained points fly until the first one lands, then counts up to the
// new score.
Task<> GuildMissionsPanelPresenter::ShowProgress(int current, int before) {
    const GuildMissionLeagueSettings settings = _schedule.Config().GetLeagueSettings(LeagueOf(_guild));
    ShowValue(settings, before);
    co_await _particles.AnimateCurrencyGained(current - before, CurrencyType::GuildEventPoints,
                                              ParticleAnimationCallbackType::WaitForFirstHit, _eventSpecificDisposer);
    co_await Tween::Value(static_cast<float>(before), static_cast<float>(current), RiseSeconds,
                          [this, settings](float value) { ShowValue(settings, static_cast<int>(value)); })
        .SetEase(Ease::OutQuart)
        .AddTo(_eventSpecificDisposer);
    // Counting cuts fractions off, so the exact score is drawn once at the end.
    ShowValue(settings, current);
    // Cleared last, so the rise stays pending until it has been shown in full.
    _mission.ClearBeforeSyncProgress();
}

void GuildMissionsPanelPresenter::ShowValue(const GuildMissionLeagueSettings& settings, int value) {
    GuildMissionsPanelView& view = View();
    view.SetProgressHandleText(Formatter::Amount(value));
    const float fill = Fill(settings, value);
    view.ProgressSlider().SetFraction(fill);
    // Fill turns negative for a score below the threshold of the tier it counts from, and the
    // scroll position has to stay within 0 and 1.
    view.ProgressScrollRect().SetNormalizedPosition(std::clamp(fill, 0.0f, 1.0f));
    const int reached = settings.GetTierSettingsForPoints(value).RequiredPoints;
    // Both sizes bound the loop, because ShowProgress looks the league up again and its settings
    // may have a different number of tiers than the markers spawned by SetupEvent.
    for (std::size_t i = 0; i < _rewardViews.size() && i < settings.RewardsTier.size(); ++i)
        _rewardViews[i]->SetIsActive(settings.RewardsTier[i].RequiredPoints == reached);
}

} // namespace brackwold
