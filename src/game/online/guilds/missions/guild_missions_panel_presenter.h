#pragma once

#include "game/online/guilds/missions/guild_missions_panel_view.h"
#include "game/online/schedule/schedule_override.h"
#include "game/shop/offers/bubbles/i_guild_event_offer_bubble_presenter_factory.h"
#include "game/ui/panels/panel_presenter.h"

#include <vector>

namespace brackwold {

class IDeepLinkService;
class IEventHubNotificationModel;
class IGenericMessageService;
class IGuildMissionModel;
class IGuildMissionSharedPresenter;
class IGuildMissionsPanelModel;
class IGuildModel;
class IGuildPersistence;
class ILevelStateModel;
class IParticlesService;
class IRewardTargetsService;
class IShopModel;
struct AreaConfig;
struct EffectsConfig;
struct FeatureUnlockConfig;
template <class T>
class IViewPool;

/// The guild missions panel: the guild's score climbing its league's reward track, the next league, the mission's
/// area and modifiers, and the frame with play. Back from a mission run it opens at once and waits for the mission
/// model; when the run's points show up in the guild's document it flies them to the track and counts them up.
class GuildMissionsPanelPresenter final : public PanelPresenter<GuildMissionsPanelView> {
public:
    static constexpr const char* GuildMissionMode = "guildMissionMode";

    void Initialize() override;
    Task<> OpenAsync() override;
    Task<> CloseAsync() override;

    /// The track's fill for a score: whole tiers, and the way from the reached one to the next.
    static float Fill(const GuildMissionLeagueSettings& settings, int points);

private:
    void InitializeView() override;
    void OverrideTargets();
    void ShowGuildEventOffer();
    void SetupEvent(const std::string& missionId);
    Task<> ShowProgress(int current, int before);
    void ShowValue(const GuildMissionLeagueSettings& settings, int value);
    Task<> RedirectToWelcome();

    const AreaConfig& _areas = Inject();
    const EffectsConfig& _effects = Inject();
    IGuildMissionModel& _mission = Inject();
    IGuildPersistence& _persistence = Inject();
    const IGuildMissionsConfig& _config = Inject();
    const IOverrideableConfigBase<GuildMissionScheduleConfig>& _schedule = Inject();
    IGuildMissionSharedPresenter& _shared = Inject();
    IGuildModel& _guild = Inject();
    IGuildMissionsPanelModel& _panelModel = Inject();
    IRewardTargetsService& _rewardTargets = Inject();
    IViewPool<GuildMissionProgressRewardView>& _rewardsViewPool = Inject();
    ILevelStateModel& _levelState = Inject();
    const FeatureUnlockConfig& _unlocks = Inject();
    IGenericMessageService& _messages = Inject();
    IParticlesService& _particles = Inject();
    IDeepLinkService& _deepLinks = Inject();
    IEventHubNotificationModel& _badges = Inject();
    const IShopModel& _shop = Inject();
    IGuildEventOfferBubblePresenterFactory& _offerBubbles = Inject();
    TransientDisposer _eventSpecificDisposer{Lifetime()};
    TransientDisposer _openDisposer{Lifetime()};
    std::vector<GuildMissionProgressRewardView*> _rewardViews;
    bool _isLoading = false;
};

} // namespace brackwold
