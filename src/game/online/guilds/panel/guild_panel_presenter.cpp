/*
 * Drives the guild panel from the membership state: a loading circle while it is unknown, the
 * search without a guild, the header and chat in one. InitializeView makes the view pools and the
 * wiring that lasts as long as the presenter, then OnStateChanged clears and rebuilds what belongs
 * to one membership. Three disposers split the shorter lifetimes: the guild state, the search rows
 * and the chat lines. Each chat update throws away the spawned lines and builds them again through
 * SpawnMessage. Gift requests and text lines go out through the guild model with the guild state's
 * token, so they are tied to the membership they were sent in.
 */
#include "game/online/guilds/panel/guild_panel_presenter.h"

#include "base/format/format_text.h"
#include "base/inject/container.h"
#include "base/reactive/combine.h"
#include "base/records/serialization.h"
#include "base/text/decoration.h"
#include "engine/scene/scene_bindings.h"
#include "engine/text/rich_text.h"
#include "game/app/audio/i_audio_service.h"
#include "game/app/logging/i_logger.h"
#include "game/app/time/i_time_provider.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/item_catalog.h"
#include "game/localisation/script_localization.h"
#include "game/meta/jewels/i_jewels_model.h"
#include "game/meta/main_screen/i_main_screen_buttons.h"
#include "game/meta/progress/feature_unlock_config.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/meta/rewards/i_reward_targets_service.h"
#include "game/online/auth/i_authentication_service.h"
#include "game/online/guilds/guild_config.h"
#include "game/online/guilds/i_create_guild_panel_presenter.h"
#include "game/online/guilds/i_guild_gift_request_model.h"
#include "game/online/guilds/i_guild_model.h"
#include "game/online/guilds/i_guild_persistence.h"
#include "game/online/guilds/missions/i_guild_mission_model.h"
#include "game/online/guilds/missions/i_guild_missions_panel_model.h"
#include "game/online/guilds/panel/chat/guild_chat_message_views.h"
#include "game/online/guilds/panel/chat/guild_chat_texts.h"
#include "game/online/guilds/panel/i_guild_notification_model.h"
#include "game/online/inbox/i_inbox_model.h"
#include "game/online/social/i_player_profile_trigger.h"
#include "game/online/social/panels/sign_in_prompt.h"
#include "game/services/settings/language_config.h"
#include "game/ui/format/label_formatter.h"
#include "game/ui/format/number_formatter.h"
#include "game/ui/format/time_formatter.h"
#include "game/ui/messages/i_generic_message_service.h"

#include <algorithm>
#include <stdexcept>

namespace brackwold {

class AdvSearchGuildPanelView;
class GuildLeaderBoardsPanelView;
class GuildShopPanelView;

namespace {

const UserInfo& NoMember() {
    static const UserInfo none{std::string(), std::string()};
    return none;
}

// Messages carry differing numbers of members, so an index past the end gives the empty member
// instead of reading out of bounds. With one member, index 1 gives NoMember(). The reference
// otherwise points into the message and must not outlive it.
const UserInfo& MemberAt(const MessageContent& message, std::size_t index) {
    return index < message.Members.size() ? message.Members[index] : NoMember();
}

// Empty text counts as blank too, since all_of is true for an empty range. The unsigned char
// parameter matters: std::isspace is undefined for negative values, which the bytes of non-ASCII
// text can be where char is signed.
bool IsBlank(const std::string& text) {
    return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c) != 0; });
}

} // namespace

void GuildPanelPresenter::Initialize() {
    _logger.SetTag("GuildPanelPresenter");
    // The main screen button gets the notification stream itself, not its present value, so its
    // badge can follow later changes.
    _buttons.Add<GuildPanelView>(MainScreenButtonId::Guild, {.UnlockChapter = _unlocks.GuildUnlockChapter,
                                                             .Notification = _notifications.ShowNotification()});
}

