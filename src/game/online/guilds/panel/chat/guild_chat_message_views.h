#pragma once

#include "base/inject/inject.h"
#include "engine/canvas/image.h"
#include "engine/canvas/progress_bar.h"
#include "engine/render/sprite_ref.h"
#include "engine/text/label.h"
#include "game/online/guilds/guild_types.h"
#include "game/run/game_mode.h"
#include "game/ui/controls/reactive_button.h"

namespace brackwold {

struct AreaConfig;
struct SpritesConfig;

/// A line of the guild chat: who wrote it, what it says, and the buttons of the kinds that have some. The bubble of
/// another member's line stands on the left, the player's own on the right.
class GuildChatMessageView : public Component {
public:
    void SetName(const std::string& text);
    void SetContent(const std::string& text) { _content->SetText(text); }
    /// The whole bubble: a tap on it shows who wrote it.
    ReactiveButton& MessageButton() const { return *_messageButton; }
    ReactiveButton* AcceptButton() const { return _acceptButton; }
    ReactiveButton* DeclineButton() const { return _declineButton; }
    void SetVisible(bool visible) { SetActive(visible); }
    /// Without a background, nothing changes. Throws std::out_of_range for a theme that does not exist.
    void SetTheme(GuildChatMessageTheme theme);
    void SetFlipped(bool flipped);

protected:
    Image* Background() const { return _background; }

private:
    const SpritesConfig& _sprites = Inject();
    IfPresent<Label> _name;
    Label* _content = nullptr;
    ReactiveButton* _messageButton = nullptr;
    IfPresent<ReactiveButton> _acceptButton;
    IfPresent<ReactiveButton> _declineButton;
    IfPresent<Widget> _layoutGroup;
    IfPresent<Image> _background;

public:
    COMPONENT(GuildChatMessageView, _name, _content, _messageButton, _acceptButton, _declineButton, _layoutGroup,
              _background);
};

/// A member's feat: a new area reached, or the points of a finished guild mission.
class AchievementMessageView final : public GuildChatMessageView {
public:
    /// The name comes coloured already. A message that is not the number its kind needs hides the view.
    void SetMessage(GuildChatMessageType type, const std::string& userName, const std::string& message);

private:
    const AreaConfig& _areas = Inject();
    Image* _icon = nullptr;
    SpriteRef _normalModeSprite;
    SpriteRef _hardModeSprite;
    SpriteRef _guildMissionSprite;

public:
    COMPONENT(AchievementMessageView, _icon, _normalModeSprite, _hardModeSprite, _guildMissionSprite);
};

/// A member bought the premium pass; the others may claim a gift from it once.
class BattlePassChatMessageView final : public GuildChatMessageView {
public:
    void SetShowLoadingCircle(bool loading);
    /// The buyer, and those who have claimed, see no claim group.
    void SetIsOwn(bool own);

private:
    Node* _claimGroup = nullptr;

public:
    COMPONENT(BattlePassChatMessageView, _claimGroup);
};

/// A member asks for a gift: what, and how many have helped.
class RequestGiftChatMessageView final : public GuildChatMessageView {
public:
    void SetIcon(const SpriteRef& icon) { _icon->SetSprite(icon); }
    ProgressBar& Slider() const { return *_slider; }

private:
    Image* _icon = nullptr;
    ProgressBar* _slider = nullptr;

public:
    COMPONENT(RequestGiftChatMessageView, _icon, _slider);
};

/// A run that a member shared: its mode, chapter or league, coins, kills or damage, or guild points.
class ShareRunChatMessageView final : public GuildChatMessageView {
public:
    void SetChapterText(const std::string& text) { _chapterText->SetText(text); }
    void SetKillsText(const std::string& text) { _killsText->SetText(text); }
    void SetCoinsText(const std::string& text) { _coinsText->SetText(text); }
    void SetGuildPointsText(const std::string& text) { _guildPointsText->SetText(text); }
    void SetAreaIcon(const SpriteRef& icon) { _areaIcon->SetSprite(icon); }
    /// Throws std::out_of_range for a mode outside TestPlayground to BossEvent, once the icons are set.
    void SetMode(GameMode mode);

private:
    Image* _areaIcon = nullptr;
    Node* _normalIcon = nullptr;
    Node* _hardIcon = nullptr;
    Node* _dungeonIcon = nullptr;
    Node* _eventIcon = nullptr;
    Node* _guildMissionIcon = nullptr;
    Node* _adventureIcon = nullptr;
    Node* _arenaIcon = nullptr;
    Node* _bossEventTicketIcon = nullptr;
    Label* _chapterText = nullptr;
    Label* _killsText = nullptr;
    Label* _coinsText = nullptr;
    Label* _guildPointsText = nullptr;
    Node* _coinsGroup = nullptr;
    Node* _leagueGroup = nullptr;
    Node* _enemyGroup = nullptr;
    Node* _coinLine = nullptr;
    Node* _guildPointsGroup = nullptr;
    SpriteRef _blueBackground;
    SpriteRef _redBackground;
    SpriteRef _pinkBackground;
    SpriteRef _bossEventBackground;

public:
    COMPONENT(ShareRunChatMessageView, _areaIcon, _normalIcon, _hardIcon, _dungeonIcon, _eventIcon, _guildMissionIcon,
              _adventureIcon, _arenaIcon, _bossEventTicketIcon, _chapterText, _killsText, _coinsText, _guildPointsText,
              _coinsGroup, _leagueGroup, _enemyGroup, _coinLine, _guildPointsGroup, _blueBackground, _redBackground,
              _pinkBackground, _bossEventBackground);
};

/// One of the three gifts that a member may ask for.
class GuildRequestGiftSelectionItemView final : public Component {
public:
    ReactiveButton& Button() const { return *_button; }
    void SetIcon(const SpriteRef& icon) { _icon->SetSprite(icon); }
    void SetText(const std::string& text) { _text->SetText(text); }
    void SetVisible(bool visible) { SetActive(visible); }

private:
    ReactiveButton* _button = nullptr;
    Image* _icon = nullptr;
    Label* _text = nullptr;

public:
    COMPONENT(GuildRequestGiftSelectionItemView, _button, _icon, _text);
};

/// The choice of a gift to ask for, over the chat.
class GuildRequestGiftView final : public Component {
public:
    ReactiveButton& CloseButton() const { return *_closeButton; }
    GuildRequestGiftSelectionItemView& Scrolls() const { return *_scrolls; }
    GuildRequestGiftSelectionItemView& Orbs() const { return *_orbs; }
    GuildRequestGiftSelectionItemView& Dust() const { return *_dust; }
    void SetVisible(bool visible) { SetActive(visible); }

private:
    ReactiveButton* _closeButton = nullptr;
    GuildRequestGiftSelectionItemView* _scrolls = nullptr;
    GuildRequestGiftSelectionItemView* _orbs = nullptr;
    GuildRequestGiftSelectionItemView* _dust = nullptr;

public:
    COMPONENT(GuildRequestGiftView, _closeButton, _scrolls, _orbs, _dust);
};

} // namespace brackwold
