/*
 * Fills the tiles that tell what a hero gains at a level. The stat view hands both the effect and
 * the lock state on to its ability icon, then sets its own texts and marks. The two calls set
 * different properties, so they can come in either order.
 */
#include "game/meta/heroes/views/hero_stat_views.h"

#include "engine/text/label.h"
#include "game/run/player/heroes/hero_unlockable_effect_data.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/format/number_formatter.h"

namespace brackwold {

namespace {

constexpr float LockedIconAlpha = 0.45f;
constexpr float LockedTextAlpha = 0.6f;

} // namespace

void HeroAbilityIconView::SetEffect(const HeroUnlockableEffectData& effect) {
    _frame->SetActive(effect.IsCoreEffect());
    _frame->SetSprite(SpriteRef(effect.IsUltimate() ? "ui/tile_yellow" : "ui/tile_blue"));
    _icon->SetSprite(effect.EffectIcon);
    // Only a core effect shows the frame, so without one the level number takes the centre.
    Level->SetAnchor(effect.IsCoreEffect() ? Anchor::Bottom : Anchor::Center);
}

void HeroAbilityIconView::SetIsUnlocked(bool isUnlocked, LockedLook look) {
    // Each call sets every part of both looks, so a reused tile keeps no grey or fade from before.
    const bool isTinted = !isUnlocked && look == LockedLook::Tinted;
    _frame->SetAlpha(!isUnlocked && look == LockedLook::Faded ? LockedIconAlpha : 1);
    _frame->SetGrey(isTinted);
    _lockMark->SetActive(isTinted);
}

void HeroStatView::SetEffect(const HeroUnlockableEffectData& effect) {
    _ability->SetEffect(effect);
    _ability->Level->SetText(Formatter::Amount(effect.UnlockLevel));
}

void HeroStatView::SetIsUnlocked(bool isUnlocked) {
    _lockedMark->SetActive(!isUnlocked);
    _unlockedMark->SetActive(isUnlocked);
    _ability->SetIsUnlocked(isUnlocked, HeroAbilityIconView::LockedLook::Faded);
    Description->SetAlpha(isUnlocked ? 1 : LockedTextAlpha);
}

} // namespace brackwold
