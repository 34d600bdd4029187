#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text_field.h"
#include "engine/scene/template_ref.h"
#include "engine/text/label.h"
#include "game/online/guilds/guild_types.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/format/number_formatter.h"
#include "game/ui/panels/panel_view.h"

namespace brackwold {

class GuildBannerView;
class GuildRequestGiftView;

/// One guild: banner and league, name, members out of the most a guild may have, the chapter it asks for, the sum of
/// its members' chapters and its language's flag. The whole row is a button.
class GuildPreviewItemView final : public Component {
public:
    ReactiveButton& Button() const { return *_button; }
    void SetName(const std::string& text) { _name->SetText(text); }
    void SetMembersCount(int count);
    void SetChapterRequirement(int chapter);
    void SetTotalChapters(int chapters) { _totalChapters->SetText(Formatter::Amount(chapters)); }
    void SetFlag(const SpriteRef& flag);
    void SetBanner(const GuildBannerData& banner, int league);
    GuildBannerView& Banner() const { return *_banner; }

private:
    GuildBannerView* _banner = nullptr;
    ReactiveButton* _button = nullptr;
    Label* _name = nullptr;
    IfPresent<Node> _members;
    Label* _membersCount = nullptr;
    IfPresent<Node> _requirement;
    IfPresent<Label> _chapterRequirement;
    Label* _totalChapters = nullptr;
    IfPresent<Image> _flag;

public:
    COMPONENT(GuildPreviewItemView, _banner, _button, _name, _members, _membersCount, _requirement, _chapterRequirement,
              _totalChapters, _flag);
};

/// The gift request button: yellow while a gift can be asked for, green with a count while gifts wait to be claimed,
/// grey with the time left while the cooldown runs.
class GuildRequestButtonView final : public Component {
public:
    ReactiveButton& Button() const { return *_button; }
    void SetYellow() { _buttonImage->SetSprite(_yellowSprite); }
    void SetGray() { _buttonImage->SetSprite(_graySprite); }
    void SetGreen() { _buttonImage->SetSprite(_greenSprite); }
    void SetLoadingVisible(bool loading) { _button->SetLoadingVisible(loading); }
    void SetNotificationVisible(bool visible) { _notificationGroup->SetActive(visible); }
    void SetNotificationText(const std::string& text) { _notificationText->SetText(text); }
    void SetText(const std::string& text) { _button->SetText(text); }

private:
    SpriteRef _yellowSprite;
    SpriteRef _graySprite;
    SpriteRef _greenSprite;
    Image* _buttonImage = nullptr;
    ReactiveButton* _button = nullptr;
    Node* _notificationGroup = nullptr;
    Label* _notificationText = nullptr;

public:
    COMPONENT(GuildRequestButtonView, _yellowSprite, _graySprite, _greenSprite, _buttonImage, _button,
              _notificationGroup, _notificationText);
};

/// The face of a player without a guild: a search by name, the advanced search, the guilds found, and founding one.
class SearchGuildView final : public Component {
public:
    Node& Content() const { return *_content; }
    ReactiveButton& SearchButton() const { return *_searchButton; }
    ReactiveButton& AdvancedSearchButton() const { return *_advancedSearchButton; }
    ReactiveButton& CreateGuildButton() const { return *_createGuildButton; }
    TextField& InputField() const { return *_inputField; }
    void SetNoGuildsFoundVisible(bool visible) { _noGuildsFound->SetActive(visible); }
    /// What the empty list says: a name searched for and not found, or no guild on offer at all.
    void SetNoGuildsFoundText(const std::string& text);
    /// A spinner stands in for the search icon.
    void SetSearchInProgress(bool searching);

private:
    Node* _content = nullptr;
    ReactiveButton* _searchButton = nullptr;
    ReactiveButton* _advancedSearchButton = nullptr;
    ReactiveButton* _createGuildButton = nullptr;
    TextField* _inputField = nullptr;
    Node* _noGuildsFound = nullptr;
    Label* _noGuildsFoundText = nullptr;
    Node* _searchIcon = nullptr;
    Node* _searchLoading = nullptr;

public:
    COMPONENT(SearchGuildView, _content, _searchButton, _advancedSearchButton, _createGuildButton, _inputField,
              _noGuildsFound, _noGuildsFoundText, _searchIcon, _searchLoading);
};

/// The face of a member: the guild's header, its chat with the templates of each kind of line, the send box, the gift
/// request and its choice, and the ways to the missions, the shop and the ranking.
class GuildChatView final : public Component {
public:
    GuildPreviewItemView& Header() const { return *_header; }
    GuildRequestButtonView& GiftRequestButton() const { return *_giftRequestButton; }
    ReactiveButton& SendButton() const { return *_sendButton; }
    TextField& MessageInputField() const { return *_messageInputField; }
    Node& ChatContent() const { return *_chatContent; }
    ScrollView& ChatScroll() const { return *_chatScroll; }
    GuildRequestGiftView& RequestGiftView() const { return *_requestGiftView; }
    ReactiveButton& MissionsButton() const { return *_missionsButton; }
    ReactiveButton& ShopButton() const { return *_shopButton; }
    ReactiveButton& RankingButton() const { return *_rankingButton; }
    void SetVisible(bool visible) { SetActive(visible); }
    void SetMissionsNotificationVisible(bool visible) { _missionsNotification->SetActive(visible); }

    TemplateRef SystemMessageTemplate;
    TemplateRef TextMessageTemplate;
    TemplateRef RequestJoinMessageTemplate;
    TemplateRef BattlePassMessageTemplate;
    TemplateRef GiftMessageTemplate;
    TemplateRef ShareRunMessageTemplate;
    TemplateRef AchievementMessageTemplate;

private:
    GuildPreviewItemView* _header = nullptr;
    GuildRequestButtonView* _giftRequestButton = nullptr;
    ReactiveButton* _sendButton = nullptr;
    TextField* _messageInputField = nullptr;
    Node* _chatContent = nullptr;
    ScrollView* _chatScroll = nullptr;
    GuildRequestGiftView* _requestGiftView = nullptr;
    ReactiveButton* _missionsButton = nullptr;
    ReactiveButton* _shopButton = nullptr;
    ReactiveButton* _rankingButton = nullptr;
    Node* _missionsNotification = nullptr;

public:
    COMPONENT(GuildChatView, _header, _giftRequestButton, _sendButton, _messageInputField, _chatContent, _chatScroll,
              _requestGiftView, _missionsButton, _shopButton, _rankingButton, _missionsNotification,
              SystemMessageTemplate, TextMessageTemplate, RequestJoinMessageTemplate, BattlePassMessageTemplate,
              GiftMessageTemplate, ShareRunMessageTemplate, AchievementMessageTemplate);
};

/// The guild's home screen, with the face that the player's membership calls for, and a spinner while it is not
/// known.
class GuildPanelView final : public PanelView {
public:
    SearchGuildView& SearchView() const { return *_searchView; }
    GuildChatView& ChatView() const { return *_chatView; }
    /// Throws std::out_of_range for a state that does not exist.
    void SetState(GuildMembershipState state);

    TemplateRef GuildPreviewItemTemplate;

private:
    Node* _searchBackground = nullptr;
    Node* _chatBackground = nullptr;
    Node* _loadingCircle = nullptr;
    SearchGuildView* _searchView = nullptr;
    GuildChatView* _chatView = nullptr;

public:
    COMPONENT(GuildPanelView, _searchBackground, _chatBackground, _loadingCircle, _searchView, _chatView,
              GuildPreviewItemTemplate);
};

} // namespace brackwold
