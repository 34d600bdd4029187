/*
 * Declares the presenter that binds a mission frame to its models: Setup makes the subscriptions
 * once, and they keep the frame current and call UpdatePlayButton when the price may have changed.
 */
#pragma once

#include "base/inject/inject.h"
#include "base/lifetime/disposer.h"
#include "game/online/guilds/guild_mission_settings.h"
#include "game/online/guilds/missions/i_guild_mission_shared_presenter.h"
#include "game/ui/resources/hud_resources_presenter.h"

namespace brackwold {

class GuildBaseView;
class ICurrenciesPersistence;
class IGuildMissionModel;
class IGuildModel;
class IHeroQuickSwapPanelTrigger;
class ILevelStarterModel;
class IPanelManagementService;
class IRefillableCurrencyModelPool;

/// The frame's buttons, time, state and play, over the mission model.
class GuildMissionSharedPresenter final : public IGuildMissionSharedPresenter {
public:
    // Each call adds its own set of subscriptions, so a frame should be set up once. The flag is
    // handed to the view unchanged with every state.
    void Setup(Node& frame, bool hideContentAndShowAlternate) override;

    // Depends on its arguments alone, so a state can be worked out without a presenter.
    static GuildMissionStateType GetGuildMissionState(const std::string& missionId, bool isActive, bool requiresUpdate);

private:
    void UpdatePlayButton(GuildBaseView& view);

    IGuildModel& _guild = Inject();
    IRefillableCurrencyModelPool& _refills = Inject();
    ICurrenciesPersistence& _currencies = Inject();
    // Injected, not owned: whoever disposes it decides when the subscriptions of Setup end.
    IDisposer& _disposer = Inject();
    IGuildMissionModel& _mission = Inject();
    ILevelStarterModel& _levelStarter = Inject();
    IHudResourcesPresenterFactory& _resources = Inject();
    IHeroQuickSwapPanelTrigger& _heroQuickSwap = Inject();
    IPanelManagementService& _panels = Inject();
};

} // namespace brackwold
