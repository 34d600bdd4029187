/*
 * Applies figures, colours and visibility to the HUD's widgets, and runs its two animations. The
 * flip between stats is a tween that SwitchToStat starts and CancelStatSwitch kills. The second
 * vignette has no tween: SetSecondaryVignette records the wanted state, and LateUpdate moves the
 * alpha towards it frame by frame.
 */
#include "game/run/hud/gameplay_hud_view.h"

#include "engine/canvas/progress_bar.h"
#include "engine/text/label.h"
#include "game/run/hud/hud_stat_view.h"
#include "game/run/hud/hud_wave_banner_view.h"
#include "game/ui/controls/reactive_button.h"

namespace brackwold {

namespace {

constexpr float FlipSeconds = 0.5f;
constexpr float HalfTurn = 180;
/// Less than this would not show the bar's rounded end.
constexpr float MinBossDungeonFill = 0.035f;

/// Shows the widget as if it were turned about its upright axis.
void Turn(HudStatView& stat, float degrees, bool isVisible) {
    stat.SetVisible(isVisible);
    // The cosine narrows the widget as a turn would. A hidden widget goes back to full width, so
    // it is flat when it is next shown.
    stat.SetLocalScale({isVisible ? std::cos(degrees * DegreesToRadians) : 1, 1});
}

} // namespace

template const ComponentType& ComponentTypeOf<GameplayHudView>();

void GameplayHudView::SetCoinRushTutorialText(const std::string& text) {
    _coinRushTutorialHint->SetText(text);
}

void GameplayHudView::SetVignetteColor(Color color) {
    _vignetteImage->SetColor(color);
    // A fully transparent colour switches the image off altogether.
    _vignetteImage->SetActive(color.A > 0);
}

void GameplayHudView::SetSecondaryVignette(bool visible, Color color) {
    _vignetteSecondaryImage->SetColor(color);
    _secondaryVignetteShouldBeVisible = visible;
    if (visible && !_vignetteSecondaryImage->IsActive()) {
        // Zeroed after the colour is set, so that the fade starts from nothing whatever alpha the
        // colour carries. An image that is still active skips this, as its fade is already under
        // way.
        _vignetteSecondaryImage->SetAlpha(0);
        _vignetteSecondaryImage->SetActive(true);
    }
}

void GameplayHudView::SetExperience(float fraction, bool isMaxLevel) {
    _xpMaxText->SetActive(isMaxLevel);
    // At the highest level the bar is full and the fraction is ignored.
    _experienceSlider->SetValue(isMaxLevel ? 1 : fraction);
}

void GameplayHudView::SetBossEnraged(bool isEnraged) {
    for (Node* object : _enrageObjects)
        object->SetActive(isEnraged);
}

void GameplayHudView::SetBossVulnerable(bool isVulnerable) {
    for (Node* object : _vulnerableObjects)
        object->SetActive(isVulnerable);
}

void GameplayHudView::SetBossDungeonHealth(float fraction) {
    // An empty bar still shows 0.035, while 0.5 passes through unchanged.
    _bossDungeonCurrentHealthSlider->SetValue(std::max(MinBossDungeonFill, fraction));
}

void GameplayHudView::SetBossDungeonBar(const SpriteRef& fill, const SpriteRef& border, const SpriteRef& icon) {
    _bossDungeonCurrentHealthSlider->SetFillSprite(fill);
    _bossDungeonCurrentHealthSlider->SetSprite(border);
    BossDungeonHealthStatView->SetIcon(icon);
}

void GameplayHudView::SwitchToStat(HudStatView& toShow, float delay) {
    // Finishes a flip that is still waiting or running, so that the search below finds the widget
    // it was to end on.
    _switchStatTween.Complete();
    const std::array stats{TimeStatView, CoinsStatView, EnemiesStatView, BossStatView};
    const auto toHide = std::ranges::find_if(stats, &HudStatView::Visible);
    // With none of the four showing there is no front to turn over, so the requested one stays
    // hidden too.
    if (toShow.Visible() || toHide == stats.end())
        return;

    // The sides swap at 90 degrees, where both are edge-on. At 45 the front is about 0.71 wide; at
    // 135 the back is, since it gets 180 - 135 = 45.
    const auto pose = [front = *toHide, back = &toShow](float degrees) {
        const bool showsFront = degrees <= HalfTurn / 2;
        Turn(*front, degrees, showsFront);
        Turn(*back, HalfTurn - degrees, !showsFront);
    };
    _switchStatTween = Tween::Value(0, HalfTurn, FlipSeconds, pose).SetDelay(delay).SetLink(*this);
}

void GameplayHudView::CancelStatSwitch() {
    // Kill does not carry the flip to its end, so whichever side shows at that moment stays.
    _switchStatTween.Kill();
    for (HudStatView* stat : {TimeStatView, CoinsStatView, EnemiesStatView, BossStatView})
        stat->SetLocalScale(1);
}

void GameplayHudView::LateUpdate() {
    Image& vignette = *_vignetteSecondaryImage;
    if (!vignette.IsActive())
        return;
    // At the default speed of 3, a frame of 0.02 seconds moves the alpha by 0.06, and a whole fade
    // takes a third of a second.
    const float step = DeltaTime() * _vignetteSecondaryAnimationSpeed;
    vignette.SetAlpha(Clamp01(vignette.Alpha() + (_secondaryVignetteShouldBeVisible ? step : -step)));
    vignette.SetActive(_secondaryVignetteShouldBeVisible || vignette.Alpha() > 0);
}

} // namespace brackwold
