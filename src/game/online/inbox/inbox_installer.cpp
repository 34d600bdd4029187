/*
 * Binds the inbox's classes in three separate steps, because what is kept in the savegame must
 * outlive the main screen: the device's own messages, the backend claims that wait for an answer,
 * and the models with their panels.
 */
#include "game/online/inbox/inbox_installer.h"

#include "base/inject/container.h"
#include "engine/scene/scene_bindings.h"
#include "game/online/inbox/inbox_claim_ledger.h"
#include "game/online/inbox/inbox_claims_savegame.h"
#include "game/online/inbox/inbox_message_filters.h"
#include "game/online/inbox/inbox_model.h"
#include "game/online/inbox/local/local_inbox_model.h"
#include "game/online/inbox/local/local_inbox_persistence.h"
#include "game/online/inbox/panels/inbox_panels.h"
#include "game/persistence/bind_savegame.h"
#include "game/ui/panels/panel_bindings.h"

namespace brackwold {

void InstallLocalInboxPersistence(Container& container) {
    BindSavegame<LocalInboxSavegame>(container);
    container.BindInterfacesAsSingleTo<LocalInboxPersistence, ILocalInboxPersistence>();
}

// The ledger works on the section bound here, so the two belong in the same container.
void InstallInboxClaims(Container& container) {
    BindSavegame<InboxClaimsSavegame>(container);
    container.BindInterfacesAsSingleTo<InboxClaimLedger>();
}

void InstallInbox(Container& container) {
    container.BindInterfacesAsSingleTo<InboxMessageFilters>();
    container.BindInterfacesAsSingleTo<InboxModel, IInboxModel>();
    container.BindInterfacesAsSingleTo<LocalInboxModel, ILocalInboxModel>();
    BindViewPool<InboxMessagePreviewItemView>(container, "online/inbox/preview");
    // Row type and pool go together: a list of another view needs its own pool as well as its own
    // factory.
    container.BindFactory<IScrollContentControllerFactory<InboxMessagePreviewItemView>,
                          ScrollContentController<InboxMessagePreviewItemView>>();
    BindPanel<InboxMessagePanelPresenter>(container, "online/inbox/message_panel");
    BindPanel<InboxPanelPresenter>(container, "online/inbox/panel");
}

} // namespace brackwold