// While the guild feature is locked, only a toast naming the chapter to reach appears, and the
// base OpenAsync is not run. Otherwise the panel opens first, and the sign-in prompt follows if
// the player is not authenticated.
Task<> GuildPanelPresenter::OpenAsync() {
    if (!_guild.IsUnlocked().Value()) {
        _messages.ShowToaster(Formatter::ReachChapter(_unlocks.GuildUnlockChapter), ToastSeconds);
        co_return;
    }
    // While the panel is open, these reward kinds are aimed at the close button. CloseAsync
    // cancels the override, so the two must stay paired. A view without a close button keeps the
    // usual targets.
    if (ReactiveButton* close = View().CloseButton())
        _rewardTargets.OverrideTargets(
            {RewardTargetType::Coins, RewardTargetType::Scrolls, RewardTargetType::Heroes, RewardTargetType::Dust},
            close->GetNode());
    co_await PanelPresenter::OpenAsync();
    if (_authentication.IsAuthenticated().Value())
        co_return;
    // First stands before Filter on purpose: the first closing of the prompt uses up the
    // subscription whether or not the player signed in. After a successful sign-in the filter
    // drops that closing and the panel stays open.
    Panels().Open<LogForSocialPanelView>();
    // Signed out, the panel holds nothing but its loading circle: turning the sign-in down leaves the guild too.
    ForPanel<LogForSocialPanelView>(Panels().OnClosed())
        .First()
        .Filter([this](PanelView*) { return !_authentication.IsAuthenticated().Value(); })
        .Subscribe([this](PanelView*) { Close(); })
        .AddTo(OpenDisposer());
}

// Closing counts as having read the chat, so the unread messages are cleared here, not on opening.
// Both this and the end of the reward override come before the base class closes the panel.
Task<> GuildPanelPresenter::CloseAsync() {
    _notifications.ClearUnreadMessages();
    _rewardTargets.CancelOverrides();
    co_await PanelPresenter::CloseAsync();
}

void GuildPanelPresenter::InitializeView() {
    GuildPanelView& view = View();
    SearchGuildView& search = view.SearchView();
    GuildChatView& chat = view.ChatView();
    // The pools must exist before the subscriptions below, because search results and chat updates
    // spawn from these pointers, which are null until now. They belong to the presenter's
    // lifetime, while the views spawned from them are handed to the shorter disposers.
    _guildRows =
        &InstantiateViewPool<GuildPreviewItemView>(_container, view.GuildPreviewItemTemplate, 0, true, &Lifetime());
    _systemMessages =
        &InstantiateViewPool<GuildChatMessageView>(_container, chat.SystemMessageTemplate, 0, true, &Lifetime());
    _textMessages =
        &InstantiateViewPool<GuildChatMessageView>(_container, chat.TextMessageTemplate, 0, true, &Lifetime());
    _requestJoinMessages =
        &InstantiateViewPool<GuildChatMessageView>(_container, chat.RequestJoinMessageTemplate, 0, true, &Lifetime());
    _battlePassMessages = &InstantiateViewPool<BattlePassChatMessageView>(_container, chat.BattlePassMessageTemplate, 0,
                                                                          true, &Lifetime());
    _giftMessages =
        &InstantiateViewPool<RequestGiftChatMessageView>(_container, chat.GiftMessageTemplate, 0, true, &Lifetime());
    _shareRunMessages =
        &InstantiateViewPool<ShareRunChatMessageView>(_container, chat.ShareRunMessageTemplate, 0, true, &Lifetime());
    _achievementMessages =
        &InstantiateViewPool<AchievementMessageView>(_container, chat.AchievementMessageTemplate, 0, true, &Lifetime());

    // The debounce lets only the last of several quick state changes through, so a passing state
    // does not build a face that is torn down at once. The subscription lives as long as the
    // presenter, not just while the panel is open.
    _guild.State()
        .DebounceFrames(1)
        .Subscribe([this](GuildMembershipState state) { OnStateChanged(state); })
        .AddTo(Lifetime());
    // Founding is a form of its own; where it is not there, neither is its button.
    ICreateGuildPanelPresenter* founding = _container.TryResolve<ICreateGuildPanelPresenter>();
    search.CreateGuildButton().SetVisible(founding != nullptr);
    if (founding)
        search.CreateGuildButton()
            .OnButtonClicked()
            .Subscribe([founding] { founding->CreateGuild(); })
            .AddTo(Lifetime());
    // The guild id is read at the click, so the header opens the guild the player is in at that
    // moment, not the one at wiring time.
    chat.Header()
        .Button()
        .OnButtonClicked()
        .Subscribe([this] { _guild.ShowGuildInfo(_guild.CurrentGuild().Value().GuildId); })
        .AddTo(Lifetime());
    // Ending the edit searches just as the button does. AsUnit drops the event's text so that both
    // streams have one type, and the handler reads the field itself.
    Merge(search.SearchButton().OnButtonClicked(), search.InputField().OnEndEdit().AsUnit())
        .Subscribe([this] { _guild.SearchGuild(View().SearchView().InputField().Text()); })
        .AddTo(Lifetime());
    // The advanced search is its own panel; where it is not there, its button is not either.
    search.AdvancedSearchButton().SetVisible(Panels().HasPanel(TypeIdOf<AdvSearchGuildPanelView>));
    search.AdvancedSearchButton()
        .OnButtonClicked()
        .Subscribe([this] { Panels().Open<AdvSearchGuildPanelView>(); })
        .AddTo(Lifetime());
    // This belongs to the presenter's lifetime, not the guild state's, so the latest result is
    // handled whenever it arrives, including one for the search that OnStateChanged starts.
    _guild.LastSearchResult()
        .Subscribe([this](const std::optional<SearchGuildResponse>& response) { OnSearchComplete(response); })
        .AddTo(Lifetime());
    chat.RankingButton()
        .OnButtonClicked()
        .Subscribe([this] { Panels().OpenAndReturn<GuildLeaderBoardsPanelView>(); })
        .AddTo(Lifetime());
    // The missions button shows its loading state until the mission model reports that it is
    // initialized.
    _mission.Initialized()
        .Subscribe([this](bool ready) { View().ChatView().MissionsButton().SetLoadingVisible(!ready); })
        .AddTo(Lifetime());
    WireMissionsBadge();
    chat.MissionsButton().OnButtonClicked().Subscribe([this] { _missionsPanel.TryOpen(); }).AddTo(Lifetime());
    chat.ShopButton()
        .OnButtonClicked()
        .Subscribe([this] { Panels().OpenAndReturn<GuildShopPanelView>(); })
        .AddTo(Lifetime());
}

