/*
 * Runs one panel in two modes, the greeting for a new mission and the result of a finished one.
 * Events of the panel model choose the mode; the presenter fills the view first and then opens it.
 * Closing hands control back to the model through TryOpen, which decides what comes next, so a
 * result can lead on to a greeting or to the event panel.
 */
#include "game/online/guilds/missions/guild_mission_welcome_panel.h"

#include "game/economy/i_currencies_persistence.h"
#include "game/localisation/script_localization.h"
#include "game/meta/rewards/i_particles_service.h"
#include "game/meta/rewards/i_reward_targets_service.h"
#include "game/online/guilds/i_guild_persistence.h"

#include <algorithm>

namespace brackwold {

// Both modes share one view, so each element is set for either value; one left out would keep its
// look from the mode shown before.
void GuildMissionWelcomePanelView::SetIsNewEvent(bool isNew) {
    _newEventBackground->SetActive(isNew);
    _newEventGroup->SetActive(isNew);
    _completedBackground->SetActive(!isNew);
    _completedGroup->SetActive(!isNew);
    _title->SetText(isNew ? ScriptLocalization::guild_event_new() : ScriptLocalization::guild_event_complete());
    _button->SetText(isNew ? ScriptLocalization::button_awesome() : ScriptLocalization::claim());
    _rewardsInfo->SetActive(!isNew);
}

void GuildMissionWelcomePanelView::SetPromoted(bool promoted) {
    _subtitle->SetText(promoted ? ScriptLocalization::guild_level_up() : ScriptLocalization::guild_level());
    _promotedBackground->SetActive(promoted);
}

void GuildMissionWelcomePanelPresenter::Initialize() {
    _panelModel.OnShowWelcome().Subscribe([this](const GuildInfo& guild) { ShowWelcome(guild); }).AddTo(Lifetime());
    _panelModel.OnShowRewards()
        .Subscribe([this](const GuildMissionResult& result) { ShowResult(result); })
        .AddTo(Lifetime());
}

void GuildMissionWelcomePanelPresenter::InitializeView() {
    View()
        .Button()
        .OnButtonClicked()
        .Subscribe([this] {
            // What is animated is the part of the amount that the delayed amount does not have
            // yet: 120 against 100 gives 20. With no difference nothing is animated. The animation
            // is not awaited, so the panel closes at once.
            LongDelayedReactive& tokens = _currencies.GetDelayed(CurrencyType::GuildToken);
            if (const std::int64_t gained = tokens.Amount().Value() - tokens.DelayedAmount().Value(); gained > 0)
                _particles
                    .AnimateCurrencyGained(gained, CurrencyType::GuildToken,
                                           ParticleAnimationCallbackType::WaitForSpawn, Lifetime())
                    .Forget();
            Close();
        })
        .AddTo(Lifetime());
}

void GuildMissionWelcomePanelPresenter::ShowWelcome(const GuildInfo& guild) {
    GuildMissionWelcomePanelView& view = View();
    view.SetIsNewEvent(true);
    view.SetPromoted(false);
    // Must be set before the panel can close: closing calls TryOpen, which would ask for the same
    // greeting again while this is false.
    _persistence.WelcomeMessageShown().Set(true);
    const int league = std::max(1, guild.GuildLeague);
    view.SetLeague(league);
    const GuildMissionLeagueSettings& settings = _schedule.Config().GetLeagueSettings(league);
    // Calling back() on an empty list is undefined, so a league without tiers leaves both texts
    // untouched.
    if (!settings.RewardsTier.empty()) {
        view.SetMaxRewardAmount(settings.RewardsTier.back().TokenReward);
        view.SetMaxPointsAmount(settings.RewardsTier.back().RequiredPoints);
    }
    Open();
}

void GuildMissionWelcomePanelPresenter::ShowResult(const GuildMissionResult& result) {
    GuildMissionWelcomePanelView& view = View();
    view.SetIsNewEvent(false);
    view.SetPromoted(result.Response.WasRankedUp);
    const int league = std::max(1, result.Response.GuildLeague);
    // The response carries the league the mission was played in, so a promotion from league 3 is
    // shown as 4.
    view.SetLeague(result.Response.WasRankedUp ? league + 1 : league);
    // The tier comes with the result and not from the schedule in force, whose rewards may differ
    // from those the mission was played under.
    view.SetRewardAmount(result.TierSettings.TokenReward);
    Open();
}

Task<> GuildMissionWelcomePanelPresenter::OpenAsync() {
    // While the panel is up, guild tokens head for its button. The target is set before the
    // opening starts.
    _rewardTargets.OverrideTarget(RewardTargetType::GuildToken, View().Button().GetNode());
    co_await PanelPresenter::OpenAsync();
}

Task<> GuildMissionWelcomePanelPresenter::CloseAsync() {
    // Undoes the override of OpenAsync. TryOpen comes after the awaited close, so the next panel
    // is not requested while this one is still closing.
    _rewardTargets.CancelOverrides();
    co_await PanelPresenter::CloseAsync();
    _panelModel.TryOpen();
}

} // namespace brackwold
