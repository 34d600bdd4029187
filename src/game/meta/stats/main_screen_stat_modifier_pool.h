#pragma once

#include "base/lifetime/disposer.h"
#include "game/powerups/modifiers/meta_stat_sources.h"
#include "game/powerups/modifiers/stat_modifier_pool_base.h"

namespace brackwold {

class ITalentsModel;

/// Gives the player's stats all that has been earned outside a run, for as long as the main screen is up.
class MainScreenStatModifierPool final : public StatModifierPoolBase {
public:
    MainScreenStatModifierPool();

private:
    Observable<Unit> OnSourcesChanged() const;
    void Rebuild();

    IDisposer& _disposer = Inject();
    IHeroFeatureModel& _heroes = Inject();
    ITalentsModel& _talents = Inject();
    IBattlePassPersistence& _battlePass = Inject();
    ILoginStreakModel& _loginStreak = Inject();
    ICollectionPersistence& _collection = Inject();
    IEquipmentModel& _equipment = Inject();
    IJewelsModel& _jewels = Inject();
    MetaStatSources _sources{*this};
    TransientDisposer _build{_disposer};
};

} // namespace brackwold