// Any change in one of the five sources computes the badge afresh, so no other method has to
// refresh it.
void GuildPanelPresenter::WireMissionsBadge() {
    CombineLatest(
        [](std::int64_t tickets, bool active, bool welcomeShown, bool canCollectReward, bool complete) {
            // The badge shows for any one of three reasons: a reward to collect, an active mission
            // whose welcome was not shown, or a ticket to spend on an active, incomplete mission.
            // With an active mission, the welcome shown, no reward and 2 tickets it is on; at 0
            // tickets it goes off. A reward to collect turns it on even when no mission is active.
            return canCollectReward || (active && !welcomeShown) || (active && tickets >= 1 && !complete);
        },
        _currencies.GetCurrency(CurrencyType::GuildEventTicket), _mission.IsActive(),
        _persistence.WelcomeMessageShown(), _mission.CanCollectReward(), _mission.IsComplete())
        .Subscribe([this](bool shown) { View().ChatView().SetMissionsNotificationVisible(shown); })
        .AddTo(Lifetime());
}

// Everything of the former membership goes before the new face is shown: its subscriptions, its
// chat lines and the mark of the newest line. Without the reset of _newestLine, the first chat of
// a newly joined guild would be measured against the old guild's times and could chime.
void GuildPanelPresenter::OnStateChanged(GuildMembershipState state) {
    _guildStateDisposer.Clear();
    _chatDisposer.Clear();
    _newestLine.reset();
    View().SetState(state);
    switch (state) {
    case GuildMembershipState::Unknown: return;
    case GuildMembershipState::NoGuild:
        // Subscribed before the search below starts, so the search icon gives way to the loading
        // sign from the start of that search.
        _guild.IsSearchInProgress()
            .Subscribe([this](bool searching) { View().SearchView().SetSearchInProgress(searching); })
            .AddTo(_guildStateDisposer);
        // Searches at once with whatever the field holds, so the player finds guilds listed
        // without having typed anything.
        _guild.SearchGuild(View().SearchView().InputField().Text());
        return;
    case GuildMembershipState::Joined: OnJoined(); return;
    // SetState above has already thrown for values outside the enum. This one catches a defined
    // state that has no case here.
    default: throw std::out_of_range(FormatText("state: {0}", static_cast<int>(state)));
    }
}

