#pragma once

#include "engine/scene/i_view_pool.h"
#include "game/meta/stats/stats_panel_view.h"
#include "game/powerups/stat_type.h"
#include "game/ui/panels/panel_presenter.h"

namespace brackwold {

class IHeroFeatureModel;
class IPlayerStatsModel;
struct EffectsConfig;

/// Lists the stats that differ from their base. Closing it ends the preview of another hero's stats.
class StatsPanelPresenter final : public PanelPresenter<StatsPanelView> {
    void OnBeforeOpen() override;
    void OnBeforeClose() override;

    std::vector<StatType> ListedStats() const;
    std::string ValueText(StatType type) const;

    const EffectsConfig& _effects = Inject();
    IPlayerStatsModel& _stats = Inject();
    IHeroFeatureModel& _heroes = Inject();
    IViewPool<StatLineView>& _lines = Inject();
};

} // namespace brackwold
