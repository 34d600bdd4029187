#pragma once

#include "engine/scene/i_view_pool.h"
#include "game/meta/equipment/menu_bar/load_out_menu_bar_presenter.h"
#include "game/meta/jewels/merge/i_jewel_merge_model.h"
#include "game/meta/jewels/panels/jewel_tile_presenters.h"
#include "game/meta/jewels/panels/jeweler_panel_view.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/resources/hud_resources_presenter.h"

namespace brackwold {

class ICurrenciesPersistence;
class IGenericMessageService;
class IJewelerBulkMergePanelPresenter;
class IMergeAnimationPanelPresenter;
class IParticlesService;
class IRewardTargetsService;
struct EffectsConfig;
struct FeatureUnlockConfig;

/// Fills the jeweler's merge area from the choice of two jewels, and merges them with the merge animation.
class JewelMergePresenter {
public:
    /// Once, with the view and the filter that the panel's list follows.
    void Setup(JewelMergeView& view, ReactiveProperty<JewelFilter>& filter);
    /// For as long as the merge tab is showing.
    void SetActive(IDisposer& disposer);

private:
    void OnSelectionCount(int count);
    void Merge();

    IJewelMergeModel& _merge = Inject();
    IGenericMessageService& _messages = Inject();
    IJewelerBulkMergePanelPresenter& _bulkMerge = Inject();
    IMergeAnimationPanelPresenter& _mergeAnimation = Inject();
    IParticlesService& _particles = Inject();
    ICurrenciesPersistence& _currencies = Inject();
    const EffectsConfig& _effects = Inject();
    JewelMergeView* _view = nullptr;
    ReactiveProperty<JewelFilter>* _filter = nullptr;
};

/// The jeweler: a page of up to a hundred jewels below the top level, in the merge model's order.
class JewelerPanelPresenter final : public PanelPresenter<JewelerPanelView> {
public:
    static constexpr int MaxItemPerPage = 100;

    void Initialize() override;
    Task<> OpenAsync() override;

private:
    void InitializeView() override;
    void OnBeforeOpen() override;
    void OnBeforeClose() override;

    int PagesAmount() const;
    void ActivateTab();
    void ClearSelections();
    void UpdateInventoryView();

    IJewelsModel& _jewels = Inject();
    IJewelMergeModel& _merge = Inject();
    JewelMergePresenter& _mergePresenter = Inject();
    IRewardTargetsService& _rewardTargets = Inject();
    IJewelerSlotPresenterFactory& _tiles = Inject();
    IHudResourcesPresenterFactory& _resourceBars = Inject();
    ILoadOutMenuBarPresenterFactory& _menuBars = Inject();
    ILoadOutMenuBarTabs& _tabs = Inject();
    IViewPool<JewelTileView>& _viewPool = Inject();
    const FeatureUnlockConfig& _unlocks = Inject();
    ReactiveProperty<IJewelSelectionModel*> _selectionModel{nullptr};
    ReactiveProperty<JewelFilter> _filterSelected{NotSelected};
    ReactiveProperty<int> _currentPage{0};
    OrderedDictionary<std::string, JewelTileView*> _inventorySlotViews;
    TransientDisposer _slotViewesDisposer{Lifetime()};
    TransientDisposer _activeTabDisposer{Lifetime()};
};

} // namespace brackwold