// Each subscription made here goes into _guildStateDisposer, which OnStateChanged clears before
// calling this. That keeps a second joining from doubling the handlers, which would send each line
// or gift request twice.
void GuildPanelPresenter::OnJoined() {
    GuildChatView& chat = View().ChatView();
    _guild.CurrentGuild()
        .Subscribe([this](const CurrentGuildValue& current) { UpdateCurrentGuildInfo(current); })
        .AddTo(_guildStateDisposer);
    _chat.Documents()
        .Subscribe([this](const std::shared_ptr<const GuildChat>& documents) { OnChatUpdated(*documents); })
        .AddTo(_guildStateDisposer);
    Merge(chat.SendButton().OnButtonClicked(), chat.MessageInputField().OnSubmitted().AsUnit())
        .Subscribe([this] { SendMessage().Forget(); })
        .AddTo(_guildStateDisposer);

    // The controls are put back to idle because the last membership may have ended in the middle
    // of a send or a gift request, which sets them to loading or locks the input.
    chat.SendButton().SetLoadingVisible(false);
    chat.MessageInputField().SetInteractable(true);
    chat.GiftRequestButton().SetLoadingVisible(false);
    chat.GiftRequestButton().Button().SetInteractable(true);
    GuildRequestGiftView& choice = chat.RequestGiftView();
    choice.SetVisible(false);
    choice.CloseButton()
        .OnButtonClicked()
        .Subscribe([this] { View().ChatView().RequestGiftView().SetVisible(false); })
        .AddTo(_guildStateDisposer);

    // Gift sizes depend on the chapter reached in normal mode and are read once per joining. The
    // click handlers made below keep these amounts until the guild state changes again.
    const GiftRequestSettings gifts = _config.GetGiftRequestSettings(_progress.Normal().CurrentChapter().Value());
    SetupGiftRequestButton(choice.Scrolls(), _config.RandomScrollsItem.Id, gifts.Scrolls, true);
    SetupGiftRequestButton(choice.Orbs(), _config.OrbsItem.Id, gifts.Orbs, true);
    // Dust is on offer only once jewels are unlocked; the other two choices are always shown.
    SetupGiftRequestButton(choice.Dust(), _config.DustItem.Id, gifts.Dust, _jewels.IsUnlocked().Value());

    chat.GiftRequestButton()
        .Button()
        .OnButtonClicked()
        .Subscribe([this] {
            // One button does three jobs, chosen by the state at the moment of the click. In
            // CanRequest it only opens the choice of gifts; the request itself is sent by the
            // choice's own button, wired in SetupGiftRequestButton.
            switch (_giftRequests.State().Value()) {
            case GuildGiftRequestState::CanRequest: View().ChatView().RequestGiftView().SetVisible(true); break;
            case GuildGiftRequestState::CanClaim: ClaimGift().Forget(); break;
            case GuildGiftRequestState::Cooldown:
                _messages.ShowToaster(ScriptLocalization::feature_on_cooldown(), ToastSeconds);
                break;
            }
        })
        .AddTo(_guildStateDisposer);
    _giftRequests.GiftAmount()
        .Subscribe(
            [this](int gifts) { View().ChatView().GiftRequestButton().SetNotificationText(Formatter::Amount(gifts)); })
        .AddTo(_guildStateDisposer);
    // Redraws on every state change, using the latest time the clock gave. This is what draws the
    // request and claim looks, since the per-frame subscription passes nothing outside the
    // cooldown.
    _giftRequests.State()
        .Subscribe([this](GuildGiftRequestState) { RefreshGiftRequestButton(_time.OnUpdate().Value().UtcNow); })
        .AddTo(_guildStateDisposer);
    // Only the cooldown's clock needs every frame.
    _time.OnUpdate()
        .Filter([this](const TimeData&) { return _giftRequests.State().Value() == GuildGiftRequestState::Cooldown; })
        .Subscribe([this](const TimeData& time) { RefreshGiftRequestButton(time.UtcNow); })
        .AddTo(_guildStateDisposer);
}

