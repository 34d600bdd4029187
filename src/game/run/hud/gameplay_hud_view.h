#pragma once

#include "base/math/color.h"
#include "base/tween/tween.h"
#include "engine/render/sprite_ref.h"
#include "engine/scene/component.h"
#include "game/run/hud/i_gameplay_hud_hosts.h"

#include <string>
#include <vector>

namespace brackwold {

class BlinkingHudWaveBannerView;
class HudStatView;
class HudWaveBannerView;
class Image;
class Label;
class ProgressBar;
class ReactiveButton;
class Widget;

/// All that is laid over the field in a run. Other features drive its banners, its boss bar and its second vignette,
/// and put views of their own into its two hosts.
class GameplayHudView final : public Component, public IGameplayHudHosts {
public:
    HudStatView* TimeStatView = nullptr;
    HudStatView* CoinsStatView = nullptr;
    HudStatView* EnemiesStatView = nullptr;
    HudStatView* BossStatView = nullptr;
    HudStatView* GuildPointsStatView = nullptr;
    HudStatView* BossDungeonHealthStatView = nullptr;
    Label* WaveText = nullptr;
    Label* LevelText = nullptr;
    Node* XpBarRoot = nullptr;
    Node* TimerEventGroup = nullptr;
    Label* TimerEvent = nullptr;
    Label* BossDungeonTimer = nullptr;
    Label* DebugText = nullptr;

    HudWaveBannerView& WaveBanner() const { return *_waveBanner; }
    BlinkingHudWaveBannerView& BlinkingWaveBanner() const { return *_blinkingWaveBanner; }
    ProgressBar& BossHealthSlider() const { return *_bossHealthSlider; }
    /// It is hidden until a pause menu shows it.
    ReactiveButton& PauseButton() const { return *_pauseButton; }
    /// A column right below the experience bar, a place below the banners whose views anchor to its right, and an
    /// overlay over the whole safe area.
    Node& TopHost() const override { return *_topHost; }
    Node& SideHost() const { return *_sideHost; }
    Node& OverlayHost() const override { return *_overlayHost; }

    void ShowCoinRushTutorialHint(bool show) { _coinRushTutorialRoot->SetActive(show); }
    void SetCoinRushTutorialText(const std::string& text);

    void SetVignetteColor(Color color);
    /// Fades in or out.
    void SetSecondaryVignette(bool visible, Color color);

    void SetExperience(float fraction, bool isMaxLevel);
    void SetLevelHighlight(bool isHighlighted) { _levelHighlight->SetActive(isHighlighted); }

    void SetBossEnraged(bool isEnraged);
    void SetBossVulnerable(bool isVulnerable);
    void SetBossDungeonHealth(float fraction);
    /// The look of the event boss's current health bar: its fill, and the border and icon of its round.
    void SetBossDungeonBar(const SpriteRef& fill, const SpriteRef& border, const SpriteRef& icon);

    /// Turns over whichever of the time, coins, enemies and boss shows, with this one on its back.
    void SwitchToStat(HudStatView& toShow, float delay);
    /// Stops a flip that is waiting or under way, and leaves every widget flat.
    void CancelStatSwitch();

private:
    void LateUpdate() override;

    ReactiveButton* _pauseButton = nullptr;
    ProgressBar* _experienceSlider = nullptr;
    Node* _xpMaxText = nullptr;
    Node* _levelHighlight = nullptr;
    ProgressBar* _bossHealthSlider = nullptr;
    ProgressBar* _bossDungeonCurrentHealthSlider = nullptr;
    std::vector<Node*> _enrageObjects;
    std::vector<Node*> _vulnerableObjects;
    HudWaveBannerView* _waveBanner = nullptr;
    BlinkingHudWaveBannerView* _blinkingWaveBanner = nullptr;
    Image* _vignetteImage = nullptr;
    Image* _vignetteSecondaryImage = nullptr;
    /// Alpha a second.
    float _vignetteSecondaryAnimationSpeed = 3;
    Node* _coinRushTutorialRoot = nullptr;
    Label* _coinRushTutorialHint = nullptr;
    Node* _topHost = nullptr;
    Node* _sideHost = nullptr;
    Node* _overlayHost = nullptr;

    bool _secondaryVignetteShouldBeVisible = false;
    Tween _switchStatTween;

    COMPONENT(GameplayHudView, TimeStatView, CoinsStatView, EnemiesStatView, BossStatView, GuildPointsStatView,
              BossDungeonHealthStatView, WaveText, LevelText, XpBarRoot, TimerEventGroup, TimerEvent, BossDungeonTimer,
              DebugText, _pauseButton, _experienceSlider, _xpMaxText, _levelHighlight, _bossHealthSlider,
              _bossDungeonCurrentHealthSlider, _enrageObjects, _vulnerableObjects, _waveBanner, _blinkingWaveBanner,
              _vignetteImage, _vignetteSecondaryImage, _vignetteSecondaryAnimationSpeed, _coinRushTutorialRoot,
              _coinRushTutorialHint, _topHost, _sideHost, _overlayHost);
};

extern template const ComponentType& ComponentTypeOf<GameplayHudView>();

} // namespace brackwold
