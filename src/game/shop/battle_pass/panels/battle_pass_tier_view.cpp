#include "game/shop/battle_pass/panels/battle_pass_tier_view.h"

#include <stdexcept>

namespace brackwold {

void BattlePassSlotView::SetShowPointer(bool shows) {
    if (_pointer)
        _pointer->SetActive(shows);
}

void BattlePassSlotView::SetState(BattlePassTierState state) {
    if (static_cast<int>(state) < 0 || static_cast<int>(state) > static_cast<int>(BattlePassTierState::Collected))
        throw std::out_of_range("state");
    _collected->SetActive(state == BattlePassTierState::Collected);
    _locked->SetActive(state == BattlePassTierState::Locked);
    _claimButton->SetActive(state == BattlePassTierState::Unlocked);
    for (Node* effect : _fx)
        effect->SetActive(state == BattlePassTierState::Unlocked);
}

void BattlePassLastTierView::SetState(bool hasReached, bool /*isPremium*/) {
    _slider->SetValue(hasReached ? 1.0f : 0.0f);
    _overlayLastTier->SetColor(hasReached ? _overlayInProgress : _overlayFuture);
}

void BattlePassTierView::SetState(BattlePassTierState tierState, float tierProgress, bool showCompletedDivider,
                                  bool previousTierFinished, bool isFirst) {
    switch (tierState) {
    case BattlePassTierState::Locked: _tierLeveBg->SetSprite(_levelInProgress); break;
    case BattlePassTierState::Unlocked: _tierLeveBg->SetSprite(_levelReady); break;
    case BattlePassTierState::Collected: _tierLeveBg->SetSprite(_levelCollected); break;
    default: throw std::out_of_range("tierState");
    }
    const bool reached = tierProgress >= 1;
    _tierProgressSlider->SetValue(isFirst ? 1.0f : previousTierFinished ? 0.5f : reached ? 1.0f : 0.0f);
    // The grey veil lies over the rewards of the tiers still ahead.
    _overlayPremium->SetActive(!reached);
    _overlayFree->SetActive(!reached);
    _bottomDivider->SetActive(!showCompletedDivider);
    _bottomDividerLast->SetActive(showCompletedDivider);
}

void BattlePassTierView::SetLastTier(bool last) {
    _tierRoot->SetActive(!last);
    _battlePassLastTierView->SetActive(last);
}

} // namespace brackwold
