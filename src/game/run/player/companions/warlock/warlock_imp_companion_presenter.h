#pragma once

#include "engine/scene/i_view_pool.h"
#include "game/run/player/companions/warlock/warlock_companion_presenter.h"

namespace brackwold {

class IStatModifierPool;
class WarlockImpCompanionProjectileView;

/// Spits one of the staff's shots at the strongest enemy that it senses, with the Warlock's curse and hex on it.
class WarlockImpCompanionPresenter final : public WarlockCompanionPresenter {
public:
    explicit WarlockImpCompanionPresenter(const WarlockCompanionModel& model);

private:
    Task<> Attack() override;

    IStatModifierPool& _statModifierPool = Inject();
    IViewPool<WarlockImpCompanionProjectileView>& _bolts;
};

} // namespace brackwold