// Sets the notification, colour and text together in each case, so nothing of the former state's
// look stays behind. The current time is passed in and matters only in the cooldown.
void GuildPanelPresenter::RefreshGiftRequestButton(DateTimeOffset now) {
    GuildRequestButtonView& button = View().ChatView().GiftRequestButton();
    switch (_giftRequests.State().Value()) {
    case GuildGiftRequestState::CanRequest:
        button.SetNotificationVisible(false);
        button.SetYellow();
        button.SetText(ScriptLocalization::button_request());
        break;
    case GuildGiftRequestState::CanClaim:
        button.SetNotificationVisible(true);
        button.SetGreen();
        button.SetText(ScriptLocalization::claim());
        break;
    case GuildGiftRequestState::Cooldown: {
        button.SetNotificationVisible(false);
        button.SetGray();
        // With the next request due at 12:00:00 and the time at 11:58:30, 90 seconds are left and
        // shown as a short time. At 12:00:05 the result is -5, so the loading text stands in until
        // the model leaves the cooldown.
        const double seconds = (_giftRequests.NextRequestTimeUtc() - now).TotalSeconds();
        button.SetText(ScriptLocalization::button_request() + "\n" +
                       (seconds < 0 ? ScriptLocalization::loading() : Formatter::ShortTime(seconds, false)));
        break;
    }
    }
}

// Fills one gift choice and wires its click. The item id and amount are copied into the handler,
// so the choice keeps what it was set up with.
void GuildPanelPresenter::SetupGiftRequestButton(GuildRequestGiftSelectionItemView& choice, int itemId, int amount,
                                                 bool isUnlocked) {
    choice.SetVisible(isUnlocked);
    // An id that the catalog does not know leaves the icon as it was; the choice still shows and
    // works.
    if (const ItemData* item = _items.TryGetItem(itemId))
        choice.SetIcon(item->Icon);
    // The amount is for one help, while the player sees the total that can come in. Were the limit
    // 10, an amount of 5 would show as 50.
    choice.SetText(Formatter::Amount(amount * IGuildModel::MaxGiftRequestHelpAmount));
    choice.Button()
        .OnButtonClicked()
        .Subscribe([this, itemId, amount] { RequestGift(itemId, amount).Forget(); })
        .AddTo(_guildStateDisposer);
}

Task<> GuildPanelPresenter::RequestGift(int itemId, int amount) {
    GuildRequestButtonView& button = View().ChatView().GiftRequestButton();
    // The choice closes before the send is awaited, so no second gift can be picked from it while
    // the first request is on its way.
    View().ChatView().RequestGiftView().SetVisible(false);
    button.SetLoadingVisible(true);
    // The message carries the amount of one help and the limit as separate fields, not the product
    // shown on the choice.
    const std::string request =
        Serialize(RequestGiftDTO{.Payout = {itemId, amount, 0}, .MaxAmount = IGuildModel::MaxGiftRequestHelpAmount});
    co_await _guild.SendGuildMessage(request, GuildChatMessageType::GiftRequest, _guildStateDisposer.Token());
    button.SetLoadingVisible(false);
}

// Only the loading sign is handled here. The button's look and the number of gifts follow from the
// State and GiftAmount subscriptions made in OnJoined.
Task<> GuildPanelPresenter::ClaimGift() {
    GuildRequestButtonView& button = View().ChatView().GiftRequestButton();
    button.SetLoadingVisible(true);
    co_await _inbox.ClaimGuildGifts();
    button.SetLoadingVisible(false);
}

Task<> GuildPanelPresenter::SendMessage() {
    GuildChatView& chat = View().ChatView();
    // A copy is taken because the coroutine suspends below, and the text sent should be the one
    // checked here. Blank text ends the call silently, with no error and with the field left as it
    // is.
    const std::string text = chat.MessageInputField().Text();
    if (IsBlank(text))
        co_return;
    // The input is locked during the send, so that clearing the field on success cannot wipe out
    // something typed in the meantime.
    chat.MessageInputField().SetInteractable(false);
    chat.SendButton().SetLoadingVisible(true);
    const auto result = co_await _guild.SendGuildMessage(text, GuildChatMessageType::Text, _guildStateDisposer.Token());
    // The field is emptied only on success. After a failure the player's text is still there to be
    // sent again.
    if (result.Success())
        chat.MessageInputField().SetText("");
    else
        _messages.ShowError();
    chat.SendButton().SetLoadingVisible(false);
    chat.MessageInputField().SetInteractable(true);
}

