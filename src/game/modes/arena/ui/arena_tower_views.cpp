/*
 * Puts the arena tower's state on its widgets: floors, banner and the sky above them. The setters
 * only write to widgets and keep little of their own. In the banner, SetMaxTokenValue stores the
 * divisor that SetCurrentTokenValue uses, so the maximum goes in first.
 */
#include "game/modes/arena/ui/arena_tower_views.h"

#include "base/format/format_text.h"
#include "engine/scene/node_tweens.h"
#include "game/localisation/script_localization.h"
#include "game/ui/format/colors.h"
#include "game/ui/format/number_formatter.h"
#include "game/ui/resources/hud_resources_view.h"

#include <algorithm>
#include <cmath>

namespace brackwold {

namespace {

/// A full bank swells by a quarter and back, a second each way.
constexpr float PulseScale = 1.25f;
constexpr float PulseSeconds = 1;

} // namespace

void TowerRowView::SetId(int id) {
    _id = id;
    _leftLevelText->SetText(Formatter::Amount(id));
    _rightLevelText->SetText(Formatter::Amount(id));
}

void TowerRowView::SetIsOpen(bool open) {
    _baseOpen->GetNode().SetActive(open);
    _clearedText->SetActive(open);
    _base->GetNode().SetActive(!open);
}

// Tints only the closed base, which SetIsOpen hides on a cleared floor.
void TowerRowView::SetIsDarkened(bool darkened) {
    _base->SetColor(darkened ? Color{0.5f, 0.5f, 0.5f, 1} : Color{1, 1, 1, 1});
}

void TowerRowView::ShowHint(const std::string& text) {
    _speechBubbleView->SetText(text);
    _speechBubbleView->Trigger(3);
}

void ArenaTowerPanelView::FitSkyToWindow() {
    const float window = _mapScrollRect->ContentRect().Size().Y;
    const Widget& content = _mapScrollRect->Content();
    const float sky = _sky->Size().Y;
    // Taking the sky's present height out of the content makes the result independent of it, so
    // repeated calls settle. With a window of 1000, content of 700, margins of 20 and a sky of
    // 100, the rest takes 620 and the sky gets 380. Content taller than the window gives 0.
    const float wanted = std::max(window - (content.Size().Y + content.Margin().Size().Y - sky), 0.0f);
    // Half a unit is below what shows, and keeps a layout that rounds from changing it back and forth.
    if (std::abs(wanted - sky) > 0.5f)
        _sky->SetHeight(wanted);
}

void ArenaModeProgressView::SetFeatureIcon(const SpriteRef& icon) {
    _featureIcon->SetSprite(icon);
    _piggyBankTokenImage->SetSprite(icon);
}

void ArenaModeProgressView::SetCurrentTokenValue(int value) {
    // With a maximum of 120, 30 tokens fill a quarter; 150 fill the bar to its end, though the
    // text still reads 150.
    _piggyBankProgressBar->SetFraction(std::clamp(static_cast<float>(value) / static_cast<float>(_max), 0.0f, 1.0f));
    _piggyBankProgressText->SetText(FormatText("{0}", value));
}

void ArenaModeProgressView::SetMaxTokenValue(int value) {
    // At least 1, so that the fraction never divides by zero; the label still shows the value as
    // given. The bar itself keeps its old fill until the next SetCurrentTokenValue.
    _max = std::max(value, 1);
    _piggyBankMaxValueText->SetText(FormatText(ScriptLocalization::max_value(), value));
}

void ArenaModeProgressView::ShowClaimable(bool claimable) {
    _fxGroup->SetActive(claimable);
    if (!claimable) {
        // Rewinding brings the bank back from a half-finished swell; before the first full bank
        // there is no sequence to rewind.
        if (_pulseSequence)
            _pulseSequence.Rewind();
        return;
    }
    if (!_pulseSequence) {
        Node& bank = *_piggyBankTransform;
        _pulseSequence = Tween::Sequence(GetNode())
                             .Append(TweenScale(bank, PulseScale, PulseSeconds).SetEase(Ease::InOutCubic))
                             .Append(TweenScale(bank, 1.0f, PulseSeconds).SetEase(Ease::InOutCubic))
                             .SetLoops(Tween::Forever)
                             .KeepAlive();
    } else if (!_pulseSequence.IsPlaying()) {
        _pulseSequence.Play();
    }
}

void ArenaModeProgressView::SetViewType(ArenaModeProgressViewType type) {
    const bool gold = type == ArenaModeProgressViewType::Gold;
    _piggyBankIconPink->SetActive(!gold);
    _piggyBankIconGold->SetActive(gold);
    _piggyBankProgressBar->SetFillColor(gold ? _sliderFillGold : _sliderFillPurple);
    _piggyBankMaxValueText->SetColor(gold ? Colors::AdventurePiggyProgressGold : Colors::AdventurePiggyProgressNormal);
}

} // namespace brackwold
