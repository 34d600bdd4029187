/*
 * Binds the forge's classes to their interfaces in two groups, one for the savegame scope and one
 * for each scene that shows the forge. The scene's models inject the persistence interface that
 * the first group binds, so a scope that installs the second must be able to resolve the first.
 */
#include "game/meta/weapon_smith/weapon_smith_installer.h"

#include "game/meta/weapon_smith/current_offer_card_processor.h"
#include "game/meta/weapon_smith/weapon_smith_card_offer_model.h"
#include "game/meta/weapon_smith/weapon_smith_models.h"
#include "game/meta/weapon_smith/weapon_smith_persistence.h"
#include "game/meta/weapon_smith/weapon_smith_savegame.h"
#include "game/persistence/bind_savegame.h"

namespace brackwold {

void InstallWeaponSmithPersistence(Container& container) {
    BindSavegame<WeaponSmithSavegame>(container);
    container.BindInterfacesAsSingleTo<WeaponSmithPersistence, IWeaponSmithPersistence>();
    container.BindInterfacesAsSingleTo<CurrentOfferCardProcessor, IProcessor>();
}

void InstallWeaponSmith(Container& container) {
    // Made through a factory because each model takes its own WeaponData.
    container.BindFactory<IWeaponSmithItemModelFactory, WeaponSmithItemModel>();
    container.BindInterfacesAsSingleTo<WeaponSmithItemModelPool, IWeaponSmithItemModelPool>();
    container.BindInterfacesAsSingleTo<WeaponSmithPanelModel, IWeaponSmithPanelModel>();
    container.BindInterfacesAsSingleTo<WeaponSmithCardOfferModel, IWeaponSmithCardOfferModel>();
}

} // namespace brackwold