// Without guild info the header keeps what it last showed.
void GuildPanelPresenter::UpdateCurrentGuildInfo(const CurrentGuildValue& current) {
    if (!current.GuildInfo)
        return;
    const GuildInfo& info = *current.GuildInfo;
    GuildPreviewItemView& header = View().ChatView().Header();
    header.SetBanner(info.Banner, info.GuildLeague);
    // Players choose guild names, so markup in them is escaped and shows as plain characters. A
    // missing name becomes empty text.
    header.SetName(EscapeRichText(info.Name.value_or("")));
    header.SetMembersCount(info.Members.Count());
    // The guild's total adds up both modes of all members. Members at 12 normal and 3 hard, and at
    // 7 normal and 0 hard, give 22.
    int chapters = 0;
    for (const auto& [id, member] : info.Members)
        chapters += member.HighestUnlockedChapter + member.HighestUnlockedChapterHard;
    header.SetTotalChapters(chapters);
}

// The rows of the last result are removed first, even when the new response is empty or missing,
// so rows from two searches never mix.
void GuildPanelPresenter::OnSearchComplete(const std::optional<SearchGuildResponse>& response) {
    _searchDisposer.Clear();
    SearchGuildView& search = View().SearchView();
    // No response, or one without a result, does not count as nothing found. The notice needs a
    // result list that is there and empty.
    search.SetNoGuildsFoundVisible(response && response->Result && response->Result->empty());
    // The face opens on the guilds on offer: before a name is searched for, an empty list invites a search.
    search.SetNoGuildsFoundText(IsBlank(search.InputField().Text()) ? ScriptLocalization::guild_search_none_open()
                                                                    : ScriptLocalization::guild_search_no_results());
    if (!response || !response->Result)
        return;
    for (const SearchResponse& guild : *response->Result) {
        GuildPreviewItemView& row = _guildRows->Spawn(_searchDisposer, &search.Content());
        row.SetBanner(guild.Banner, guild.GuildLeague);
        row.SetName(Formatter::GuildName(guild.Name.value_or(""), guild.Tag, guild.GuildStatusType));
        row.SetMembersCount(guild.Members);
        row.SetChapterRequirement(guild.RequiredChapter);
        row.SetFlag(_languages.GetFlag(guild.Language.value_or("")));
        row.SetTotalChapters(guild.TotalChapters);
        // The id is copied into the handler because the response is only borrowed for this call,
        // while a click can come much later. The handler goes into _searchDisposer along with its
        // row.
        row.Button()
            .OnButtonClicked()
            .Subscribe([this, id = guild.GuildId.value_or("")] { _guild.ShowGuildInfo(id); })
            .AddTo(_searchDisposer);
    }
}

// The chat is rebuilt in full, with no comparison of old and new lines. Clearing _chatDisposer
// first releases the old views, the line presenters and the click handlers together; otherwise
// each update would add the whole chat again.
void GuildPanelPresenter::OnChatUpdated(const GuildChat& chat) {
    ChimeForNewLines(chat);
    _chatDisposer.Clear();
    for (const auto& [id, message] : chat) {
        // Declared inside the loop so that it starts empty for each line. Kinds that leave it
        // empty get no click handler here, and the others open the profile of the member it names.
        std::string profileId;
        GuildChatMessageView* view = SpawnMessage(id, message, profileId);
        if (view && !profileId.empty())
            view->MessageButton()
                .OnButtonClicked()
                .Subscribe([this, profileId] { _profiles.OpenPlayer(profileId); })
                .AddTo(_chatDisposer);
    }
    // The newest line is at the bottom, in sight.
    View().ChatView().ChatScroll().SetNormalizedPosition(0);
}

