#pragma once

#include "base/tween/tween.h"
#include "engine/canvas/image.h"
#include "engine/canvas/progress_bar.h"
#include "engine/canvas/scroll_view.h"
#include "engine/text/label.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/controls/scroll_back_button.h"
#include "game/ui/panels/panel_view.h"
#include "game/ui/widgets/map_splash_view.h"
#include "game/ui/widgets/speech_bubble.h"

namespace brackwold {

class HudResourcesView;

/// One floor of the tower. Cleared floors stand open; the next one carries the marker; those above wait in fog.
class TowerRowView final : public Component {
public:
    int Id() const { return _id; }
    void SetId(int id);
    void SetVisible(bool visible) { GetNode().SetActive(visible); }
    void SetIsCurrentStage(bool current) { _currentStageMarker->SetActive(current); }
    void SetIsOpen(bool open);
    void EnableFogOfWar(bool enabled) { _fogOfWarEffect->SetActive(enabled); }
    ReactiveButton& Button() const { return *_button; }
    void SetIsDarkened(bool darkened);
    void ShowHint(const std::string& text);

private:
    ReactiveButton* _button = nullptr;
    Image* _base = nullptr;
    Image* _baseOpen = nullptr;
    SpeechBubbleView* _speechBubbleView = nullptr;
    Node* _fogOfWarEffect = nullptr;
    Label* _leftLevelText = nullptr;
    Label* _rightLevelText = nullptr;
    Node* _clearedText = nullptr;
    Node* _currentStageMarker = nullptr;
    int _id = 0;

public:
    COMPONENT(TowerRowView, _button, _base, _baseOpen, _speechBubbleView, _fogOfWarEffect, _leftLevelText,
              _rightLevelText, _clearedText, _currentStageMarker);
};

/// Normal shows the pink bank and purple fill; Gold the golden ones.
NAMED_ENUM(ArenaModeProgressViewType, Normal, Gold);

/// The banner above the tower: the featured weapon, the arena's time and the piggy bank's filling.
class ArenaModeProgressView final : public Component {
public:
    void SetTime(const std::string& text) { _time->SetText(text); }
    void SetFeaturedToken(const std::string& text) { _featuredToken->SetText(text); }
    Image& Graphic() const { return *_graphic; }
    void SetFeatureIcon(const SpriteRef& icon);
    ReactiveButton& Button() const { return *_button; }
    Node& PiggyBankTransform() const { return *_piggyBankTransform; }
    void ShowPiggyBankProgressBar(bool shown) { _piggyBankRow->SetActive(shown); }
    void SetCurrentTokenValue(int value);
    void SetMaxTokenValue(int value);
    void ShowClaimable(bool claimable);
    void SetViewType(ArenaModeProgressViewType type);

private:
    Label* _time = nullptr;
    Label* _featuredToken = nullptr;
    Image* _graphic = nullptr;
    Image* _featureIcon = nullptr;
    ReactiveButton* _button = nullptr;
    Node* _fxGroup = nullptr;
    Node* _piggyBankRow = nullptr;
    ProgressBar* _piggyBankProgressBar = nullptr;
    Label* _piggyBankProgressText = nullptr;
    Label* _piggyBankMaxValueText = nullptr;
    Image* _piggyBankTokenImage = nullptr;
    Node* _piggyBankTransform = nullptr;
    Node* _piggyBankIconPink = nullptr;
    Node* _piggyBankIconGold = nullptr;
    /// The bar's fill for each view type.
    Color _sliderFillPurple = Color::White();
    Color _sliderFillGold = Color::White();
    int _max = 1;
    /// The full bank's beat: made on first use, kept and rewound between, and killed with the banner.
    Tween _pulseSequence;

public:
    COMPONENT(ArenaModeProgressView, _time, _featuredToken, _graphic, _featureIcon, _button, _fxGroup, _piggyBankRow,
              _piggyBankProgressBar, _piggyBankProgressText, _piggyBankMaxValueText, _piggyBankTokenImage,
              _piggyBankTransform, _piggyBankIconPink, _piggyBankIconGold, _sliderFillPurple, _sliderFillGold);
};

class ArenaTowerPanelView final : public PanelView {
public:
    void SetLoadingVisible(bool visible) { _splash->SetLoadingVisible(visible); }
    void SetNoEventsVisible(bool visible) { _splash->SetNoEventsVisible(visible); }
    void SetNoEventsText(const std::string& text) { _splash->SetNoEventsText(text); }
    void ShowUi(bool shown) { _uiRoot->SetActive(shown); }
    /// The arrow back to the current floor shows once the tower is scrolled far from it.
    void SetScrollDistance(float distance) { _scrollDownButton->SetDistance(distance); }
    /// On a screen taller than the floors shown and the ground, the sky above them grows, so that the ground still
    /// meets the bottom edge; it shrinks away again as the tower grows.
    void FitSkyToWindow();

    Node& TowerParent() const { return *_towerParent; }
    ArenaModeProgressView& ProgressView() const { return *_progressView; }
    ScrollView& TowerScrollRect() const { return *_mapScrollRect; }
    HudResourcesView& HudResources() const { return *_hudResourcesView; }
    ReactiveButton& RulesBubble() const { return *_rulesBubble; }
    ReactiveButton& ArmoryBubble() const { return *_armoryBubble; }
    Node& ArmoryIconTransform() const { return *_iconTransform; }
    ReactiveButton& ScrollDownButton() const { return *_scrollDownButton; }
    /// Closes the tower while it says that there is no arena.
    ReactiveButton& NoEventsBackButton() const { return *_noEventsBackButton; }

private:
    MapSplashView* _splash = nullptr;
    ReactiveButton* _noEventsBackButton = nullptr;
    ScrollView* _mapScrollRect = nullptr;
    HudResourcesView* _hudResourcesView = nullptr;
    Node* _uiRoot = nullptr;
    ScrollBackButton* _scrollDownButton = nullptr;
    Node* _towerParent = nullptr;
    Widget* _sky = nullptr;
    ArenaModeProgressView* _progressView = nullptr;
    ReactiveButton* _armoryBubble = nullptr;
    ReactiveButton* _rulesBubble = nullptr;
    Node* _iconTransform = nullptr;

public:
    COMPONENT(ArenaTowerPanelView, _splash, _noEventsBackButton, _mapScrollRect, _hudResourcesView, _uiRoot,
              _scrollDownButton, _towerParent, _sky, _progressView, _armoryBubble, _rulesBubble, _iconTransform);
};

} // namespace brackwold
