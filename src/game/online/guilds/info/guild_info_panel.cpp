/*
 * Shows one guild's details with its ranked members and offers joining, leaving, editing,
 * reporting and sharing. A request from the guild model opens the panel; the data then comes from
 * a backend fetch for another guild or from the model's live document for the player's own. Both
 * paths meet in UpdateGuildInfo, which redraws everything. Two disposers split the lifetimes:
 * _currentGuildDisposer covers one opening with its subscriptions and calls, _infoDisposer one
 * drawing with its rows and click handlers. Opening and closing clear both, a redraw only the
 * second.
 */
#include "game/online/guilds/info/guild_info_panel.h"

#include "base/time/i_clock.h"
#include "engine/device/device_services.h"
#include "engine/scene/i_view_pool.h"
#include "engine/text/label.h"
#include "engine/text/rich_text.h"
#include "game/app/app_config.h"
#include "game/app/platform/i_environment_provider.h"
#include "game/app/support/i_email_utility.h"
#include "game/localisation/script_localization.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/online/backend/i_backend_service.h"
#include "game/online/guilds/i_create_guild_panel_presenter.h"
#include "game/online/guilds/i_guild_deep_link_model.h"
#include "game/online/guilds/i_guild_model.h"
#include "game/online/guilds/search/guild_search_panels.h"
#include "game/online/social/i_player_profile_trigger.h"
#include "game/online/social/i_social_model.h"
#include "game/online/social/social_picture.h"
#include "game/online/user/i_user_info_service.h"
#include "game/services/settings/language_config.h"
#include "game/shop/battle_pass/battle_pass_data.h"
#include "game/ui/blockers/i_raycast_blocker_service.h"
#include "game/ui/format/formatter.h"
#include "game/ui/messages/i_generic_message_service.h"

#include <fmt/format.h>

