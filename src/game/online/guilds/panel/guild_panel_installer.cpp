/*
 * Two install functions register the guild panel's parts with the container. One binds the panel
 * presenter and the factories for those chat lines that have a presenter of their own, and the
 * other binds the guild models as single instances.
 */
#include "game/online/guilds/panel/guild_panel_installer.h"

#include "base/inject/container.h"
#include "game/online/guilds/panel/chat/guild_chat_message_presenters.h"
#include "game/online/guilds/panel/guild_notification_model.h"
#include "game/online/guilds/panel/guild_panel_presenter.h"
#include "game/ui/panels/panel_bindings.h"

namespace brackwold {

void InstallGuildPanel(Container& container) {
    BindPanel<GuildPanelPresenter>(container, "online/guilds/panel/panel");
    // GuildPanelPresenter injects these four factories and calls Create for each chat line of the
    // matching kind.
    container.BindFactory<IRequestJoinMessagePresenterFactory, RequestJoinMessagePresenter>();
    container.BindFactory<IBattlePassChatMessagePresenterFactory, BattlePassChatMessagePresenter>();
    container.BindFactory<IRequestGiftChatMessagePresenterFactory, RequestGiftChatMessagePresenter>();
    container.BindFactory<IShareRunMessagePresenterFactory, ShareRunMessagePresenter>();
}

void InstallGuildPanelModels(Container& container) {
    container.BindInterfacesAsSingleTo<GuildNotificationModel, IGuildNotificationModel>();
    container.BindInterfacesAsSingleTo<GuildOfferSendMessageModel>();
}

} // namespace brackwold
