#pragma once

#include "base/inject/container.h"
#include "engine/scene/node.h"
#include "engine/scene/template_ref.h"

namespace brackwold {

/// Where on the hero a weapon's view hangs. On the body it only follows; on the pivot it also turns with the hero,
/// who faces along the view's Y axis.
enum class HeroMount { Body, Pivot };

/// Builds a template on the hero of the scope's run.
Node& InstantiateOnHero(Container& scope, const TemplateRef& source, HeroMount mount = HeroMount::Body);

/// Binds a view that lives on the hero, such as an aura or a blade. It is built when it is first injected:
///
///     BindHeroWeaponView<SwordView>(container, "powerups/weapons/sword", HeroMount::Pivot);
template <class View>
Binding& BindHeroWeaponView(Container& container, TemplateRef source, HeroMount mount = HeroMount::Body) {
    return container.BindToMethod<View>(
        [source, mount](Container& scope) -> View& { return InstantiateOnHero(scope, source, mount).Require<View>(); });
}

} // namespace brackwold
