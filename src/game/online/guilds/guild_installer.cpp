/*
 * Binds the guild classes in two groups with different lifetimes. What must survive a change of
 * screen, the saved sections and the models over them, is kept apart from what listens, posts and
 * talks to the backend. The second group takes objects of the first by injection.
 */
#include "game/online/guilds/guild_installer.h"

#include "base/inject/container.h"
#include "engine/assets/config.h"
#include "game/online/guilds/guild_chat_model.h"
#include "game/online/guilds/guild_chat_posters.h"
#include "game/online/guilds/guild_config.h"
#include "game/online/guilds/guild_deep_link_model.h"
#include "game/online/guilds/guild_gift_claims.h"
#include "game/online/guilds/guild_gift_request_model.h"
#include "game/online/guilds/guild_model.h"
#include "game/online/guilds/guild_offer_gift_processor.h"
#include "game/online/guilds/guild_persistence.h"
#include "game/online/guilds/guild_screens_installer.h"
#include "game/online/guilds/missions/guild_mission_collection_ids.h"
#include "game/online/guilds/missions/guild_missions_installer.h"
#include "game/online/guilds/panel/guild_panel_installer.h"
#include "game/persistence/bind_savegame.h"

namespace brackwold {

void InstallGuildPersistence(Container& container) {
    BindSavegame<GuildSavegame>(container);
    container.BindInterfacesAsSingleTo<GuildPersistence, IGuildPersistence>();
    BindSavegame<GuildGiftClaimsSavegame>(container);
    // Bound here and not beside GuildModel, which uses it: a claim whose screen ends before the
    // answer stays pending and can be sent again by the next screen's model.
    container.BindInterfacesAsSingleTo<GuildGiftClaimLedger>();
    container.BindInterfacesAsSingleTo<GuildMissionCollectionIds>();
    container.BindInterfacesAsSingleTo<GuildOfferGiftProcessor, IProcessor>();
    InstallGuildMissionsConfig(container);
}

void InstallGuilds(Container& container) {
    BindConfig<GuildConfig>(container, "online/guilds");
    container.BindInterfacesAsSingleTo<GuildModel, IGuildModel>();
    InstallGuildPanel(container);
    container.BindInterfacesAsSingleTo<GuildNewAreaMessageModel>();
    container.BindInterfacesAsSingleTo<GuildBattlePassMessageModel>();
    // One instance under both interfaces, so a guild chosen through ICheatGuild changes the chat
    // that IGuildChatModel readers see.
    container.BindInterfacesAsSingleTo<GuildChatModel, IGuildChatModel, ICheatGuild>();
    InstallGuildPanelModels(container);
    container.BindInterfacesAsSingleTo<GuildGiftRequestModel, IGuildGiftRequestModel>();
    container.BindInterfacesAsSingleTo<GuildDeepLinkModel, IGuildDeepLinkModel>();
    InstallGuildMissions(container);
    InstallGuildScreens(container);
}

} // namespace brackwold
