#pragma once

#include "game/meta/equipment/equipment_set_id.h"
#include "game/meta/equipment/menu_bar/load_out_menu_bar_presenter.h"
#include "game/meta/equipment/panels/equipment_slot_presenters.h"
#include "game/meta/jewels/panels/jewel_slot_presenter.h"
#include "game/ui/lists/optimized_vertical_scroll_view.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"
#include "game/ui/resources/hud_resources_presenter.h"

namespace brackwold {

class IToasterMessageModel;

class HeroPreviewView;
class IHeroFeatureModel;
class IHeroPanelTrigger;
class IMainScreenButtons;
class ITutorialModel;
class Image;
class Label;
struct EffectsConfig;
struct FeatureUnlockConfig;
struct PowerUpsConfig;
template <class T>
class IViewPool;

/// The hero, the six worn slots with the totals and the set bonus, and the inventory under its filters.
class EquipmentPanelView final : public PanelView {
public:
    HudResourcesView* HudResources = nullptr;
    LoadOutMenuBarView* MenuBar = nullptr;
    HeroPreviewView* HeroPreview = nullptr;
    ReactiveButton* HeroButton = nullptr;
    std::vector<EquipmentFilterView*> Filters;
    Widget* EquipmentContent = nullptr;
    OptimizedVerticalScrollView* Scroll = nullptr;
    Label* TotalMaxHp = nullptr;
    Label* TotalDamage = nullptr;
    Widget* SetGroup = nullptr;
    Image* SetBonusIcon = nullptr;
    Label* SetBonusName = nullptr;
    Label* SetBonusValue = nullptr;
    ReactiveButton* StatsButton = nullptr;
    Node* EmptyListItemRoot = nullptr;
    Label* EmptyListText = nullptr;

    /// The worn slot that shows that type, wherever the template puts it.
    EquipmentSlotView& GetEquipmentSlot(EquipmentType slot) const;
    /// Dimmed, with the words for no set, when none is active.
    void SetBonusVisible(bool visible);

    COMPONENT(EquipmentPanelView, HudResources, MenuBar, HeroPreview, HeroButton, Filters, EquipmentContent, Scroll,
              TotalMaxHp, TotalDamage, SetGroup, SetBonusIcon, SetBonusName, SetBonusValue, StatsButton,
              EmptyListItemRoot, EmptyListText);
};

/// Dresses the selected hero: the worn slots open the item dialog, and so do the inventory's tiles.
class EquipmentPanelPresenter final : public PanelPresenter<EquipmentPanelView> {
public:
    void Initialize() override;

private:
    void InitializeView() override;
    void OnBeforeOpen() override;
    void OnBeforeClose() override;

    void SetupFilter();
    void SetupEquipped();
    void SetupTotals();
    void SetupSetBonus(const EquipmentSetData* set);
    Observable<float> TotalOf(StatType stat) const;
    void SpawnInventory();
    std::vector<EquipmentItemPtr> GetFilteredAndOrganizedEquipments() const;
    /// The grid holds views only for the rows in sight: a row is a set's heading or up to six tiles.
    void SpawnItems(const std::vector<EquipmentItemPtr>& items);
    OptimizedVerticalScrollView::Item SpawnRow(std::vector<EquipmentItemPtr> items, int first);
    void SpawnEmpty(EquipmentInventorySlotView& tile) const;
    OptimizedVerticalScrollView::Item SpawnDivisor(EquipmentSetId set);
    void SetupTutorial(const EquipmentItemPtr& item, EquipmentInventorySlotView& tile, IDisposer& lifetime);
    bool ShouldHaveDivisor() const;

    IEquipmentModel& _equipment = Inject();
    const EquipmentConfig& _config = Inject();
    const EffectsConfig& _effects = Inject();
    const PowerUpsConfig& _powerUps = Inject();
    const FeatureUnlockConfig& _unlocks = Inject();
    IMainScreenButtons& _buttons = Inject();
    ILoadOutMenuBarTabs& _tabs = Inject();
    ILoadOutMenuBarPresenterFactory& _menuBars = Inject();
    IHudResourcesPresenterFactory& _resourceBars = Inject();
    IEquipmentSlotPresenterFactory& _slotPresenters = Inject();
    IEquipmentEquippedSlotPresenterFactory& _equippedSlotPresenters = Inject();
    IJewelsModel& _jewels = Inject();
    IJewelSlotPresenterFactory& _jewelSlotPresenters = Inject();
    IViewPool<EquipmentInventorySlotView>& _tilePool = Inject();
    IViewPool<EquipmentSetDivisorView>& _divisorPool = Inject();
    IHeroFeatureModel& _heroes = Inject();
    IHeroPanelTrigger& _heroPanel = Inject();
    ITutorialModel& _tutorial = Inject();
    IToasterMessageModel& _toaster = Inject();
    const SpritesConfig& _sprites = Inject();
    ReactiveProperty<EquipmentFilterType> _filter{EquipmentFilterType::Hide};
    TransientDisposer _equipmentsDisposer{Lifetime()};
    /// The item whose tile shows the equip tutorial's pointer.
    std::string _tutorialItem;
    float _divisorHeight = 0;
};

} // namespace brackwold
