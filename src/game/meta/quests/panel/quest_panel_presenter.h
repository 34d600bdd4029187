#pragma once

#include "engine/scene/i_view_pool.h"
#include "game/meta/quests/panel/quests_panel_view.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/resources/hud_resources_presenter.h"

namespace brackwold {

class IMainScreenButtons;
class IParticlesService;
class IQuestsPoolModel;
class IRewardTargetsService;
class QuestPanelModel;

/// The daily and the weekly quests, under a bar of tier rewards that are collected as soon as they are reached.
class QuestPanelPresenter final : public PanelPresenter<QuestsPanelView> {
public:
    void Initialize() override;

private:
    void InitializeView() override;
    void OnBeforeOpen() override;
    void OnBeforeClose() override;
    void Rebuild();
    void BuildTiers();
    void BuildRows();
    void CollectReachedTiers();

    Container& _container = Inject();
    /// Everything of one build of the lists.
    ITransientDisposer& _build = Inject();
    const ItemCatalog& _catalog = Inject();
    IHudResourcesPresenterFactory& _resourceBars = Inject();
    IMainScreenButtons& _buttons = Inject();
    IParticlesService& _particles = Inject();
    IQuestsPoolModel& _pool = Inject();
    IRewardTargetsService& _rewardTargets = Inject();
    IViewPool<QuestsItemView>& _rows = Inject();
    IViewPool<QuestsRewardView>& _tiers = Inject();
    QuestPanelModel& _model = Inject();
};

} // namespace brackwold
