/*
 * Binds the guild shop's two models as single instances behind their interfaces, and its panel
 * presenter under a panel path. The two functions are separate so that models and panel can go
 * into different containers.
 */
#include "game/shop/guild/guild_shop_installer.h"

#include "base/inject/container.h"
#include "game/shop/guild/guild_shop_jewels_model.h"
#include "game/shop/guild/guild_shop_model.h"
#include "game/shop/guild/guild_shop_panel.h"
#include "game/ui/panels/panel_bindings.h"

namespace brackwold {

void InstallGuildShopModels(Container& container) {
    container.BindInterfacesAsSingleTo<GuildShopModel, IGuildShopModel>();
    container.BindInterfacesAsSingleTo<GuildShopJewelsModel, IGuildShopJewelsModel>();
}

void InstallGuildShopPanel(Container& container) {
    BindPanel<GuildShopPanelPresenter>(container, "shop/guild/panel");
}

} // namespace brackwold
