/*
 * Sets out a panel for one guild's details: a row for a member, a view that holds the scene parts,
 * and a presenter that works on both. OpenForGuild starts from a guild id and LoadGuildInfo is the
 * asynchronous step for that id, while UpdateGuildInfo, ShowButtons and ShowMembers work from
 * details already at hand. Joining, leaving and reporting each have a click method and a separate
 * method for the request or its answer. The rows come from an injected pool and are not fields of
 * the view.
 */
#pragma once

#include "base/text/player_text.h"
#include "game/online/backend/backend_result.h"
#include "game/online/guilds/banner/guild_banner_view.h"
#include "game/online/guilds/guild_types.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"

#include <string>
#include <vector>

namespace brackwold {

// Bare names are enough here because the classes below hold or pass these types only by reference
// or pointer. Code that calls into them needs their full headers.
struct AppConfig;
struct DeviceFacts;
struct HeroConfig;
struct LanguageConfig;
class IBackendService;
class IClipboard;
class IClock;
class ICreateGuildPanelPresenter;
class IEmailUtility;
class IEnvironmentProvider;
class IGenericMessageService;
class IGuildDeepLinkModel;
class IGuildModel;
class IGuildSendRequestPanelPresenter;
class IPlayerProfileTrigger;
class IProgressPersistence;
class ISocialModel;
class IUserInfoService;
class Label;
template <class T>
class IViewPool;

/// One member of a guild: place, portrait, name, rank, two figures with their icons, and how lately it was online.
class GuildMemberItemView final : public Component {
public:
    // Dereferences without a check, so the button must be set before the first call.
    ReactiveButton& Button() const { return *_button; }
    void SetTheme(GuildTheme theme, bool isOwner);
    void SetPicture(const std::string& picture, const HeroConfig& heroes);
    void SetIsBattlePassOwner(bool owner);
    void SetName(const PlayerText& text);
    void SetPosition(int position);
    void SetRole(const std::string& text);
    void SetFirstItem(GuildMemberIconType icon, const std::string& text);
    void SetSecondItem(GuildMemberIconType icon, const std::string& text);
    void SetActivityColor(Color color);

private:
    // The result is a reference, so it must name something that outlives the call, such as the
    // icon fields of this row, and never a local.
    const SpriteRef& IconFor(GuildMemberIconType type) const;

    ReactiveButton* _button = nullptr;
    Label* _position = nullptr;
    Label* _name = nullptr;
    Label* _role = nullptr;
    Label* _firstText = nullptr;
    Label* _secondText = nullptr;
    Image* _firstIcon = nullptr;
    Image* _secondIcon = nullptr;
    Image* _characterIcon = nullptr;
    Image* _background = nullptr;
    Image* _characterBackground = nullptr;
    Widget* _activity = nullptr;
    // The names vary by colour and by general or owner, the same two things that SetTheme takes as
    // arguments. The character sprites vary by colour alone.
    SpriteRef _generalBlue, _ownerBlue, _generalPink, _ownerPink, _characterBlue, _characterPink;
    /// The icons of the figures, by GuildMemberIconType.
    SpriteRef _normalIcon, _hardIcon, _shieldIcon, _ticketsIcon;

public:
    // Names every field of the row in the order of declaration. The pointers start as null and
    // nothing else in the class declaration sets them, so a new field belongs in this list too.
    COMPONENT(GuildMemberItemView, _button, _position, _name, _role, _firstText, _secondText, _firstIcon, _secondIcon,
              _characterIcon, _background, _characterBackground, _activity, _generalBlue, _ownerBlue, _generalPink,
              _ownerPink, _characterBlue, _characterPink, _normalIcon, _hardIcon, _shieldIcon, _ticketsIcon);
};

/// A guild's details and members, and what the viewer may do with the guild.
class GuildInfoPanelView final : public PanelView {
public:
    // These fields are public and the view has no setters, so the presenter can write to them
    // directly. The member row does the opposite and keeps its parts behind methods.
    Node* _loadingGroup = nullptr;
    Node* _errorGroup = nullptr;
    Node* _guildInfoGroup = nullptr;
    Label* _name = nullptr;
    Label* _description = nullptr;
    Label* _totalChapters = nullptr;
    Label* _membersCount = nullptr;
    Label* _requiredChapter = nullptr;
    Label* _activityType = nullptr;
    Label* _language = nullptr;
    Image* _flag = nullptr;
    GuildBannerView* _banner = nullptr;
    ReactiveButton* _copyNameButton = nullptr;
    ReactiveButton* _reportButton = nullptr;
    ReactiveButton* _joinButton = nullptr;
    ReactiveButton* _leaveButton = nullptr;
    ReactiveButton* _editButton = nullptr;
    ReactiveButton* _linkButton = nullptr;
    Node* _joinInfoGroup = nullptr;
    Label* _joinInfoText = nullptr;
    Node* _content = nullptr;

