#pragma once

#include "base/inject/inject.h"
#include "base/lifetime/disposer.h"
#include "base/reactive/subject.h"
#include "base/tasks/task.h"
#include "game/online/guilds/missions/i_guild_missions_panel_model.h"
#include "game/online/schedule/schedule_override.h"

#include <string>
#include <vector>

namespace brackwold {

class Assets;
class BoundSavegame;
class Container;
class IBackendModel;
class IBackendService;
class IClock;
class IGenericMessageService;
class GuildMissionCollectionIds;
class IGuildMissionModel;
class IGuildModel;
class IGuildPersistence;
class ILocalInboxPersistence;
class ILogger;
class IRaycastBlockerService;
class ISavegameService;
class IServerTimeProvider;
class ISocialModel;
class ItemCatalog;
class ScheduleBundleLoader;

/// Decides afresh, at each opening, from the mission model, the guild document and the guild savegame. A mission's
/// reward goes into the local inbox once per savegame: the savegame's list of collected missions guards it, however
/// often a collection is asked for before the backend's change of the last mission reaches the social document.
/// A collection answered after the savegame was replaced, as by a cloud save adopted, pays into the savegame that
/// replaced it, as the main screen that the reload brings would have; one answered while a savegame is being adopted
/// waits to see which of the two is kept.
class GuildMissionsPanelModel final : public IGuildMissionsPanelModel, public TaskOwner {
public:
    GuildMissionsPanelModel();

    Observable<Unit> OnOpenEventPanel() const override { return _onOpenEventPanel; }
    Observable<GuildMissionResult> OnShowRewards() const override { return _onShowRewards; }
    Observable<GuildInfo> OnShowWelcome() const override { return _onShowWelcome; }
    void TryOpen() override;

private:
    Task<> CollectRewards();
    Task<bool> IsNotOverByServiceClock(std::string missionId);
    void LocalCollection();
    void AddRewardToInbox(const GuildMissionLeagueTierSettings& tier, const std::string& missionId);
    void AddRewardToAdopted(const CollectGuildMissionRewardsResponse& response,
                            const GuildMissionLeagueTierSettings& tier, const std::string& missionId);
    Task<> TryPromoteGuild();
    const GuildMissionScheduleConfig& Schedule() const;
    const std::vector<GuildMissionLeagueSettings>& PlayedLeagues(const std::string& missionId);

    Container& _scope = Inject();
    ILocalInboxPersistence& _inbox = Inject();
    ISavegameService& _savegames = Inject();
    /// The savegame that the persistence here writes into.
    const BoundSavegame& _bound = Inject();
    IGuildPersistence& _persistence = Inject();
    IGuildMissionModel& _mission = Inject();
    IGuildModel& _guild = Inject();
    ISocialModel& _social = Inject();
    IBackendService& _backend = Inject();
    IBackendModel& _backendModel = Inject();
    const IServerTimeProvider& _serverTime = Inject();
    GuildMissionCollectionIds& _collections = Inject();
    IGenericMessageService& _messages = Inject();
    IRaycastBlockerService& _blocker = Inject();
    const ItemCatalog& _items = Inject();
    const IClock& _clock = Inject();
    ILogger& _logger = Inject();
    IDisposer& _disposer = Inject();
    const IOverrideableConfigBase<GuildMissionScheduleConfig>& _schedule = Inject();
    ScheduleBundleLoader& _bundles = Inject();
    Assets& _content = Inject();
    Subject<Unit> _onOpenEventPanel;
    Subject<GuildMissionResult> _onShowRewards;
    Subject<GuildInfo> _onShowWelcome;
    /// The last mission whose result this main screen has shown, and the promotion it has asked to settle.
    std::string _resultShownFor;
    std::string _promotionTried;
};

} // namespace brackwold
