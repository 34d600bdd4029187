#pragma once

#include "base/tween/tween.h"
#include "engine/canvas/image.h"
#include "engine/text/label.h"
#include "game/meta/main_screen/event_carousel/i_event_island.h"
#include "game/ui/controls/reactive_button.h"

namespace brackwold {

class IMainScreenChapterModel;
class SpeechBubbleView;

/// What the carousel's opacity effect sets on a page.
class ICarouselItemViewAlphaSeter {
public:
    virtual ~ICarouselItemViewAlphaSeter() = default;
    virtual void SetFrontAlpha(float alpha) = 0;
};

/// One event of the main screen's carousel: its name, the time left, open, closed or locked, an ending-soon colour and
/// a badge. The centred island shows its large front banner, the others a small one.
class EventIslandView : public Component, public ICarouselItemViewAlphaSeter, public IEventIsland {
public:
    ReactiveButton& Button() const override { return *_button; }
    void SetShown(bool shown) override { SetActive(shown); }
    void SetTimerText(const std::string& text) override;
    void SetNameText(const std::string& text) override;
    /// "Chapter 18".
    void SetUnlockChapter(int chapter);
    void SetLockedText(const std::string& text) { _lockedText->SetText(text); }
    void SetCurrentState(EventIslandStates state) override;
    void SetIsEndingSoon(bool isEndingSoon);
    void SetForceHideCloseIcon(bool hide) override;
    void SetNotificationVisible(bool visible) { _notification->SetActive(visible); }
    void SetFrontAlpha(float alpha) override;
    /// Null when the island has none.
    SpeechBubbleView* SpeechBubble() const { return _speechBubble; }
    bool IsCentered() const { return _isCentered; }
    void SetIsCentered(bool isCentered) { _isCentered = isCentered; }

protected:
    void Awake() override;

private:
    ReactiveButton* _button = nullptr;
    std::vector<Label*> _timerTexts;
    std::vector<Label*> _nameTexts;
    Label* _lockedText = nullptr;
    Node* _openObject = nullptr;
    Node* _closedObject = nullptr;
    Node* _lockedObject = nullptr;
    Node* _closedIcon = nullptr;
    std::vector<Image*> _stateImages;
    SpriteRef _yellowSprite;
    SpriteRef _greenSprite;
    Node* _notification = nullptr;
    std::vector<Widget*> _frontBanners;
    std::vector<Widget*> _smallBanners;
    IfPresent<SpeechBubbleView> _speechBubble;
    float _timerX = 0;
    bool _isCentered = false;

    COMPONENT(EventIslandView, _button, _timerTexts, _nameTexts, _lockedText, _openObject, _closedObject, _lockedObject,
              _closedIcon, _stateImages, _yellowSprite, _greenSprite, _notification, _frontBanners, _smallBanners,
              _speechBubble);
};

/// The adventure's island shows its hero, tinted red beside hard chapters, under a slow glow.
class AdventureEventIslandView final : public EventIslandView {
public:
    /// None hides the hero.
    void SetIslandImage(const SpriteRef& sprite);
    void SetFeatureImage(const SpriteRef& sprite) override { SetIslandImage(sprite); }
    void SetIsComingSoon(bool) {}

protected:
    void Start() override;

private:
    std::vector<Image*> _islandImages;
    Image* _closedImage = nullptr;
    Image* _glowImage = nullptr;
    Color _blueTint = Color::White();
    Color _redTint = Color::White();
    IMainScreenChapterModel* _chapters = InjectOptional();
    Tween _glow;

    COMPONENT(AdventureEventIslandView, _islandImages, _closedImage, _glowImage, _blueTint, _redTint);
};

class ArenaEventIslandView final : public EventIslandView {
public:
    /// Shows the card of the featured weapon, as the items name it.
    void SetArenaIcon(const SpriteRef& card);
    void SetFeatureImage(const SpriteRef& sprite) override { SetArenaIcon(sprite); }

private:
    Image* _arenaIcon = nullptr;

    COMPONENT(ArenaEventIslandView, _arenaIcon);
};

/// After an event with a reward to collect, the boss's door is shut and an hourglass shows in place of the boss.
class BossEventIslandView final : public EventIslandView {
public:
    void SetIsVictoryState(bool isVictory) override;

private:
    Image* _rays = nullptr;
    Node* _openDoor = nullptr;
    Node* _closedDoor = nullptr;
    Node* _greenIcon = nullptr;
    Node* _yellowDot = nullptr;
    Node* _hourglassIcon = nullptr;
    Image* _icon = nullptr;
    SpriteRef _victorySprite;
    SpriteRef _bossSprite;
    Color _greenColor = Color::White();
    Color _redColor = Color::White();

    COMPONENT(BossEventIslandView, _rays, _openDoor, _closedDoor, _greenIcon, _yellowDot, _hourglassIcon, _icon,
              _victorySprite, _bossSprite, _greenColor, _redColor);
};

} // namespace brackwold
