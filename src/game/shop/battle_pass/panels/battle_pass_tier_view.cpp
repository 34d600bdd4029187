/*
 * Turns the state that a caller passes in into what a pass row shows: which nodes are on, which
 * sprites and veil colours they carry and how full the bar is. A row hands its theme on to its
 * slots' backgrounds and to the nested row for the recurring tiers, and reads it again on later
 * state calls, so the theme comes first. Themes are kept by pointer and must outlive the views.
 */
#include "game/shop/battle_pass/panels/battle_pass_tier_view.h"

#include "game/meta/heroes/i_hero_shard_card.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace brackwold {

void BattlePassSlotView::SetShowPointer(bool shows) {
    if (!_pointer)
        return;
    _pointer->SetActive(shows);
    // Each call restarts the nudge from its resting place, even when the pointer was already
    // shown.
    _pointerTime = 0;
}

void BattlePassSlotView::SetShowHeroShard(bool shows) {
    // A slot without a shard card keeps its icon and amount, since hiding them would leave nothing
    // in their place.
    if (!_heroShardView)
        return;
    _icon->SetActive(!shows);
    _amount->SetActive(!shows);
    _heroShardView->SetActive(shows);
}

void BattlePassSlotView::SetHeroShardData(std::int64_t amount, HeroId hero) {
    if (_heroShardView)
        _heroShardView->Get<IHeroShardCard>()->ShowShards(amount, hero);
}

/// The pointer nudges towards the slot's corner and back, and rests between: out with an overshoot, back gently.
void BattlePassSlotView::Update() {
    if (!_pointer || !_pointer->GetNode().IsActive())
        return;
    constexpr float Step = PointerStepDuration;
    // One loop is 2.5 steps, or 1.25 s at 0.5 s a step: out until 0.5, held until 0.75, back until
    // 1.25.
    constexpr float Loop = Step * 2 + Step / 2;
    _pointerTime = std::fmod(_pointerTime + UnscaledDeltaTime(), Loop);
    const auto outBack = [](float t) {
        // With this constant the curve climbs to about 1.1 before it settles at 1.
        constexpr float S = 1.70158f;
        const float u = t - 1;
        return 1 + (S + 1) * u * u * u + S * u * u;
    };
    const auto outCirc = [](float t) { return std::sqrt(1 - (t - 1) * (t - 1)); };
    float reach = 0;
    if (_pointerTime < Step)
        reach = outBack(_pointerTime / Step);
    else if (_pointerTime < Step * 1.5f)
        reach = 1;
    else if (_pointerTime < Step * 2.5f)
        reach = 1 - outCirc((_pointerTime - Step * 1.5f) / Step);
    const Vec2 size = _pointer->Size();
    _pointer->SetOffset(Vec2{-size.X, size.Y} * (0.25f * reach));
    // The offset follows the overshoot, up to about 0.275 of the size, but the clamp keeps the
    // scale between 0.9 and 1.
    _pointer->GetNode().SetLocalScale(0.9f + 0.1f * std::clamp(reach, 0.0f, 1.0f));
}

void BattlePassSlotView::SetState(BattlePassTierState state) {
    // Checked before any node is touched, so a bad value leaves the slot as it was.
    if (static_cast<int>(state) < 0 || static_cast<int>(state) > static_cast<int>(BattlePassTierState::Collected))
        throw std::out_of_range("state");
    _collected->SetActive(state == BattlePassTierState::Collected);
    _locked->SetActive(state == BattlePassTierState::Locked);
    _claimButton->SetActive(state == BattlePassTierState::Unlocked);
    for (Node* effect : _fx)
        effect->SetActive(state == BattlePassTierState::Unlocked);
}

void BattlePassLastTierView::SetTheme(const BattlePassThemeConfig& theme) {
    _theme = &theme;
    _slider->SetFillSprite(theme.ProgressBar);
    _slot->SetBackground(theme.LastTierItemBackground);
}

void BattlePassLastTierView::SetState(bool hasReached, bool isPremium) {
    _slider->SetValue(hasReached ? 1.0f : 0.0f);
    // The bar needs no theme; without one the veil keeps the colour it had.
    if (!_theme)
        return;
    _overlayLastTier->SetColor(hasReached
                                   ? (isPremium ? _theme->OverlayInProgressPremium : _theme->OverlayInProgressFree)
                                   : (isPremium ? _theme->OverlayFuturePremium : _theme->OverlayFutureFree));
}

void BattlePassTierView::SetTheme(const BattlePassThemeConfig& theme) {
    _theme = &theme;
    _tierProgressSlider->SetFillSprite(theme.ProgressBar);
    _premiumSlot->SetBackground(theme.BackgroundItemPremium);
    _freeSlot->SetBackground(theme.BackgroundItemFree);
    _battlePassLastTierView->SetTheme(theme);
}

void BattlePassTierView::SetState(BattlePassTierState tierState, float tierProgress, bool showCompletedDivider,
                                  bool previousTierFinished, bool isFirst) {
    if (!_theme)
        throw std::logic_error("A battle pass row shows its state only in a season's theme");
    // An unknown state throws here, before any part of the row has changed.
    switch (tierState) {
    case BattlePassTierState::Locked: _tierLeveBg->SetSprite(_theme->LevelInProgress); break;
    case BattlePassTierState::Unlocked: _tierLeveBg->SetSprite(_theme->LevelReady); break;
    case BattlePassTierState::Collected: _tierLeveBg->SetSprite(_theme->LevelCollected); break;
    default: throw std::out_of_range("tierState");
    }
    const bool reached = tierProgress >= 1;
    // The bar shows no exact fraction: on a later row, tierProgress 0.4 with previousTierFinished
    // set puts it at 0.5, not 0.4.
    _tierProgressSlider->SetValue(isFirst ? 1.0f : previousTierFinished ? 0.5f : reached ? 1.0f : 0.0f);
    // A veil lies over the rewards of the tiers still ahead, a lighter one over the tier being filled.
    const bool ahead = tierProgress <= 0;
    // Progress 0 picks the future colour and 0.4 the in-progress one; from 1 on the veil is
    // switched off below, so its colour does not show.
    _overlayPremium->SetColor(reached ? _theme->OverlayCollectedPremium
                              : ahead ? _theme->OverlayFuturePremium
                                      : _theme->OverlayInProgressPremium);
    _overlayFree->SetColor(reached ? _theme->OverlayCollectedFree
                           : ahead ? _theme->OverlayFutureFree
                                   : _theme->OverlayInProgressFree);
    _overlayPremium->SetActive(!reached);
    _overlayFree->SetActive(!reached);
    _bottomDivider->SetActive(!showCompletedDivider);
    _bottomDividerLast->SetActive(showCompletedDivider);
}

// Sets both parts on each call, so a row can be switched from one kind to the other and back.
void BattlePassTierView::SetLastTier(bool last) {
    _tierRoot->SetActive(!last);
    _battlePassLastTierView->SetActive(last);
}

} // namespace brackwold
