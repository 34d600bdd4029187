#include "game/run/player/player_weapon_references.h"

#include "engine/scene/scene.h"
#include "game/run/player/player_hero_view.h"

namespace brackwold {

Node& InstantiateOnHero(Container& scope, const TemplateRef& source, HeroMount mount) {
    const PlayerHeroView& hero = scope.Resolve<PlayerHeroView>();
    return InstantiateTemplate(scope, source, mount == HeroMount::Pivot ? &hero.CharacterPivot() : &hero.GetNode());
}

} // namespace brackwold
