/*
 * Writes the pass's state into the panel's nodes and keeps no copy of it, so a change of premium
 * or season shows only when the presenter calls again.
 */
#include "game/shop/battle_pass/panels/battle_pass_panel_view.h"

#include "game/localisation/script_localization.h"
#include "game/ui/format/number_formatter.h"

#include <fmt/format.h>

namespace brackwold {

// With isMaxTier set, the progress is ignored and the bar is full. Otherwise 30 earned of 120
// needed reads "30/120", and the bar takes the fraction as given.
void BattlePassProgressLevelView::SetProgress(int tier, const BattlePassProgress& progress, bool isMaxTier) {
    _tierText->SetText(Formatter::Amount(isMaxTier ? 200 : tier));
    _progressText->SetText(isMaxTier ? ScriptLocalization::maxed_out_short()
                                     : fmt::format("{}/{}", progress.Earned, progress.Needed));
    _sliderProgress->SetValue(isMaxTier ? 1.0f : progress.Fraction);
}

void BattlePassPanelView::SetIsActive(bool active) {
    for (Node* node : _grpActive)
        node->SetActive(active);
    for (Node* node : _grpInactive)
        node->SetActive(!active);
    _coinFall->Rate = active ? _coinsAmountPremium : _coinsAmountDefault;
}

void BattlePassPanelView::SetTheme(const BattlePassThemeConfig& theme, bool isPremiumActive) {
    _header->SetSprite(theme.GetHeader(isPremiumActive));
    // Without an overlay in the theme the image keeps its old sprite, so the node must be hidden
    // below or the last season's picture would stay.
    if (theme.HeaderOverlay)
        _headerOverlay->SetSprite(theme.HeaderOverlay);
    _headerOverlay->SetActive(static_cast<bool>(theme.HeaderOverlay));
    // The theme decides whether coins fall; SetIsActive decides how many.
    _coinFall->SetActive(theme.HasCoinFall);
}

void BattlePassPanelView::SetBenefitsText(const std::array<std::string, 3>& lines) {
    _benefitsText->SetText(fmt::format("{}\n{}\n{}", lines[0], lines[1], lines[2]));
}

} // namespace brackwold
