/*
 * Registers what the collection screen needs in the container: its configs, the trigger that links
 * tiles to detail panels, the pools for tiles, headers and fillers, and the panels themselves. The
 * weapon smith's bindings are installed along with it, because its panels are bound here too.
 */
#include "game/meta/collection/panels/collection_panel_installer.h"

#include "engine/assets/config.h"
#include "engine/scene/scene_bindings.h"
#include "game/meta/collection/bestiary_preview_config.h"
#include "game/meta/collection/panels/armory_info_panel_trigger.h"
#include "game/meta/collection/panels/armory_item_info_panel.h"
#include "game/meta/collection/panels/collection_panel_presenter.h"
#include "game/meta/collection/panels/enemy_collection_info_panel.h"
#include "game/meta/weapon_smith/panels/weapon_smith_panel_presenter.h"
#include "game/meta/weapon_smith/weapon_smith_installer.h"
#include "game/run/pickups/breakable_item_config.h"
#include "game/ui/panels/panel_bindings.h"

namespace brackwold {

void InstallCollectionPanel(Container& container) {
    InstallWeaponSmith(container);
    BindConfig<BestiaryPreviewConfig>(container, "meta/bestiary");
    BindConfig<BreakableItemConfig>(container, "run/crystals");
    // A single instance matters: the streams live inside the object, so a panel subscribed to a
    // second one would not hear requests made on the first.
    container.BindInterfacesAsSingleTo<ArmoryInfoPanelTrigger, IArmoryItemInfoPanelTrigger>();
    BindViewPool<CollectionItemView>(container, "meta/collection/tile");
    BindViewPool<ArmorySectionHeaderView>(container, "meta/collection/header");
    BindViewPool<CollectionComingSoonView>(container, "meta/collection/filler");
    BindPanel<CollectionPanelPresenter>(container, "meta/collection/panel");
    BindPanel<EnemyCollectionInfoPanelPresenter>(container, "meta/collection/enemy_info_panel");
    BindPanel<ArmoryItemInfoPanelPresenter>(container, "meta/collection/item_info_panel");
    BindPanel<WeaponSmithPanelPresenter>(container, "meta/weapon_smith/panel");
    BindPanel<WeaponSmithOfferVariantPanelPresenter>(container, "meta/weapon_smith/offer_panel");
}

} // namespace brackwold
