/*
 * Binds a login streak for the savegame scope that is inactive, with 0 days and a coin bonus of 0.
 * The values agree, so a reader that skips the active flag sees no streak either.
 */
#include "base/inject/container.h"
#include "game/pending/pending_installer.h"
#include "game/shop/login_streak/i_login_streak_model.h"

namespace brackwold {
namespace {

class NoLoginStreak final : public ILoginStreakModel {
    const ReactiveProperty<bool>& IsActive() const override { return AlwaysFalseProperty(); }
    const ReactiveProperty<int>& CurrentStreakDays() const override { return ZeroIntProperty(); }
    const ReactiveProperty<double>& CurrentCoinBonus() const override { return ZeroDoubleProperty(); }
};

const Pending LoginStreak(PendingScope::Savegame, [](Container& container) {
    container.BindInterfacesAsSingleTo<NoLoginStreak, ILoginStreakModel>();
});

} // namespace
} // namespace brackwold
