/*
 * Fills two scopes: one with the tuning read from config assets, the other with the parts that
 * live as long as a savegame. The models of the savegame scope inject the tuning, so the configs
 * must be bound where that scope can resolve them.
 */
#include "game/run/player/heroes/hero_installer.h"

#include "base/inject/container.h"
#include "engine/assets/config.h"
#include "game/persistence/bind_savegame.h"
#include "game/run/player/heroes/hero_faction_config.h"
#include "game/run/player/heroes/hero_feature_model.h"
#include "game/run/player/heroes/hero_pool_persistence.h"
#include "game/run/player/heroes/hero_unlock_and_promotion_reward_model.h"
#include "game/run/player/input/touch_control_presenter.h"
#include "game/run/player/player_config.h"

namespace brackwold {

void InstallHeroConfigs(Container& container) {
    BindConfig<HeroConfig>(container, "heroes/roster");
    BindConfig<HeroPromotionConfig>(container, "heroes/promotion");
    BindConfig<HeroFactionConfig>(container, "heroes/factions");
    BindConfig<PlayerConfig>(container, "run/player");
    BindConfig<InputControlConfig>(container, "run/input_control");
}

void InstallHeroes(Container& container) {
    BindSavegame<HeroPoolSavegame>(container);
    container.BindInterfacesAsSingleTo<HeroPoolPersistence, IHeroPoolPersistence>();
    // NonLazy has the roster created without waiting for a first request.
    container.BindInterfacesAsSingleTo<HeroFeatureModel, IHeroFeatureModel>().NonLazy();
    // Bound through its interfaces, IInitializable among them, which is how its Initialize gets to
    // run.
    container.BindInterfacesAsSingleTo<HeroUnlockAndPromotionRewardModel>();
}

} // namespace brackwold
