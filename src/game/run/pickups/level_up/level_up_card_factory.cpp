/*
 * Turns a power-up or one of the three fallback rewards into a LevelUpCard that a view can draw
 * without knowing any game model. The cards start from BonusCard, which leaves the kind at Bonus
 * and the level counts at zero; ForPowerUp then fills in levels, kind, quest mark and evolutions.
 * Nothing is granted or stored here, so a card can be built as often as needed.
 */
#include "game/run/pickups/level_up/level_up_card_factory.h"

#include "game/localisation/script_localization.h"
#include "game/meta/quests/i_quests_pool_model.h"
#include "game/powerups/i_power_ups_pool.h"
#include "game/powerups/i_tome_model.h"
#include "game/powerups/i_weapon_model.h"
#include "game/powerups/power_ups_config.h"
#include "game/run/game_mode_rules.h"
#include "game/run/level/i_level_model.h"
#include "game/run/level/i_level_reward_model.h"
#include "game/run/pickups/enemy_drop_config.h"
#include "game/ui/format/formatter.h"

namespace brackwold {

namespace {

LevelUpCard BonusCard(const SpriteRef& icon, std::string name, std::string description) {
    LevelUpCard card;
    card.Icon = icon;
    card.Name = std::move(name);
    card.Description = std::move(description);
    return card;
}

} // namespace

LevelUpCard LevelUpCardFactory::ForPowerUp(const IPowerUpModel& powerUp) const {
    LevelUpCard card = BonusCard(powerUp.Data().Icon, powerUp.Data().Name(), powerUp.GetLocalizedDescription());
    // Levels count from zero, so level 2 is shown as three owned, and a level of -1 gives none.
    card.LevelsOwned = powerUp.Level().Value() + 1;
    card.LevelCount = powerUp.Data().LastLevel() + 1;
    // The preview has to follow the same rule as Grant in the panel presenter, or the card would
    // promise other levels than the pick gives.
    if (MaxOutUpgradesImmediately(_level.GameMode())) {
        card.LevelsAfter = card.LevelCount;
        card.Level = ScriptLocalization::maxed_out_short();
    } else {
        card.LevelsAfter = card.LevelsOwned + 1;
        card.Level = powerUp.IsActive() ? Formatter::LevelX(card.LevelsAfter) : ScriptLocalization::New_();
    }

    if (const auto* weapon = dynamic_cast<const IWeaponModel*>(&powerUp)) {
        card.Kind = weapon->WeaponData().CanEvolve() ? LevelUpCardKind::Weapon : LevelUpCardKind::Evolution;
        card.HasQuest = !IsPlayground(_level.GameMode()) && _quests.HasOpenQuestFor(weapon->WeaponId());
    } else {
        card.Kind = LevelUpCardKind::Tome;
        // The cast is to a reference, so a power-up that is neither weapon nor tome throws
        // std::bad_cast here.
        AddEvolutions(card, dynamic_cast<const ITomeModel&>(powerUp));
    }
    return card;
}

LevelUpCard LevelUpCardFactory::ForCoinStash() const {
    return BonusCard("items/coins_bag", ScriptLocalization::coin_stash(),
                     Formatter::ReceiveCoins(_rewards.GetCoinStashAmount()));
}

LevelUpCard LevelUpCardFactory::ForHealthPotion() const {
    // Rounding matters because a float product can land just below the whole number; a fraction of
    // 0.3 reads as 30.
    return BonusCard("items/heart", ScriptLocalization::health_potion(),
                     Formatter::RestoreHealth(RoundToInt(_dropConfig.HealthPotionRestorePercentageAmount * 100)));
}

LevelUpCard LevelUpCardFactory::ForSmartAutoSelection() const {
    return BonusCard("items/infinity", ScriptLocalization::auto_select(),
                     Formatter::AutoSelectDescription(_config.SmartAutoSelectHealthThreshold));
}

void LevelUpCardFactory::AddEvolutions(LevelUpCard& card, const ITomeModel& tome) const {
    for (const WeaponId id : _pool.GetPossibleEvolutionCombinations(tome.TomeId())) {
        const IWeaponModel& weapon = _pool.Weapon(id);
        card.EvolutionIcons.push_back(weapon.Data().Icon);
        // One active weapon is enough to set the flag, while the icons also list weapons the hero
        // lacks.
        card.OwnsEvolvable |= weapon.IsActive();
    }
}

} // namespace brackwold