    COMPONENT(GuildInfoPanelView, _loadingGroup, _errorGroup, _guildInfoGroup, _name, _description, _totalChapters,
              _membersCount, _requiredChapter, _activityType, _language, _flag, _banner, _copyNameButton, _reportButton,
              _joinButton, _leaveButton, _editButton, _linkButton, _joinInfoGroup, _joinInfoText, _content);
};

/// Opens for any guild that someone asks to show. The player's own guild stays live with its document; another is
/// what one fetch found. Managing single members is the profile's, and join requests the chat's.
class GuildInfoPanelPresenter final : public PanelPresenter<GuildInfoPanelView> {
public:
    void Initialize() override;
    Task<> CloseAsync() override;
    void OpenForGuild(const std::string& guildId);

    // Carries the user id beside a copy of the member, because members are keyed by id in the
    // guild and a sorted vector would otherwise lose the key. Being a copy, it stays valid after
    // the guild document is replaced.
    struct Ranked {
        std::string UserId;
        GuildMemberInfo Member;
    };
    /// Chapters, then hard chapters, then rank, then the latest online; equal members keep the document's order.
    static std::vector<Ranked> RankMembers(const GuildInfo& guild);

private:
    // The id is taken by value because a coroutine keeps its own copy of such a parameter. A
    // reference could dangle once the first wait lets the caller go on.
    Task<> LoadGuildInfo(std::string guildId);
    /// `isRequested`: the service says that the player's request to join waits there.
    void UpdateGuildInfo(const std::string& guildId, const GuildInfo& info, bool isRequested);
    void ShowButtons(const std::string& guildId, const GuildInfo& info, bool isRequested);
    void ShowMembers(const GuildInfo& info);
    // The id and details are borrowed from the caller, so a click handler that runs later must
    // hold its own copies to pass in.
    void OnJoinClicked(const std::string& guildId, const GuildInfo& info);
    // Both strings are by value for the same reason as in LoadGuildInfo: they must last across the
    // waits.
    Task<> TryToJoin(std::string guildId, std::string message);
    Task<> OnLeaveClicked();
    Task<> OnLeaveGuildResponse(BackendResult<LeaveGuildResponse> result);
    void OnReportClicked(const std::string& guildId);
    void ReportToBackend(const std::string& guildId);
    void OnLinkClicked();
    void CopyUserInfoToClipboard(const std::string& text);

    // References have to be bound during construction and can't be changed later, so none of these
    // needs a null check. The ones marked const are only read through here.
    IGuildModel& _guildModel = Inject();
    IBackendService& _backend = Inject();
    ISocialModel& _social = Inject();
    IViewPool<GuildMemberItemView>& _rows = Inject();
    IGuildSendRequestPanelPresenter& _sendRequest = Inject();
    ICreateGuildPanelPresenter& _createGuild = Inject();
    const LanguageConfig& _languages = Inject();
    IGenericMessageService& _messages = Inject();
    IPlayerProfileTrigger& _profiles = Inject();
    IProgressPersistence& _progress = Inject();
    const IClock& _clock = Inject();
    const AppConfig& _app = Inject();
    IUserInfoService& _userInfo = Inject();
    IGuildDeepLinkModel& _deepLinks = Inject();
    const IEnvironmentProvider& _environment = Inject();
    IClipboard& _clipboard = Inject();
    IEmailUtility& _email = Inject();
    const DeviceFacts& _device = Inject();
    const HeroConfig& _heroes = Inject();
    // Two disposers let the subscriptions to the current guild and those tied to the shown details
    // end separately. Both take Lifetime() from the base class, which is already constructed when
    // these members are set up.
    TransientDisposer _currentGuildDisposer{Lifetime()};
    TransientDisposer _infoDisposer{Lifetime()};
};

} // namespace brackwold
