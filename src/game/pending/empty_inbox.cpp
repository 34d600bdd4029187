/*
 * Binds an inbox model for the main screen that never reports itself as blocking the game, so
 * nothing that watches this flag is held up by the inbox.
 */
#include "base/inject/container.h"
#include "game/online/inbox/i_inbox_model.h"
#include "game/pending/pending_installer.h"

namespace brackwold {

namespace {

class EmptyInbox final : public IInboxModel {
public:
    const ReactiveProperty<bool>& IsGameBlockingActive() const override { return AlwaysFalseProperty(); }
};

const Pending inbox(PendingScope::MainScreen,
                    [](Container& container) { container.BindInterfacesAsSingleTo<EmptyInbox, IInboxModel>(); });

} // namespace

} // namespace brackwold
