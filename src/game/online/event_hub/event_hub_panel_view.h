#pragma once

#include "base/math/color.h"
#include "engine/canvas/image.h"
#include "engine/text/label.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/panels/panel_view.h"

namespace brackwold {

class HudResourcesView;

/// One event of the hub: picture, title, countdown, description, badge and tickets, or a lock with the chapter.
class EventHubItemView : public Component {
public:
    /// Locked: a grey picture, the lock and the chapter, and no go button, tickets, timer or description.
    void SetIsUnlocked(bool isUnlocked);
    void SetEventTitleText(const std::string& text) { _eventTittleText->SetText(text); }
    void SetEventTimerText(const std::string& text) { _eventTimerText->SetText(text); }
    void SetEventDescriptionText(const std::string& text) { _eventDescriptionText->SetText(text); }
    void SetVisible(bool visible) { SetActive(visible); }
    void SetNotificationVisible(bool visible) { _buttonNotification->SetActive(visible); }
    void SetEventLockChapter(int chapter);
    void SetAssetImage(const SpriteRef& sprite) { _assetImage->SetSprite(sprite); }
    ReactiveButton& GoButton() const { return *_goButton; }
    HudResourcesView& Resources() const { return *_hudResourcesView; }
    /// Only the adventure's shows it, with the diamond pass.
    Node& UnlimitedTickets() const { return *_unlimitedTickets; }

private:
    Image* _background = nullptr;
    Image* _assetImage = nullptr;
    ReactiveButton* _goButton = nullptr;
    Label* _eventTittleText = nullptr;
    Label* _eventTimerText = nullptr;
    Label* _eventDescriptionText = nullptr;
    HudResourcesView* _hudResourcesView = nullptr;
    Node* _unlimitedTickets = nullptr;
    Node* _grpLock = nullptr;
    Label* _eventLockText = nullptr;
    Node* _buttonNotification = nullptr;
    Color _unlockedColor = Color::White();

    COMPONENT(EventHubItemView, _background, _assetImage, _goButton, _eventTittleText, _eventTimerText,
              _eventDescriptionText, _hudResourcesView, _unlimitedTickets, _grpLock, _eventLockText,
              _buttonNotification, _unlockedColor);
};

/// The arena's item also shows the featured weapon, whose tokens its runs drop.
class EventHubArenaItemView final : public EventHubItemView {
public:
    void SetFeaturedIcon(const SpriteRef& icon, const std::string& name);
    void SetFeaturedIconVisible(bool visible) { _featuredIcon->SetActive(visible); }

private:
    Node* _featuredIcon = nullptr;
    Image* _featuredIconImage = nullptr;
    Label* _featuredIconName = nullptr;

    COMPONENT(EventHubArenaItemView, _featuredIcon, _featuredIconImage, _featuredIconName);
};

/// The list of the five game-mode events.
class EventHubPanelView final : public PanelView {
public:
    Node& Content() const { return *_content; }
    HudResourcesView& HudResources() const { return *_hudResources; }
    EventHubItemView& AdventureMode() const { return *_adventureMode; }
    EventHubArenaItemView& ArenaMode() const { return *_arenaMode; }
    EventHubItemView& DungeonEvent() const { return *_dungeonEvent; }
    EventHubItemView& GuildEvent() const { return *_guildEvent; }
    EventHubItemView& BossDungeonEvent() const { return *_bossDungeonEvent; }
    /// Back to the top of the list.
    void ResetScroll();

private:
    Node* _content = nullptr;
    HudResourcesView* _hudResources = nullptr;
    EventHubItemView* _adventureMode = nullptr;
    EventHubArenaItemView* _arenaMode = nullptr;
    EventHubItemView* _dungeonEvent = nullptr;
    EventHubItemView* _guildEvent = nullptr;
    EventHubItemView* _bossDungeonEvent = nullptr;

    COMPONENT(EventHubPanelView, _content, _hudResources, _adventureMode, _arenaMode, _dungeonEvent, _guildEvent,
              _bossDungeonEvent);
};

} // namespace brackwold
