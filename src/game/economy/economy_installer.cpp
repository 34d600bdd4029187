#include "game/economy/economy_installer.h"

#include "engine/assets/config.h"
#include "game/economy/currencies/currencies_persistence.h"
#include "game/economy/currencies/currencies_savegame.h"
#include "game/economy/currencies/refillable_currency_model.h"
#include "game/economy/igp_catalogue.h"
#include "game/economy/items/custom_item_processor.h"
#include "game/economy/items/holding_processors.h"
#include "game/economy/items/item_catalog_loader.h"
#include "game/economy/items/items_processor.h"
#include "game/economy/scaling/scalable_rewards_calculator.h"
#include "game/economy/shortfall/not_enough_currency_model.h"
#include "game/economy/shortfall/not_enough_currency_panel_presenter.h"
#include "game/economy/transactions/transaction_processor.h"
#include "game/meta/energy/energy_config.h"
#include "game/persistence/bind_savegame.h"
#include "game/ui/panels/panel_bindings.h"

namespace brackwold {

void InstallEconomyConfigs(Container& container) {
    container.BindInterfacesToInstance(LoadItemCatalog(container.Resolve<Assets>()));
    BindConfig<CurrenciesConfig>(container, "economy/currencies");
    BindConfig<IgpCatalogue>(container, "economy/packages");
    // A new savegame needs it for its starting energy, before the savegame scope exists.
    BindConfig<EnergyConfig>(container, "meta/energy");
}

void InstallCurrencies(Container& container) {
    BindSavegame<CurrenciesSavegame>(container);
    container.BindInterfacesAsSingleTo<CurrenciesPersistence, ICurrenciesPersistence>();
    container.BindInterfacesAsSingleTo<RefillableCurrencyModelPool, IRefillableCurrencyModelPool>().NonLazy();
}

void InstallItems(Container& container) {
    container.BindInterfacesAsSingleTo<TransactionProcessor, ITransactionProcessor>();
    container.BindInterfacesAsSingleTo<ItemsProcessor, IItemsProcessor>();
    container.BindInterfacesAsSingleTo<CurrenciesProcessor, IProcessor>();
    container.BindInterfacesAsSingleTo<DiscountedEnergyProcessor, IProcessor>();
    container.BindInterfacesAsSingleTo<CustomItemProcessor, IProcessor>();
    container.BindInterfacesAsSingleTo<HeroesProcessor, IProcessor>();
    container.BindInterfacesAsSingleTo<WeaponTokenProcessor, IProcessor>();
    container.BindInterfacesAsSingleTo<ScalableRewardsCalculator, IScalableRewardsCalculator>();
}

void InstallNotEnoughCurrency(Container& container) {
    container.BindInterfacesAsSingleTo<NotEnoughCurrencyModel, INotEnoughCurrencyModel>();
    BindPanel<NotEnoughCurrencyPanelPresenter>(container, "economy/not_enough_currency_panel");
}

} // namespace brackwold
