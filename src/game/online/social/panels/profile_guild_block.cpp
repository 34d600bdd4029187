/*
 * Fills the guild part of the profile panel and carries out the guild actions offered there.
 * SetupGuildBlock decides whether the part shows, SetupGuild writes the figures and derives each
 * button from the viewer's rank and the shown player's, and the button handlers await the guild
 * model and hand its answer to ProcessResult. A success opens the same profile again, so the block
 * is rebuilt from fresh data instead of being patched. Handlers are tied to _loading, which is
 * cleared when another profile opens.
 */
#include "base/format/format_text.h"
#include "engine/text/rich_text.h"
#include "game/localisation/script_localization.h"
#include "game/online/guilds/banner/guild_banner_view.h"
#include "game/online/guilds/guild_types.h"
#include "game/online/guilds/i_guild_model.h"
#include "game/online/guilds/panel/guild_panel_view.h"
#include "game/online/social/i_social_model.h"
#include "game/online/social/panels/profile_panel.h"
#include "game/ui/format/label_formatter.h"
#include "game/ui/format/number_formatter.h"
#include "game/ui/messages/i_generic_message_service.h"

// The profile's guild block: the shown player's place in a guild, and, for a viewer in the same guild, the kick,
// promotion, demotion and take-over that the viewer's rank allows. The backend checks every right again.
namespace brackwold {

namespace {

bool IsListed(const IGuildModel& guild, const std::string& userId) {
    const auto& info = guild.CurrentGuild().Value().GuildInfo;
    return info && info->Members.ContainsKey(userId);
}

} // namespace

void PlayerProfilePanelPresenter::SetupGuildBlock(bool own, const SocialData& data) {
    // The viewer's own member list can still place a player whose document carries no guild; the
    // block then shows with an empty GuildData, whose figures are defaults.
    const bool hasGuild = !data.GuildId.value_or("").empty() && data.GuildData;
    const bool shown = hasGuild || IsListed(_guild, _backendUserId);
    View().GuildGroup->SetActive(shown);
    View().GuildStatusGroup->SetActive(shown);
    if (shown)
        SetupGuild(own, data, data.GuildData.value_or(GuildData{}));
}

void PlayerProfilePanelPresenter::SetupGuild(bool own, const SocialData& data, const GuildData& guild) {
    PlayerProfilePanelView& view = View();
    const StatsData stats = data.Stats.value_or(StatsData{});
    const std::string guildId = data.GuildId.value_or("");
    // A role outside the enum shows as a dash instead of being looked up for a name.
    view.GuildRank->Set(IsDefined(guild.Role) ? GuildTypesDefinitionExtensions::ToLocalizedString(guild.Role) : "-");
    view.GuildLeague->Set(Formatter::Amount(guild.GuildLeague));
    view.GuildPointsCurrentEvent->Set(Formatter::Amount(stats.GuildPointsInCurrentEvent));
    view.GuildRunsInCurrentEvent->Set(Formatter::Amount(stats.RunsInCurrentGuildEvent));
    view.GuildPointsTotal->Set(Formatter::Amount(stats.GuildPointsCollected));
    view.GuildRunsInTotal->Set(Formatter::Amount(stats.TotalRunsInGuildEvents));
    GuildPreviewItemView& preview = *view.GuildPreviewItem;
    preview.SetTotalChapters(guild.GuildProgress);
    preview.SetName(Formatter::GuildName(guild.Name.value_or(""), guild.Tag));
    preview.SetBanner(guild.Banner, guild.GuildLeague);
    preview.Button()
        .OnButtonClicked()
        .Subscribe([this, guildId] {
            Close();
            _guild.ShowGuildInfo(guildId);
        })
        .AddTo(_loading);

    // The empty check keeps two players without a guild from counting as members of the same one.
    const bool sameGuild = !guildId.empty() && _guild.CurrentGuild().Value().GuildId == guildId;
    const bool listed = IsListed(_guild, _backendUserId);
    const std::optional<GuildMemberInfo> viewer = _guild.TryGetGuildMemberInfo(_social.UserId());
    const GuildRoleType target = guild.Role;
    // Without the viewer's own entry, or for a rank that does not exist, nothing is offered.
    const bool known = viewer && IsDefined(viewer->GuildRole) && IsDefined(target);
    const auto may = [&](GuildUserManageRequestType action) {
        return known && GuildTypesDefinitionExtensions::CanPerformAction(viewer->GuildRole, action);
    };
    // Ranks compare by their enum order, and an equal rank is not above: a co-leader gets no
    // rank-based button for another co-leader.
    const bool above = known && viewer->GuildRole > target;
    const bool canLead = _guild.CanBecomeLeader();
    const bool takeOver = sameGuild && !own && canLead;

    SetGuildButtonsInteractable(true);
    // Only a plain member can be kicked, so someone of higher rank has to be demoted first. Being
    // in the viewer's member list is enough here, even when the guild id in the player's document
    // differs.
    const bool kick = (listed || sameGuild) && !own && target == GuildRoleType::Member && above &&
                      may(GuildUserManageRequestType::Kick);
    const bool promote = sameGuild && !own && above && may(GuildUserManageRequestType::Promote);
    // A take-over shows this button whatever the two ranks are, and the handler below then takes
    // the guild over instead of demoting.
    const bool demote =
        (sameGuild && !own && above && target >= GuildRoleType::Officer && may(GuildUserManageRequestType::Demote)) ||
        takeOver;
    const bool becomeLeader = own && sameGuild && canLead;
    view.KickButton->SetVisible(kick);
    view.PromoteButton->SetVisible(promote);
    view.DemoteButton->SetVisible(demote);
    view.BecomeLeaderButton->SetVisible(becomeLeader);
    view.GuildManagementGroup->SetActive(kick || promote || demote || becomeLeader);

    // The handlers keep their own copy of the id, so they act on the player these buttons were set
    // up for.
    const std::string id = _backendUserId;
    view.KickButton->OnButtonClickedAsync([this, id] { return KickUser(id); }).AddTo(_loading);
    view.PromoteButton
        ->OnButtonClickedAsync(
            [this, id, name = data.Name.value_or(""), target] { return PromoteUser(id, name, target); })
        .AddTo(_loading);
    view.DemoteButton
        ->OnButtonClickedAsync([this, id, takeOver] { return takeOver ? TakeOverGuild() : DemoteUser(id); })
        .AddTo(_loading);
    view.BecomeLeaderButton->OnButtonClickedAsync([this] { return TakeOverGuild(); }).AddTo(_loading);
}

void PlayerProfilePanelPresenter::SetGuildButtonsInteractable(bool interactable) {
    View().DemoteButton->SetInteractable(interactable);
    View().PromoteButton->SetInteractable(interactable);
}

Task<> PlayerProfilePanelPresenter::KickUser(std::string id) {
    SetGuildButtonsInteractable(false);
    ProcessResult(co_await _guild.KickUser(std::move(id), _loading.Token()));
}

Task<> PlayerProfilePanelPresenter::DemoteUser(std::string id) {
    SetGuildButtonsInteractable(false);
    ProcessResult(co_await _guild.DemoteUser(std::move(id), _loading.Token()));
}

Task<> PlayerProfilePanelPresenter::PromoteUser(std::string id, PlayerText name, GuildRoleType role) {
    if (role == GuildRoleType::CoLeader) {
        // Promoting a co-leader makes that player the leader, hence the question. It comes before
        // the buttons are disabled, so declining leaves them usable.
        const bool confirmed = co_await _messages.AskForConfirmationAsync(
            FormatText(ScriptLocalization::promote_to_leader_confirmation(), EscapeRichText(name)), _loading.Token(),
            ButtonColor::Red);
        if (!confirmed)
            co_return;
    }
    SetGuildButtonsInteractable(false);
    ProcessResult(co_await _guild.PromoteUser(std::move(id), _loading.Token()));
}

Task<> PlayerProfilePanelPresenter::TakeOverGuild() {
    SetGuildButtonsInteractable(false);
    ProcessResult(co_await _guild.TakeOverGuild(_loading.Token()));
}

void PlayerProfilePanelPresenter::ProcessResult(const BackendResult<>& result) {
    if (result.Success()) {
        // Goes back through the panel's own OnOpenPlayer subscription, which clears _loading and
        // loads the profile again; that run also enables the buttons.
        _trigger.OpenPlayer(_backendUserId);
        return;
    }
    if (result.ResultType == BackendResultType::BackendErrorCode && result.ErrorCode != 0) {
        if (result.ErrorCode == static_cast<int>(BackendResponseCodes::CanNotTakeOverGuildRequirementsNotMet))
            _messages.ShowError(ScriptLocalization::canNotTakeOverGuildRequirementsNotMet());
        return;
    }
    // Failures without a backend error code end here, and the viewer can try the action again.
    SetGuildButtonsInteractable(true);
}

} // namespace brackwold
