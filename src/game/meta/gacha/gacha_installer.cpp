/*
 * Registers the chest feature with the container, in two steps: the savegame side with tuning,
 * records, model factories and lessons, and the shop side with tiles and the portal panel. The
 * record bindings join each chest family to its own savegame section, where the models then keep
 * their state.
 */
#include "game/meta/gacha/gacha_installer.h"

#include "engine/assets/config.h"
#include "game/meta/equipment/equipment_savegame.h"
#include "game/meta/gacha/equipment_gacha_model.h"
#include "game/meta/gacha/gacha_lessons.h"
#include "game/meta/gacha/gacha_persistences.h"
#include "game/meta/gacha/hero_shards_gacha_model.h"
#include "game/meta/gacha/jewel_gacha_model.h"
#include "game/meta/gacha/portal/runic_portal_presenter.h"
#include "game/meta/gacha/runic_portal_model.h"
#include "game/meta/gacha/tiles/shop_chest_package_presenters.h"
#include "game/meta/jewels/jewels_savegame.h"
#include "game/persistence/bind_savegame.h"
#include "game/ui/panels/panel_bindings.h"

namespace brackwold {

void InstallGacha(Container& container) {
    BindConfig<GachaConfig>(container, "meta/gacha");
    // Of the three sections read below only this one is bound here; those of equipment and jewels
    // must be bound by the time their records are first resolved.
    BindSavegame<HeroShardsSavegame>(container);
    // The explicit `auto&` makes the lambda return the created object itself; a deduced return
    // type would drop the reference and copy it. The records keep a reference to the section's
    // map, so what a chest writes lands in the savegame.
    container.BindToMethod<ChestRecords<EquipmentGachaType>>([](Container& scope) -> auto& {
        return scope.Create<ChestRecords<EquipmentGachaType>>(scope.Resolve<EquipmentSavegame>().EquipmentChests);
    });
    container.BindToMethod<ChestRecords<JewelGachaType>>([](Container& scope) -> auto& {
        return scope.Create<ChestRecords<JewelGachaType>>(scope.Resolve<JewelsSavegame>().GachaSavegames);
    });
    container.BindToMethod<ChestRecords<HeroShardsGachaType>>([](Container& scope) -> auto& {
        return scope.Create<ChestRecords<HeroShardsGachaType>>(scope.Resolve<HeroShardsSavegame>().GachaSavegames);
    });
    // Only factories are bound: no chest model is made until one is called with a chest's tuning.
    container.BindFactory<IEquipmentGachaModelFactory, EquipmentGachaModel>();
    container.BindFactory<IJewelGachaModelFactory, JewelGachaModel>();
    container.BindFactory<IHeroShardsGachaModelFactory, HeroShardsGachaModel>();
    container.BindInterfacesAsSingleTo<RunicPortalModel, IRunicPortalModel>();
    BindGachaLessons(container);
}

void InstallGachaPanels(Container& container) {
    container.BindFactory<ShopEquipmentChestPackagePresenter::Factory, ShopEquipmentChestPackagePresenter>();
    container.BindFactory<ShopJewelGachaPackagePresenter::Factory, ShopJewelGachaPackagePresenter>();
    container.BindInterfacesAsSingleTo<ShopChestTileFactory, IShopChestTileFactory>();
    BindPanel<RunicPortalPresenter>(container, "meta/gacha/runic_portal");
}

} // namespace brackwold
