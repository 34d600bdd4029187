/*
 * Lays the sectors out in a ring, turns that ring to a drawn sector, and passes texts, sprites and
 * states to the widgets of sectors and milestones. Awake fixes each sector's angle, and
 * GetTargetRotation and SpinOnce rely on the same layout, so the three must change together.
 * SpinOnce disables the sector tooltips and changes the hub's glow; ResetVisuals has to follow
 * once the turns are over.
 */
#include "game/shop/wheels/common/lucky_wheel_view.h"

#include "engine/canvas/image.h"
#include "engine/canvas/progress_bar.h"
#include "engine/scene/node_tweens.h"
#include "engine/text/label.h"
#include "game/app/audio/i_audio_service.h"
#include "game/app/audio/sfx_clip_type.h"
#include "game/shop/wheels/common/lucky_wheel_records.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/widgets/speech_bubble.h"

#include <cmath>
#include <numbers>

namespace brackwold {

void LuckyWheelItemView::SetupShared(const std::string& tooltip, Color rarityColor) {
    _speechBubble->SetText(tooltip);
    _rarityBackground->SetColor(rarityColor);
}

void LuckyWheelItemView::SetupAsItem(const SpriteRef& icon, const std::string& amount) {
    _icon->SetSprite(icon);
    _amountText->SetText(amount);
    SetIsHero(false);
}

void LuckyWheelItemView::SetupAsHero(const SpriteRef& portrait) {
    _heroIcon->SetSprite(portrait);
    SetIsHero(true);
}

// Exactly one of the two looks is on: the portrait, or the icon with its amount. Both setup
// methods end here, so an entry can change from one to the other.
void LuckyWheelItemView::SetIsHero(bool isHero) {
    _heroIcon->GetNode().SetActive(isHero);
    _amountText->GetNode().SetActive(!isHero);
    _icon->GetNode().SetActive(!isHero);
}

void LuckyWheelItemView::SetIsHighlighted(bool highlighted) {
    _highlight->GetNode().SetActive(highlighted);
}

void LuckyWheelSpinBonusView::SetAmount(const std::string& amount) {
    _amount->SetText(amount);
}

// Also closes the bubble, so refreshing the milestones hides a tooltip that was open.
void LuckyWheelSpinBonusView::SetTooltipText(const std::string& text) {
    _bubbleView->SetText(text);
    _bubbleView->SetVisible(false);
}

void LuckyWheelSpinBonusView::SetRequiredSpins(const std::string& text) {
    _requiredSpins->SetText(text);
}

// Both images get the icon, because SetCollected merely switches which of them is visible.
void LuckyWheelSpinBonusView::SetRewardIcon(const SpriteRef& icon) {
    _rewardIcon->SetSprite(icon);
    _rewardIconCollected->SetSprite(icon);
}

void LuckyWheelSpinBonusView::SetCollected(bool collected) {
    _rewardIcon->GetNode().SetActive(!collected);
    _rewardIconCollected->GetNode().SetActive(collected);
}

// Button and effect go together: a milestone that cannot be claimed does not react to its button.
void LuckyWheelSpinBonusView::SetCanClaim(bool canClaim) {
    _toolTipButton->SetInteractable(canClaim);
    _canClaimFx->SetActive(canClaim);
}

void LuckyWheelSpinBonusView::SetSpinTextColor(Color color) {
    _requiredSpins->SetColor(color);
}

void LuckyWheelSpinBonusView::ShowTooltip(bool show) {
    if (show)
        _bubbleView->Trigger();
    else
        _bubbleView->SetVisible(false);
}

// Set again each frame, because the turning ring would otherwise carry the text round with it;
// this keeps the amount upright.
void LuckyWheelItemView::LateUpdate() {
    _amountText->GetNode().SetRotation(0);
}

void LuckyWheelView::Awake() {
    // Sector i of n sits at 270 - 360 (i + 1) / n degrees, its bottom towards the hub.
    const int count = static_cast<int>(_rewardItems.size());
    for (int index = 0; index < count; ++index) {
        // With 8 items, sector 0 sits at 225 degrees and sector 7 at -90, the bottom. The step
        // comes from _amountOfItems, which must match the number of sector views for them to fill
        // the ring evenly.
        const float degrees = 270.0f - 360.0f * static_cast<float>(index + 1) / static_cast<float>(_amountOfItems);
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        Node& node = _rewardItems[index]->GetNode();
        if (Widget* widget = node.Get<Widget>())
            widget->SetOffset({_itemRadius * std::cos(radians), _itemRadius * std::sin(radians)});
        // At 90 degrees, the top, this gives 0, so a sector stands upright there.
        node.SetLocalRotation(degrees - 90);
    }
}

void LuckyWheelView::SetCurrentSpins(const std::string& text) {
    _currentSpins->SetText(text);
}

void LuckyWheelView::SetTimeLeft(const std::string& text) {
    _timeLeft->SetText(text);
}

void LuckyWheelView::SetSpinOnceLabelText(const std::string& text) {
    _spinOnceLabelText->SetText(text);
}

void LuckyWheelView::SetSpinMultipleLabelText(const std::string& text) {
    _spinMultipleLabelText->SetText(text);
}

// Takes a fraction from 0 to 1, as SpinBonusProgress returns it.
void LuckyWheelView::SetCurrentProgress(float progress) {
    _spinBonusSlider->SetFraction(progress);
}

// Switches the whole button node, so it can be pressed just while a run allows skipping.
void LuckyWheelView::SetAllowFastForwardAnimation(bool allow) {
    _fastForwardAnimationButton->GetNode().SetActive(allow);
}

void LuckyWheelView::SetSpinOnceCurrencyIcon(const SpriteRef& icon) {
    _spinOnceCurrencyIcon->SetSprite(icon);
}

void LuckyWheelView::SetSpinMultipleCurrencyIcon(const SpriteRef& icon) {
    _spinMultipleCurrencyIcon->SetSprite(icon);
}

// The turn that brings a sector to the bottom, where the last one already sits. With 8 items,
// index 7 gives 0, index 6 gives -45 and index 0 gives -315; SpinOnce adds the half turn from
// there to the top.
float LuckyWheelView::GetTargetRotation(int index) const {
    const float n = static_cast<float>(_amountOfItems);
    return -360.0f * (n - 1 - static_cast<float>(index)) / n;
}

// Expects the rotation from GetTargetRotation for the same index. The tween it returns is already
// playing, and the caller waits for it or completes it early.
Tween LuckyWheelView::SpinOnce(float targetRotation, int rewardIndex, bool fast) {
    // Open bubbles are closed and stay closed; ResetVisuals enables the tooltip buttons again but
    // reopens nothing.
    for (LuckyWheelItemView* item : _rewardItems) {
        item->TooltipButton().SetInteractable(false);
        item->SpeechBubble().SetVisible(false);
        item->SetIsHighlighted(false);
    }
    // Both bases are whole turns plus 180 degrees, as 900 is 2 * 360 + 180. With 8 items, sector 0
    // sits at 225, and 225 - 315 + 180 is 90, the top. Another base must keep that half turn, or
    // the wheel stops on the wrong sector.
    const float base = fast ? 900.0f : static_cast<float>(_amountOfSpins) * 360 + 180;
    const float seconds = fast ? _spinDuration / 10 : _spinDuration;
    _middle->GetNode().SetActive(false);
    _middleGlow->GetNode().SetActive(true);
    _middleGlowEnd->GetNode().SetActive(false);
    // Every turn starts from an unturned ring, so each spin ends exactly on its sector.
    _itemsRoot->SetLocalRotation(std::fmod(_itemsRoot->LocalRotation(), 360.0f));
    Tween sequence =
        Tween::Sequence(*this).Append(TweenRotate(*_itemsRoot, base + targetRotation, seconds).SetEase(Ease::OutCubic));
    // Appended after the rotation, so the end glow, the sound and the blinking wait until the ring
    // stands still.
    sequence = sequence.AppendCallback([this] {
        _middle->GetNode().SetActive(false);
        _middleGlow->GetNode().SetActive(false);
        _middleGlowEnd->GetNode().SetActive(true);
    });
    sequence = sequence.AppendCallback([this] { _audioService.PlaySfx(SfxClipType::LuckyWheelReward); });
    const float wait = fast ? _blinkInterval * 0.5f : _blinkInterval;
    // An index without a view gives null: the wheel still turns and the blink steps do nothing.
    LuckyWheelItemView* item =
        rewardIndex >= 0 && rewardIndex < static_cast<int>(_rewardItems.size()) ? _rewardItems[rewardIndex] : nullptr;
    // A fast turn blinks once, half an interval on and half off; a normal one uses the full
    // interval for each, _blinkAmount times.
    for (int blink = 0; blink < (fast ? 1 : _blinkAmount); ++blink) {
        sequence = sequence
                       .AppendCallback([item] {
                           if (item)
                               item->SetIsHighlighted(true);
                       })
                       .AppendInterval(wait)
                       .AppendCallback([item] {
                           if (item)
                               item->SetIsHighlighted(false);
                       })
                       .AppendInterval(wait);
    }
    return sequence.Play();
}

// Leaves the ring's rotation alone, so the wheel goes on showing the sector it stopped at.
void LuckyWheelView::ResetVisuals() {
    _middle->GetNode().SetActive(true);
    _middleGlow->GetNode().SetActive(false);
    _middleGlowEnd->GetNode().SetActive(false);
    for (LuckyWheelItemView* item : _rewardItems) {
        item->TooltipButton().SetInteractable(true);
        item->SetIsHighlighted(false);
    }
}

// The highlight colour tints the glow, the milestones' spin texts and the spins label; sector
// colours come from SetupShared instead.
void LuckyWheelView::SetSprites(const LuckyWheelBaseThemeConfig& theme, const SpriteRef& wheelFace) {
    _panelBackgroundPattern->SetSprite(theme.PanelBackgroundPattern);
    _backgroundGlow->SetSprite(theme.BackgroundGlow);
    _background->SetSprite(theme.Background);
    _middle->SetSprite(theme.Middle);
    _middleGlow->SetSprite(theme.MiddleGlow);
    _middleGlowEnd->SetSprite(theme.MiddleGlowEnd);
    _backgroundGlow->SetColor(theme.HighlightColor);
    // Only the mega wheel has a face of its own under the sectors.
    _wheelVisuals->GetNode().SetActive(!wheelFace.Name.empty());
    if (!wheelFace.Name.empty())
        _wheelVisuals->SetSprite(wheelFace);
    for (LuckyWheelSpinBonusView* bonus : _spinBonusEntries)
        bonus->SetSpinTextColor(theme.HighlightColor);
    _spinsText->SetColor(theme.HighlightColor);
}

} // namespace brackwold