// A line that another member writes chimes once as it comes into the chat on screen. The chat as it stands when the
// guild is joined is no news, one's own line has had the send button's click, and a closed panel is off screen.
void GuildPanelPresenter::ChimeForNewLines(const GuildChat& chat) {
    // With _newestLine at 100 and lines at 90, 100 and 120, the first two are passed over and 120
    // becomes the new mark. On the first reading no line is passed over, because the mark is not
    // set yet. An empty first chat stores 0, so that a line written later still counts as new.
    std::int64_t newest = _newestLine.value_or(0);
    bool isFromOthers = false;
    for (const auto& [id, message] : chat) {
        if (message.Timestamp <= newest && _newestLine)
            continue;
        newest = std::max(newest, message.Timestamp);
        // One line from someone else is enough, and several new lines in one update still give a
        // single sound.
        isFromOthers = isFromOthers || MemberAt(message, 0).UserId.value_or("") != _authentication.UserId();
    }
    // Must be taken before the mark is overwritten, since afterwards it is always set. The mark
    // moves on even while the panel is hidden, so lines that came in then do not chime when it
    // opens again.
    const bool isNews = _newestLine.has_value();
    _newestLine = newest;
    if (isNews && isFromOthers && View().Visible())
        _audio.PlaySfx(SfxClipType::TalentSelection);
}

// Picks the pool by message type. The kinds with a presenter of their own hand the spawned view to
// its factory, and the rest are filled here. Views and presenters alike go into _chatDisposer, so
// they live until the next chat update or state change.
GuildChatMessageView* GuildPanelPresenter::SpawnMessage(const std::string& id, const MessageContent& message,
                                                        std::string& profileId) {
    using enum GuildChatMessageType;
    Node* content = &View().ChatView().ChatContent();
    const UserInfo& first = MemberAt(message, 0);
    const auto colourised = [this](const UserInfo& member) {
        return ColorizeBattlePassName(member.Name.value_or(""),
                                      _guild.IsUserBattlePassOwner(member.UserId.value_or("")));
    };
    switch (message.Type) {
    case System:
        // A request to join has to be taken out here: SpawnSystemMessage has no case for it and
        // would log it as unsupported and hide it.
        if (message.SubType == static_cast<int>(GuildSystemMessages::RequestToJoin)) {
            GuildChatMessageView& view = _requestJoinMessages->Spawn(_chatDisposer, content);
            _requestJoinPresenters.Create(id, message, view, _chatDisposer);
            profileId = first.UserId.value_or("");
            return &view;
        }
        return SpawnSystemMessage(id, message, profileId);
    case Text: {
        GuildChatMessageView& view = _textMessages->Spawn(_chatDisposer, content);
        view.SetName(colourised(first));
        view.SetContent(EscapeRichText(message.Message.value_or("")));
        // Bubbles of other members are flipped and the player's own are not, judged by user id and
        // not by name.
        view.SetFlipped(first.UserId.value_or("") != _authentication.UserId());
        profileId = first.UserId.value_or("");
        return &view;
    }
    case GiftRequest: {
        // profileId stays empty for this kind, as for battle pass and shared run lines, so
        // OnChatUpdated adds no profile click to the bubble.
        RequestGiftChatMessageView& view = _giftMessages->Spawn(_chatDisposer, content);
        _giftPresenters.Create(id, message, view, _chatDisposer);
        return &view;
    }
    case BattlePassOwnership: {
        BattlePassChatMessageView& view = _battlePassMessages->Spawn(_chatDisposer, content);
        _battlePassPresenters.Create(id, message, view, _chatDisposer);
        return &view;
    }
    case ShareRun: {
        ShareRunChatMessageView& view = _shareRunMessages->Spawn(_chatDisposer, content);
        _shareRunPresenters.Create(id, message, view, _chatDisposer);
        return &view;
    }
    case NewAreaUnlocked:
    case NewHardAreaUnlocked:
    case GuildMissionComplete: {
        AchievementMessageView& view = _achievementMessages->Spawn(_chatDisposer, content);
        // A number, which the view reads and never shows as it came.
        view.SetMessage(message.Type, colourised(first), Written(message.Message));
        profileId = first.UserId.value_or("");
        return &view;
    }
    case GuildOfferBought: {
        GuildChatMessageView& view = _systemMessages->Spawn(_chatDisposer, content);
        // The pool is shared with SpawnSystemMessage, so the theme is set each time and not left
        // to what a reused view last had.
        view.SetTheme(GuildChatMessageTheme::Purple);
        view.SetContent(FormatText(ScriptLocalization::guild_event_offer_chat_message(), colourised(first)));
        profileId = first.UserId.value_or("");
        return &view;
    }
    // Any other type spawns nothing, and OnChatUpdated skips the null.
    default: return nullptr;
    }
}