namespace brackwold {

namespace {

constexpr float ToastSeconds = 3;

// The roles that get the edit button. It decides the display alone, as the backend checks the
// right itself.
bool ShowsOn(GuildRoleType role) {
    return role == GuildRoleType::CoLeader || role == GuildRoleType::Leader;
}

} // namespace

// The theme picks the sprite set, and isOwner picks the player's own background within it. Any
// theme other than Pink is drawn in blue.
void GuildMemberItemView::SetTheme(GuildTheme theme, bool isOwner) {
    const bool pink = theme == GuildTheme::Pink;
    _background->SetSprite(pink ? (isOwner ? _ownerPink : _generalPink) : (isOwner ? _ownerBlue : _generalBlue));
    _characterBackground->SetSprite(pink ? _characterPink : _characterBlue);
    _role->SetColor(pink ? Colors::GuildRoleTextPink : Colors::GuildRoleTextBlue);
}

void GuildMemberItemView::SetPicture(const std::string& picture, const HeroConfig& heroes) {
    ShowPicture(*_characterIcon, picture, heroes);
}

// White is set explicitly for everyone else: rows come from a pool, and a reused one could
// otherwise keep the yellow of the member it showed before.
void GuildMemberItemView::SetIsBattlePassOwner(bool owner) {
    _name->SetColor(owner ? Colors::BattlePassNameYellow : Color{1, 1, 1, 1});
}

// The name is written by a player, so it goes in as plain text, while the role, which is the
// game's own text, uses SetText.
void GuildMemberItemView::SetName(const PlayerText& text) {
    _name->SetPlainText(text);
}

void GuildMemberItemView::SetPosition(int position) {
    _position->SetText(Formatter::Amount(position));
}

void GuildMemberItemView::SetRole(const std::string& text) {
    _role->SetText(text);
}

// Normal and any value without a case of its own share the normal icon, so a row is never left
// without a choice.
const SpriteRef& GuildMemberItemView::IconFor(GuildMemberIconType type) const {
    switch (type) {
    case GuildMemberIconType::Hard: return _hardIcon;
    case GuildMemberIconType::Shield: return _shieldIcon;
    case GuildMemberIconType::Tickets: return _ticketsIcon;
    default: return _normalIcon;
    }
}

// Both figures take an icon with a finished text, so the same row can show chapters here and other
// figures elsewhere.
void GuildMemberItemView::SetFirstItem(GuildMemberIconType icon, const std::string& text) {
    _firstIcon->SetSprite(IconFor(icon));
    _firstText->SetText(text);
}

void GuildMemberItemView::SetSecondItem(GuildMemberIconType icon, const std::string& text) {
    _secondIcon->SetSprite(IconFor(icon));
    _secondText->SetText(text);
}

void GuildMemberItemView::SetActivityColor(Color color) {
    _activity->SetColor(color);
}

void GuildInfoPanelPresenter::Initialize() {
    // Tied to Lifetime() and not to the disposers of one opening, which CloseAsync clears:
    // otherwise the panel could be opened just once.
    _guildModel.OnShowGuildInfo().Subscribe([this](const std::string& id) { OpenForGuild(id); }).AddTo(Lifetime());
}

Task<> GuildInfoPanelPresenter::CloseAsync() {
    // Cleared before the base class's closing is awaited, so that a guild update arriving
    // meanwhile no longer redraws the panel.
    _currentGuildDisposer.Clear();
    _infoDisposer.Clear();
    co_await PanelPresenter::CloseAsync();
}

// Starts over for any guild, also when the panel is already showing another: what belonged to the
// previous guild is dropped first, then the loading state is set, and only then the panel opens,
// so old details do not flash up.
void GuildInfoPanelPresenter::OpenForGuild(const std::string& guildId) {
    _currentGuildDisposer.Clear();
    _infoDisposer.Clear();
    GuildInfoPanelView& view = View();
    view._loadingGroup->SetActive(true);
    view._errorGroup->SetActive(false);
    view._guildInfoGroup->SetActive(false);
    Open();
    // The player's own guild needs no fetch. If its document has not arrived yet, the loading
    // group stays until the model publishes it. The load is not awaited, so the subscriptions
    // below are in place while it runs.
    if (guildId != _guildModel.CurrentGuild().Value().GuildId)
        LoadGuildInfo(guildId).Forget();
    // The player's own guild stays live; so does another one once the player joins it, as a link's join shows the
    // guild before the player's document names it.
    // The model publishes the guild before the membership, so either may be the last to change.
    const auto showOwn = [this, guildId] {
        // Reads the model afresh instead of taking the delivered value, so that both subscriptions
        // can share it. The id is captured by copy, as the caller's reference may be gone when an
        // update comes.
        const CurrentGuildValue& guild = _guildModel.CurrentGuild().Value();
        if (guild.GuildId == guildId && guild.GuildInfo)
            UpdateGuildInfo(guild.GuildId, *guild.GuildInfo, false);
    };
    // For the player's own guild this subscription also brings the first drawing, since
    // LoadGuildInfo is skipped for it.
    _guildModel.CurrentGuild()
        .Subscribe([showOwn](const CurrentGuildValue&) { showOwn(); })
        .AddTo(_currentGuildDisposer);
    _guildModel.State()
        .Changes()
        .Subscribe([showOwn](GuildMembershipState) { showOwn(); })
        .AddTo(_currentGuildDisposer);
}

// Takes the id by value: the coroutine goes on after its caller has returned, when a reference
// could dangle.
Task<> GuildInfoPanelPresenter::LoadGuildInfo(std::string guildId) {
    const BackendResult<GuildInfoResponse> result =
        co_await _backend.GetGuild(std::move(guildId), _currentGuildDisposer.Token());
    if (!result.Success()) {
        View()._loadingGroup->SetActive(false);
        View()._errorGroup->SetActive(true);
        co_return;
    }
    // Converted to the guild document's form, so that one drawing method serves both sources. The
    // pending request is known only from this answer; the live path passes false.
    UpdateGuildInfo(result.Data.GuildId.value_or(""), GuildTypesDefinitionExtensions::ToGuildInfo(result.Data),
                    result.Data.JoinRequestPending);
}

void GuildInfoPanelPresenter::UpdateGuildInfo(const std::string& guildId, const GuildInfo& info, bool isRequested) {
    // Must come before anything is drawn. Rows and click handlers are added anew below, so without
    // this a second update would list the members twice and run each click twice.
    _infoDisposer.Clear();
    GuildInfoPanelView& view = View();
    view._loadingGroup->SetActive(false);
    view._errorGroup->SetActive(false);
    view._guildInfoGroup->SetActive(true);

    view._name->SetText(Formatter::GuildName(info.Name.value_or(""), info.Tag, info.GuildStatusType));
    // Players write the description, so its markup is escaped and appears as typed.
    view._description->SetText(EscapeRichText(info.Description.value_or("")));
    // Sums both modes over all members: one with 40 normal and 10 hard chapters and one with 25
    // and 0 give 75. Without members it stays 0.
    int chapters = 0;
    for (const auto& [id, member] : info.Members)
        chapters += member.HighestUnlockedChapter + member.HighestUnlockedChapterHard;
    view._totalChapters->SetText(Formatter::Amount(chapters));
    view._membersCount->SetText(
        Formatter::XoutY(static_cast<std::int64_t>(info.Members.Count()), IGuildModel::MaxMembers));
    const std::string language = info.Language.value_or("");
    view._language->SetText(EscapeRichText(GuildLanguageName(language)));
    view._flag->SetSprite(_languages.GetFlag(language));
    view._requiredChapter->SetText(Formatter::Amount(info.RequiredChapter));
    view._activityType->SetText(GuildTypesDefinitionExtensions::ToLocalizedString(info.GuildActivityType));
    view._banner->SetBanner(info.Banner);
    view._banner->SetLeague(info.GuildLeague);

    ShowButtons(guildId, info, isRequested);
    ShowMembers(info);
}

// Derives what is visible from the membership state, the player's role and progress, and the
// guild's own terms, then connects the buttons. Hidden buttons are connected too, as visibility
// alone decides what can be tapped.
void GuildInfoPanelPresenter::ShowButtons(const std::string& guildId, const GuildInfo& info, bool isRequested) {
    GuildInfoPanelView& view = View();
    const GuildMembershipState state = _guildModel.State().Value();
    // Both tests are needed: the id alone may already match while the membership is not yet
    // published as Joined.
    const bool ownGuild =
        state == GuildMembershipState::Joined && guildId == _guildModel.CurrentGuild().Value().GuildId;
    const std::optional<GuildMemberInfo> self = _guildModel.TryGetGuildMemberInfo(_social.UserId());
    const int chapter = _progress.Normal().CurrentChapter().Value();
    const bool inviteOnly = info.GuildStatusType == GuildStatusType::InviteOnly;
    const bool chapterTooLow = chapter < info.RequiredChapter;
    // Unknown is not NoGuild. Until the social document is read, neither the join button nor the
    // reason for its absence appears.
    const bool noGuild = state == GuildMembershipState::NoGuild;
    // A request that waits, sent from this panel before, from another device or by a link, shows as the join's own
    // answer does. The service says so, so a declined request, or one whose guild has trimmed it from its chat, shows
    // the guild as joinable again.
    const bool requested = noGuild && isRequested;

    // The player's own record may be absent, so it is tested before its role is read.
    view._editButton->SetVisible(ownGuild && self && ShowsOn(self->GuildRole));
    view._joinButton->SetVisible(_guildModel.IsUnlocked().Value() && noGuild && !inviteOnly && !chapterTooLow &&
                                 !requested);
    view._leaveButton->SetVisible(ownGuild);
    // Gives the reason in place of the button. At chapter 12 with 20 required, the button is
    // hidden and the text names 20. If guilds are merely not unlocked yet, both stay hidden.
    view._joinInfoGroup->SetActive(noGuild && (inviteOnly || chapterTooLow || requested));
    view._reportButton->SetVisible(!ownGuild);
    view._linkButton->SetVisible(ownGuild);
    view._copyNameButton->SetVisible(true);
    // Several reasons can hold at once, and the first in this order wins: a waiting request, then
    // invite only, then the chapter. The text is set even while its group is hidden.
    view._joinInfoText->SetText(
        requested    ? ScriptLocalization::guild_join_request_sent()
        : inviteOnly ? GuildTypesDefinitionExtensions::ToLocalizedString(GuildStatusType::InviteOnly)
                     : fmt::format("{} {}", ScriptLocalization::minimum_chapter_requirement(), info.RequiredChapter));

    // For the clipboard, where it is a text and never markup.
    const std::string plainName = fmt::format("{}#{}", Written(info.Name), info.Tag);
    // The handlers below capture the id and the guild by copy, because the references passed in
    // need not outlive this call. In a debug build the copied text also carries the guild's id on
    // a second line.
    view._copyNameButton->OnButtonClicked()
        .Subscribe([this, plainName, guildId] {
            CopyUserInfoToClipboard(_environment.IsDebugBuild() ? plainName + "\nGuildId: " + guildId : plainName);
        })
        .AddTo(_infoDisposer);
    view._reportButton->OnButtonClicked().Subscribe([this, guildId] { OnReportClicked(guildId); }).AddTo(_infoDisposer);
    view._joinButton->OnButtonClicked()
        .Subscribe([this, guildId, info] { OnJoinClicked(guildId, info); })
        .AddTo(_infoDisposer);
    view._leaveButton->OnButtonClicked().Subscribe([this] { OnLeaveClicked().Forget(); }).AddTo(_infoDisposer);
    // The form receives the guild as last drawn. A later update replaces this handler along with
    // its copy.
    view._editButton->OnButtonClicked()
        .Subscribe([this, guildId, info] { _createGuild.EditGuildInfo(guildId, info); })
        .AddTo(_infoDisposer);
    view._linkButton->OnButtonClicked().Subscribe([this] { OnLinkClicked(); }).AddTo(_infoDisposer);
}

// Sorts the best first by comparing tuples from left to right: normal chapters, hard chapters,
// role, then the latest time online. Members with 30 and 5 chapters come before 30 and 4, and
// those before 29 and 20. The role counts by its enumeration number, higher first. The sort is
// stable, so full ties keep the map's order.
std::vector<GuildInfoPanelPresenter::Ranked> GuildInfoPanelPresenter::RankMembers(const GuildInfo& guild) {
    std::vector<Ranked> members;
    // The id exists only as the map's key, so it is stored beside the member for the row's later
    // use.
    for (const auto& [id, member] : guild.Members)
        members.push_back({id, member});
    std::ranges::stable_sort(members, [](const Ranked& a, const Ranked& b) {
        const auto key = [](const GuildMemberInfo& m) {
            return std::tuple(m.HighestUnlockedChapter, m.HighestUnlockedChapterHard, static_cast<int>(m.GuildRole),
                              m.LastOnline);
        };
        return key(a.Member) > key(b.Member);
    });
    return members;
}

void GuildInfoPanelPresenter::ShowMembers(const GuildInfo& info) {
    // Read once, so that all rows measure their absence from the same moment.
    const std::int64_t now = _clock.UtcNow().ToUnixTimeMilliseconds();
    int position = 0;
    for (const Ranked& row : RankMembers(info)) {
        // Spawned under _infoDisposer, so the next drawing or the closing clears the rows together
        // with their click handlers.
        GuildMemberItemView& item = _rows.Spawn(_infoDisposer, View()._content);
        item.SetTheme(GuildTheme::Blue, row.UserId == _social.UserId());
        item.SetPicture(row.Member.Picture.value_or(""), _heroes);
        item.SetIsBattlePassOwner(IsUserBattlePassOwner(row.Member.BattlePassData, _clock));
        item.SetName(row.Member.Name.value_or(""));
        // Counts from 1 and goes up with every row, so members with equal chapters still get
        // different positions.
        item.SetPosition(++position);
        item.SetRole(GuildTypesDefinitionExtensions::ToLocalizedString(row.Member.GuildRole));
        item.SetFirstItem(GuildMemberIconType::Normal, Formatter::Amount(row.Member.HighestUnlockedChapter));
        item.SetSecondItem(GuildMemberIconType::Hard, Formatter::Amount(row.Member.HighestUnlockedChapterHard));
        // Both times are Unix milliseconds. A difference of 600,000 is 10 minutes, which is past
        // the 5 minutes for Green and so gives Gray.
        item.SetActivityColor(GuildTypesDefinitionExtensions::ToColor(GuildTypesDefinitionExtensions::ToOnlineStatus(
            TimeSpan::FromMilliseconds(static_cast<double>(now - row.Member.LastOnline)))));
        // The id is copied into the handler, because the sorted list lives only as long as this
        // loop.
        item.Button()
            .OnButtonClicked()
            .Subscribe([this, id = row.UserId] { _profiles.OpenPlayer(id); })
            .AddTo(_infoDisposer);
    }
}

// An open guild is joined at once with an empty message. One that needs approval first opens the
// request panel, whose callback carries the player's message into the same TryToJoin. Other
// statuses do nothing; for invite only the button is hidden anyway.
void GuildInfoPanelPresenter::OnJoinClicked(const std::string& guildId, const GuildInfo& info) {
    switch (info.GuildStatusType) {
    case GuildStatusType::Open: TryToJoin(guildId, "").Forget(); break;
    case GuildStatusType::ApprovalRequired:
        _sendRequest.OpenForGuild(
            PlayerText(fmt::format("{}#{}", Written(info.Name), info.Tag)),
            [this, guildId](const std::string& message) { TryToJoin(guildId, message).Forget(); });
        break;
    default: break;
    }
}

// Blocks input while the join runs, then shows its outcome in the open panel. Both strings are
// taken by value because the coroutine outlives the click that started it.
Task<> GuildInfoPanelPresenter::TryToJoin(std::string guildId, std::string message) {
    const BackendResult<JoinGuildResponse> result = co_await Blocker().BlockWhile(
        _guildModel.JoinGuild(std::move(guildId), std::move(message), _currentGuildDisposer.Token()));
    GuildInfoPanelView& view = View();
    if (result.Success()) {
        if (result.Data.GuildJoinStatusType == GuildJoinStatusType::WaitingForApproval) {
            // No redraw is started here, so the panel is set by hand to what ShowButtons draws for
            // a waiting request.
            view._joinButton->SetVisible(false);
            // The state is read again, as it may have changed while the call ran.
            view._joinInfoGroup->SetActive(_guildModel.State().Value() == GuildMembershipState::NoGuild);
            view._joinInfoText->SetText(ScriptLocalization::guild_join_request_sent());
        } else if (result.Data.GuildJoinStatusType == GuildJoinStatusType::Joined) {
            Close();
        }
        co_return;
    }
    // The error code is read only for this kind of failure; for any other the panel stays as it
    // is.
    if (result.ResultType != BackendResultType::BackendErrorCode)
        co_return;
    switch (static_cast<BackendResponseCodes>(result.ErrorCode)) {
    case BackendResponseCodes::UserAlreadyInGuild:
    // In both cases the offer to join no longer makes sense, so the panel closes instead of
    // showing a message.
    case BackendResponseCodes::GuildDoesNotExist: Close(); break;
    case BackendResponseCodes::UserOnGuildJoiningCooldown:
        _messages.ShowToaster(ScriptLocalization::feature_on_cooldown(), ToastSeconds);
        break;
    // The join button stays on a full guild, whose list of members may be older than the guild; a tap that did
    // nothing would leave the player guessing.
    case BackendResponseCodes::GuildIsFull:
        _messages.ShowToaster(ScriptLocalization::guild_is_full(), ToastSeconds);
        break;
    default: break;
    }
}

// Asks the player first and calls the backend only after a yes. The first call passes false, so
// that the backend can demand a second confirmation, which OnLeaveGuildResponse handles.
Task<> GuildInfoPanelPresenter::OnLeaveClicked() {
    const CancellationToken token = _currentGuildDisposer.Token();
    if (!co_await _messages.AskForConfirmationAsync(ScriptLocalization::guild_confirm_leave(), token,
                                                    ButtonColor::Default))
        co_return;
    co_await OnLeaveGuildResponse(co_await Blocker().BlockWhile(_guildModel.LeaveGuild(false)));
}

// Handles the answer to either call. A failure leaves the panel open and unchanged.
Task<> GuildInfoPanelPresenter::OnLeaveGuildResponse(BackendResult<LeaveGuildResponse> result) {
    if (!result.Success())
        co_return;
    switch (result.Data.LeaveGuildStatusType) {
    case LeaveGuildStatusType::LeftGuild:
    case LeaveGuildStatusType::LeftGuildAndDeleted: Close(); break;
    // Leaving as the last member deletes the guild, so a second question with a red button
    // follows. After a yes the call is repeated with true and its answer comes back into this same
    // method, where LeftGuildAndDeleted closes the panel. After a no the player stays a member.
    case LeaveGuildStatusType::LastMemberConfirmNeeded: {
        const CancellationToken token = _currentGuildDisposer.Token();
        if (co_await _messages.AskForConfirmationAsync(ScriptLocalization::guild_confirm_delete(), token,
                                                       ButtonColor::Red))
            co_await OnLeaveGuildResponse(co_await Blocker().BlockWhile(_guildModel.LeaveGuild(true)));
        break;
    }
    default: break;
    }
}

// Nothing is sent until the player confirms. The id is copied into the callback, which runs after
// this method may have returned.
void GuildInfoPanelPresenter::OnReportClicked(const std::string& guildId) {
    _messages.AskForConfirmation(
        ScriptLocalization::report_guild_message(),
        [this, guildId](bool yes) {
            if (yes)
                ReportToBackend(guildId);
        },
        ButtonColor::Default);
}

void GuildInfoPanelPresenter::ReportToBackend(const std::string& guildId) {
    // Runs under Lifetime() and not under the token of this opening, so closing the panel does not
    // take the report with it. The result is not awaited.
    _backend
        .ReportSuspectedBehaviour({.ReportedID = std::nullopt,
                                   .ReportedGuildID = guildId,
                                   .ReportReason = ReportReason::GuildOffensiveName,
                                   .Name = std::nullopt},
                                  Lifetime().Token())
        .Forget();
    // Follows whatever becomes of the backend call. The subject names the guild, and the body adds
    // the player's id, the app's version, the device model and its system.
    _email.SendEmail(_app.SupportEmail, fmt::format("{} Report Guild #{}", _app.ProductName, guildId),
                     fmt::format("Report Reason: Offensive name or description\n\n\nReporting #{}\nv{}\n{}\n{}",
                                 _userInfo.GetUserId(), _app.GetVersion(), _device.Model, _device.OperatingSystem));
}

void GuildInfoPanelPresenter::OnLinkClicked() {
    CopyUserInfoToClipboard(_deepLinks.GetJoinGuildLink());
}

// Shared by the name and the link button; the toast is the player's only sign that something was
// copied.
void GuildInfoPanelPresenter::CopyUserInfoToClipboard(const std::string& text) {
    _clipboard.SetText(text);
    _messages.ShowToaster(ScriptLocalization::copied(), ToastSeconds);
}

} // namespace brackwold
