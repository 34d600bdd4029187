#pragma once

#include "base/tasks/task_owner.h"
#include "base/text/player_text.h"
#include "game/online/backend/backend_result.h"
#include "game/online/social/i_player_profile_trigger.h"
#include "game/online/social/panels/profile_panel_view.h"
#include "game/ui/panels/panel_presenter.h"

namespace brackwold {

class IAuthenticationService;
class IBackendModel;
class IBackendService;
class IGenericMessageService;
class IGuildModel;
class IAdventureModel;
class ICollectionModel;
class IDummySocialPlayerModel;
class ItemCatalog;
class TimeLimitedEventConfig;
struct PowerUpsConfig;
class IEnvironmentProvider;
class ISocialModel;
class ITimeProvider;
class PlayerNameChangePanelView;
struct AreaConfig;
struct HeroConfig;

/// Reads profiles from the backend ("social-getUserProfile"); every profile, the player's own too. A debug build
/// shows the made-up players' records without asking.
class PlayerProfileModel final : public IPlayerProfileModel, public TaskOwner {
public:
    Task<PlayerProfileResponse> GetProfile(std::string backendUserId, CancellationToken token) override;

private:
    IBackendService& _backend = Inject();
    IDummySocialPlayerModel& _dummies = Inject();
    const IEnvironmentProvider& _environment = Inject();
};

/// Shows one player's profile. The own one is read after the statistics were sent, so that it shows fresh values.
/// A signed-out player is asked to sign in instead.
/// Everything that another player wrote is shown as plain text, never as markup.
class PlayerProfilePanelPresenter final : public PanelPresenter<PlayerProfilePanelView> {
public:
    void Initialize() override;

private:
    void InitializeView() override;
    Task<> SetupView(std::string userId);
    void ShowProfile(const PlayerProfileResponse& profile, bool isOwner);
    void SetFaces(bool loading, bool failed);
    void SetupFavorites(const StatsData& stats);
    /// Shows the guild block when the player has a guild, or is listed in the viewer's.
    void SetupGuildBlock(bool own, const SocialData& data);
    /// The guild block, and the management of the shown player that the viewer's rank allows.
    void SetupGuild(bool own, const SocialData& data, const GuildData& guild);
    void SetGuildButtonsInteractable(bool interactable);
    Task<> KickUser(std::string id);
    Task<> DemoteUser(std::string id);
    Task<> PromoteUser(std::string id, PlayerText name, GuildRoleType role);
    Task<> TakeOverGuild();
    void ProcessResult(const BackendResult<>& result);

    IPlayerProfileTrigger& _trigger = Inject();
    IPlayerProfileModel& _profiles = Inject();
    ISocialModel& _social = Inject();
    const IAuthenticationService& _authentication = Inject();
    const AreaConfig& _areas = Inject();
    const HeroConfig& _heroes = Inject();
    const ItemCatalog& _items = Inject();
    const PowerUpsConfig& _powerUps = Inject();
    const TimeLimitedEventConfig& _leagues = Inject();
    const IAdventureModel& _adventure = Inject();
    const ICollectionModel& _collection = Inject();
    const ITimeProvider& _time = Inject();
    const IBackendModel& _backendModel = Inject();
    IGuildModel& _guild = Inject();
    IGenericMessageService& _messages = Inject();
    TransientDisposer _loading{Lifetime()};
    std::string _backendUserId;
    PlayerProfileResponse _profile;
};

} // namespace brackwold
