#include "base/inject/container.h"
#include "game/pending/pending_installer.h"
#include "game/shop/battle_pass/i_battle_pass_popup_model.h"

namespace brackwold {

namespace {

/// The battle pass has no offer popup yet, so nothing leads to one.
class NoBattlePassPopup final : public IBattlePassPopupModel {
    const ReactiveProperty<bool>& HasOffer() const override { return AlwaysFalseProperty(); }
    void OpenDefault() override {}
};

const Pending popup(PendingScope::MainScreen, [](Container& container) {
    container.BindInterfacesAsSingleTo<NoBattlePassPopup, IBattlePassPopupModel>();
});

} // namespace

} // namespace brackwold
