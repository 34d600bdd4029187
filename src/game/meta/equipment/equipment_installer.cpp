#include "game/meta/equipment/equipment_installer.h"

#include "engine/assets/config.h"
#include "game/meta/equipment/equipment_model.h"
#include "game/meta/equipment/gear_items_processor.h"
#include "game/meta/jewels/jewels_model.h"
#include "game/persistence/bind_savegame.h"

namespace brackwold {

void InstallEquipment(Container& container) {
    BindConfig<EquipmentConfig>(container, "meta/equipment");
    BindSavegame<EquipmentSavegame>(container);
    container.BindInterfacesAsSingleTo<EquipmentModel, IEquipmentModel>();
    container.BindInterfacesAsSingleTo<EquipmentItemsProcessor, IProcessor>();
    BindConfig<JewelsConfig>(container, "meta/jewels");
    BindSavegame<JewelsSavegame>(container);
    container.BindInterfacesAsSingleTo<JewelsModel, IJewelsModel>();
    container.BindInterfacesAsSingleTo<JewelItemsProcessor, IProcessor>();
}

} // namespace brackwold
