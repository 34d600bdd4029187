/*
 * Lists a hero's base stats in a panel, with one line built from a template for each. ShowHero
 * rebuilds the list on each call, and ValueText decides whether a stat reads as a total or as a
 * gain.
 */
#include "game/meta/heroes/dialogs/hero_info_panels.h"

#include "engine/canvas/image.h"
#include "engine/text/label.h"
#include "game/meta/equipment/stats_formatter.h"
#include "game/meta/heroes/views/hero_stat_texts.h"
#include "game/meta/heroes/views/hero_stat_views.h"
#include "game/powerups/effects_config.h"
#include "game/run/player/heroes/i_hero_model.h"

namespace brackwold {

void HeroesStatsPanelPresenter::ShowHero(const IHeroModel& hero) {
    // The lines of the hero shown before would otherwise stay above the new ones.
    View().Lines->DestroyChildren();
    for (const HeroUnlockableEffectData& effect : hero.Data().UnlockableEffects) {
        if (!IsBaseStat(effect))
            continue;
        auto& line = View().Lines->Instantiate("meta/heroes/stat").Require<HeroPanelStatItemView>();
        line.Icon->SetSprite(IconOf(_effects, effect));
        line.Caption->SetText(StatsFormatter::ToLocalizedName(_effects, effect.EffectData.StatEffect.StatType));
        line.Amount->SetText(ValueText(effect.EffectData.StatEffect));
    }
    Open();
}

std::string HeroesStatsPanelPresenter::ValueText(const StatEffectData& change) const {
    const float base = _config.DefaultBaseStat(change.StatType);
    const bool isReach =
        change.StatType == StatType::CharacterMovementSpeed || change.StatType == StatType::PickupRange;
    // A total is shown only for a flat change to a stat with a base other than 1: a base of 100
    // and a change of 20 give 120. Movement speed and pickup range are shown as gains in any case.
    if (isReach || change.OperationType != StatModType::Flat || base == 1)
        return ToRelativeGain(_effects, _config, change);
    return StatsFormatter::ParseValue(_effects, change.StatType, change.Value + base, false);
}

} // namespace brackwold
