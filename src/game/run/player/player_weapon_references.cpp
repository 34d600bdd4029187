/*
 * Finds the hero in the scope and builds the template under its turning pivot or under its own
 * node, as asked.
 */
#include "game/run/player/player_weapon_references.h"

#include "engine/scene/scene.h"
#include "game/run/player/i_player_hero.h"

namespace brackwold {

Node& InstantiateOnHero(Container& scope, const TemplateRef& source, HeroMount mount) {
    const IPlayerHero& hero = scope.Resolve<IPlayerHero>();
    return InstantiateTemplate(scope, source, mount == HeroMount::Pivot ? &hero.CharacterPivot() : &hero.GetNode());
}

} // namespace brackwold
