#include "game/online/guilds/missions/guild_missions_panel_model.h"

#include "base/records/serialization.h"
#include "base/tasks/waits.h"
#include "base/time/i_clock.h"
#include "game/app/logging/i_logger.h"
#include "game/economy/item_catalog.h"
#include "game/online/backend/i_backend_service.h"
#include "game/online/guilds/guild_savegame.h"
#include "game/online/guilds/i_guild_model.h"
#include "game/online/guilds/i_guild_persistence.h"
#include "game/online/guilds/missions/guild_mission_collection_ids.h"
#include "game/online/guilds/missions/i_guild_mission_model.h"
#include "game/online/i_backend_model.h"
#include "game/online/i_server_time_provider.h"
#include "game/online/inbox/local/i_local_inbox_persistence.h"
#include "game/online/inbox/local/local_inbox_savegame.h"
#include "game/online/schedule/played_where_it_ran.h"
#include "game/online/social/i_social_model.h"
#include "game/persistence/bind_savegame.h"
#include "game/persistence/bound_savegame.h"
#include "game/persistence/i_savegame_service.h"
#include "game/persistence/savegame.h"
#include "game/ui/blockers/i_raycast_blocker_service.h"
#include "game/ui/messages/i_generic_message_service.h"

namespace brackwold {

namespace {

constexpr float PromotionWaitSeconds = 10;

std::string LastMissionId(const ISocialModel& social) {
    const std::shared_ptr<const SocialData>& data = social.Data().Value();
    return data && data->GuildData ? data->GuildData->LastGuildMissionId : "";
}

std::string GuildIdOf(const ISocialModel& social) {
    const std::shared_ptr<const SocialData>& data = social.Data().Value();
    return data ? data->GuildId.value_or("") : "";
}

LocalMessage RewardMessage(const ItemCatalog& items, const IClock& clock, const GuildMissionLeagueTierSettings& tier) {
    auto message = std::make_shared<LocalMessageData>();
    message->MessageType = LocalMessageType::Default;
    message->Items = std::vector<MsgItemDto>{{items.GetCurrencyId(CurrencyType::GuildToken), tier.TokenReward, 0}};
    message->Timestamp = clock.UtcNow().ToUnixTimeMilliseconds();
    message->Header = "local_inbox_guild_mission_collect_header";
    message->Content = "local_inbox_guild_mission_collect_content";
    message->Message = "local_inbox_guild_mission_collect_body";
    return message;
}

} // namespace

GuildMissionsPanelModel::GuildMissionsPanelModel() {
    _logger.SetTag("GuildMissionsPanelModel");
}

const GuildMissionScheduleConfig& GuildMissionsPanelModel::Schedule() const {
    return _schedule.Config();
}

// An ended mission is settled from the reward tracks that it was played under, which its record keeps: a later bundle
// may have changed them for the missions after it. A record written before they were kept takes them, once, from the
// bundle that ran the mission, of the schedule in force and those that the device keeps. Guild schedules list their
// missions by no rule of order, and the weekly rule lists every mission from its first, so each bundle that lists
// the mission may have run it. Where they differ, or none lists it, they are the schedule's in force, as they were
// before records kept them: the player took part, and the service counts the collection as paid.
const std::vector<GuildMissionLeagueSettings>& GuildMissionsPanelModel::PlayedLeagues(const std::string& missionId) {
    if (const std::vector<GuildMissionLeagueSettings>* kept = _persistence.PlayedLeagueSettings(missionId))
        return *kept;
    using Leagues = std::vector<GuildMissionLeagueSettings>;
    const auto list = [&](const GuildMissionScheduleConfig& schedule) -> std::optional<ScheduleListing<Leagues>> {
        if (!schedule.TryGetEventSettings(missionId) || schedule.LeagueSettings.empty())
            return std::nullopt;
        return ScheduleListing<Leagues>{schedule.LeagueSettings, true};
    };
    if (_persistence.HasParticipatedInGuildEvent(missionId))
        if (std::optional<Leagues> played = PlayedWhereItRan<GuildMissionScheduleConfig, Leagues>(
                _bundles, _content, _logger, Schedule(), "\"RewardsTier\"", "guild mission", missionId, list)) {
            _persistence.KeepPlayedLeagueSettings(missionId, *std::move(played));
            return *_persistence.PlayedLeagueSettings(missionId);
        }
    return Schedule().LeagueSettings;
}

void GuildMissionsPanelModel::TryOpen() {
    if (!_mission.Initialized().Value())
        return;
    // A result that could not be settled with the backend is shown once in a main screen; its closing goes on.
    if (_mission.CanCollectReward().Value() && _resultShownFor != LastMissionId(_social))
        return CollectRewards().Forget();
    const CurrentGuildValue& guild = _guild.CurrentGuild().Value();
    const std::string promoted = guild.GuildInfo ? guild.GuildInfo->GuildPromoted.value_or("") : "";
    if (!promoted.empty() && promoted != _mission.Id().Value() && promoted != _promotionTried)
        return TryPromoteGuild().Forget();
    if (_persistence.WelcomeMessageShown().Value() || !_mission.IsActive().Value())
        return _onOpenEventPanel.OnNext();
    if (guild.GuildInfo)
        _onShowWelcome.OnNext(*guild.GuildInfo);
}

Task<> GuildMissionsPanelModel::CollectRewards() {
    const std::string missionId = LastMissionId(_social);
    const std::string guildId = GuildIdOf(_social);
    const CollectGuildMissionRewardsRequest request{guildId, missionId, _collections.IdFor(guildId, missionId)};
    const BackendResult<CollectGuildMissionRewardsResponse> result =
        co_await _blocker.BlockWhile(_backend.CollectGuildMissionRewards(request, _disposer.Token()));
    // Without an answer the collection may have gone through: tried again, it keeps its id.
    if (result.Success() || result.ResultType == BackendResultType::BackendErrorCode)
        _collections.Finish(guildId, missionId);
    _resultShownFor = missionId;
    // The answer is held while a savegame is being adopted, until it is known which one the player keeps.
    co_await _bound.Settled();
    const bool isReplaced = _bound.IsReplaced();
    if (result.Success() && result.Data.ParticipatedInEvent) {
        const CollectGuildMissionRewardsResponse& response = result.Data;
        const GuildMissionLeagueTierSettings tier = LeagueSettingsOf(PlayedLeagues(missionId), response.GuildLeague)
                                                        .GetTierSettingsForPoints(response.TotalPoints);
        // The savegame was replaced meanwhile, as by a cloud save adopted: this scope's records go with the reload,
        // while the service counts the collection paid and names the mission no more. The reward waits in the adopted
        // savegame's inbox, and the scene that the reload brings shows it there.
        if (isReplaced) {
            AddRewardToAdopted(response, tier, missionId);
            co_return;
        }
        _persistence.BackupMissionLeagueAndPoints(missionId, response.GuildLeague, response.TotalPoints);
        AddRewardToInbox(tier, missionId);
        _onShowRewards.OnNext({response, tier});
        co_return;
    }
    // Whatever else is left to decide, the reloaded main screen decides at its own opening.
    if (isReplaced)
        co_return;
    if (result.ResultType == BackendResultType::BackendErrorCode &&
        result.ErrorCode == static_cast<int>(BackendResponseCodes::InvalidMissionID)) {
        if (co_await IsNotOverByServiceClock(missionId)) {
            _logger.Log("The mission {} is not over by the service's clock yet", missionId);
            TryOpen();
            co_return;
        }
        _messages.ShowError();
        _logger.Error("Failed to collect guild mission reward: {}", result.ErrorMessage);
        _logger.Error("Collect Guild Mission Rewards Request: {}", Serialize(request));
        co_return;
    }
    LocalCollection();
}

// The service's clock may have gone back since the game last heard it, as the embedded service's does with the
// device's, and the mission may not have been settled before: the service refuses it as it would a mission that still
// runs. That is nothing the player did, nor a fault: the missions are shown as its fresh time has them, and the reward
// is asked for again at a later main screen.
Task<bool> GuildMissionsPanelModel::IsNotOverByServiceClock(std::string missionId) {
    const std::optional<GuildMissionSettings> mission = Schedule().TryGetEventSettings(missionId);
    if (!mission || !co_await _blocker.BlockWhile(_backendModel.GetServerSettings()))
        co_return false;
    co_return _serverTime.LastReceivedTime().Value().UtcTicks() < mission->EndTimeTicks;
}

void GuildMissionsPanelModel::LocalCollection() {
    const std::string missionId = LastMissionId(_social);
    if (missionId.empty()) {
        _logger.Error("Failed to collect guild mission reward: Last Guild Mission Id is null or empty");
        return;
    }
    const auto [league, points] = _persistence.GetMissionLeagueAndPoints(missionId);
    const std::vector<GuildMissionLeagueSettings>& leagues = PlayedLeagues(missionId);
    const GuildMissionLeagueSettings& settings = LeagueSettingsOf(leagues, league);
    const GuildMissionLeagueTierSettings tier = settings.GetTierSettingsForPoints(points);
    if (_persistence.CanCollectRewards(missionId))
        AddRewardToInbox(tier, missionId);
    else
        _logger.Error("Failed to collect guild mission reward locally: Rewards already collected");
    // A guild rises only with its league's last tier, as the backend settles it.
    const CollectGuildMissionRewardsResponse response{
        .GuildLeague = league,
        .TotalPoints = points,
        .WasRankedUp = settings.IsLastTierReached(points) && league < static_cast<int>(leagues.size()),
        .ParticipatedInEvent = _persistence.HasParticipatedInGuildEvent(missionId)};
    _onShowRewards.OnNext({response, tier});
}

void GuildMissionsPanelModel::AddRewardToInbox(const GuildMissionLeagueTierSettings& tier,
                                               const std::string& missionId) {
    if (!_persistence.CanCollectRewards(missionId))
        return;
    _persistence.AddEventIdToCollectedRewards(missionId);
    _inbox.AddMessage(RewardMessage(_items, _clock, tier));
    // The service has settled the collection and no longer names the mission: a game that died before its next save
    // would never be asked to collect it again.
    _savegames.Save();
}

void GuildMissionsPanelModel::AddRewardToAdopted(const CollectGuildMissionRewardsResponse& response,
                                                 const GuildMissionLeagueTierSettings& tier,
                                                 const std::string& missionId) {
    Savegame& adopted = _savegames.Savegame();
    GuildSavegame& guild = SectionOf<GuildSavegame>(_scope, adopted);
    if (GuildEventSavegame* event = guild.FindEvent(missionId))
        event->LastLeagueAndPoints = {response.GuildLeague, response.TotalPoints};
    if (!guild.CanCollectRewards(missionId))
        return;
    guild.CollectedRewards.push_back(missionId);
    SectionOf<LocalInboxSavegame>(_scope, adopted).Messages.push_back(RewardMessage(_items, _clock, tier));
    _savegames.Save();
}

Task<> GuildMissionsPanelModel::TryPromoteGuild() {
    const CurrentGuildValue guild = _guild.CurrentGuild().Value();
    const std::string promoted = guild.GuildInfo->GuildPromoted.value_or("");
    const BackendResult<CollectGuildMissionRewardsResponse> result =
        co_await _blocker.BlockWhile(_backend.CollectGuildMissionRewards({guild.GuildId, promoted}, _disposer.Token()));
    const bool alreadySettled = result.ResultType == BackendResultType::BackendErrorCode &&
                                result.ErrorCode == static_cast<int>(BackendResponseCodes::RewardsAlreadyCollected);
    if (!result.Success() && !alreadySettled) {
        _messages.ShowError();
        co_return;
    }
    const auto settled = [](const CurrentGuildValue& value) {
        return value.GuildInfo && value.GuildInfo->GuildPromoted.value_or("").empty();
    };
    if (!settled(_guild.CurrentGuild().Value())) {
        const CancellationTokenSource timeout = CancellationTokenSource::CreateLinked({_disposer.Token()});
        CancelAfter(timeout, PromotionWaitSeconds);
        co_await _blocker.BlockWhile(
            SuppressCancellation(IgnoreResult(FirstValue(_guild.CurrentGuild().Filter(settled), timeout.Token()))));
    }
    // Asked once in a main screen: a promotion that the document still names after the wait is not asked again.
    if (!settled(_guild.CurrentGuild().Value()))
        _promotionTried = promoted;
    TryOpen();
}

} // namespace brackwold