// Spawns the view first and then fills it by sub type. Most cases differ only in theme, text and
// the order of the members, which the fill helper takes as arguments.
GuildChatMessageView* GuildPanelPresenter::SpawnSystemMessage(const std::string& id, const MessageContent& message,
                                                              std::string& profileId) {
    using enum GuildSystemMessages;
    using Theme = GuildChatMessageTheme;
    const UserInfo& first = MemberAt(message, 0);
    const UserInfo& second = MemberAt(message, 1);
    const auto name = [this](const UserInfo& member) {
        return ColorizeBattlePassName(member.Name.value_or(""),
                                      _guild.IsUserBattlePassOwner(member.UserId.value_or("")));
    };
    GuildChatMessageView& view = _systemMessages->Spawn(_chatDisposer, &View().ChatView().ChatContent());
    view.SetTheme(Theme::Blue);
    // The shown member goes to {0} in the text and the other, if there is one, to {1}. The last
    // argument decides separately whose profile a click on the line opens.
    const auto fill = [&](Theme theme, const std::string& term, const UserInfo& shown, const UserInfo* other,
                          const UserInfo& profile) {
        view.SetTheme(theme);
        view.SetContent(other ? FormatText(term, name(shown), name(*other)) : FormatText(term, name(shown)));
        profileId = profile.UserId.value_or("");
    };
    switch (static_cast<GuildSystemMessages>(message.SubType)) {
    case CreatedGuild:
        fill(Theme::Blue, ScriptLocalization::guild_system_message_create_guild(), first, nullptr, first);
        break;
    // With members A and B, the text gets A as {0} and B as {1}, and a click opens A.
    case Accepted: fill(Theme::Blue, ScriptLocalization::guild_system_message_accepted(), first, &second, first); break;
    case Declined: fill(Theme::Red, ScriptLocalization::guild_system_message_declined(), first, &second, first); break;
    case Joined: fill(Theme::Blue, ScriptLocalization::guild_system_message_joined(), first, nullptr, first); break;
    case Left: fill(Theme::Red, ScriptLocalization::guild_system_message_left(), first, nullptr, first); break;
    // From here to Banned the members are swapped: with A and B, the text gets B as {0} and A as
    // {1}, and a click opens B. Swapping them back would turn the sentence round.
    case Promoted:
        fill(Theme::Blue, ScriptLocalization::guild_system_message_promoted(), second, &first, second);
        break;
    case Demoted: fill(Theme::Red, ScriptLocalization::guild_system_message_demoted(), second, &first, second); break;
    case Kicked: fill(Theme::Red, ScriptLocalization::guild_system_message_kicked(), second, &first, second); break;
    case Banned: fill(Theme::Red, ScriptLocalization::guild_system_message_banned(), second, &first, second); break;
    case ChangedGuildInfo:
        fill(Theme::Blue, ScriptLocalization::guild_system_message_change_info(), first, nullptr, first);
        break;
    case RequestNoLongerValid:
        fill(Theme::Gray, ScriptLocalization::guild_system_message_request_no_longer_valid(), first, nullptr, first);
        break;
    case TookOverGuild:
        fill(Theme::Blue, ScriptLocalization::guild_system_message_took_over_guild(), first, &second, first);
        break;
    default:
        // insert reports true only the first time an id is added, so a rebuild of the chat does
        // not log the same line again.
        if (_unsupportedLines.insert(id).second)
            _logger.Error("System message type not supported: {}", message.SubType);
        // The view has already been spawned, so it is hidden and stays with _chatDisposer until
        // the next clearing. Returning null keeps the caller from adding a click.
        view.SetVisible(false);
        return nullptr;
    }
    return &view;
}

} // namespace brackwold
