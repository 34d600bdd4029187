#pragma once

#include "base/inject/inject.h"
#include "game/meta/weapon_smith/i_weapon_smith_item_model.h"
#include "game/meta/weapon_smith/panels/weapon_smith_panel_views.h"
#include "game/ui/panels/panel_presenter.h"

namespace brackwold {

class IArmoryItemInfoPanelTrigger;
class ICollectionModel;
class ICollectionPersistence;
class ICurrenciesPersistence;
class IGenericMessageService;
class IHeroFeatureModel;
class ItemCatalog;
struct AreaConfig;
struct EffectsConfig;
struct PowerUpsConfig;

/// The forge tree that both weapon smith panels show: the ladder as rows of one or two options, the detail of the
/// selected one, and the one button that buys, swaps or says why it cannot.
class WeaponSmithForgeTree {
public:
    virtual ~WeaponSmithForgeTree() = default;

protected:
    explicit WeaponSmithForgeTree(IDisposer& lifetime)
        : _selectedWeaponLifetime(lifetime), _selectedStatLifetime(lifetime) {}

    virtual WeaponSmithPanelViewBase& ForgeView() = 0;
    virtual void OpenPanel() = 0;
    virtual void OnUpgradeButtonBehaviourChange(WeaponSmithUpgradeButtonBehaviour behaviour,
                                                IWeaponSmithItemModel& model);

    /// Shows the weapon's forge, if it is open, and its name, then opens the panel.
    virtual void OnItemOpenTrigger(IWeaponSmithItemModel& model);
    void ScrollToCurrentRow();
    void ClearSelection();
    ITransientDisposer& SelectedWeaponLifetime() { return _selectedWeaponLifetime; }

    IWeaponSmithPanelModel& _panelModel = Inject();
    ICollectionPersistence& _collection = Inject();
    const ItemCatalog& _catalog = Inject();
    ICurrenciesPersistence& _currencies = Inject();
    IGenericMessageService& _messages = Inject();
    const PowerUpsConfig& _powerUps = Inject();
    const EffectsConfig& _effects = Inject();
    ICollectionModel& _collectionModel = Inject();
    const AreaConfig& _areas = Inject();
    IHeroFeatureModel& _heroes = Inject();
    IArmoryItemInfoPanelTrigger& _trigger = Inject();

private:
    void SetupTree(IWeaponSmithItemModel& model);
    void SetupRow(IWeaponSmithItemModel& model, int level);
    void OnStatSelected(IWeaponSmithItemModel& model, WeaponSmithSelection selection);
    void OnUpgradeButtonClick(WeaponSmithUpgradeButtonBehaviour behaviour, IWeaponSmithItemModel& model);
    void OnNonInteractableUpgradeButtonClick(WeaponSmithUpgradeButtonBehaviour behaviour);
    std::string NameLine(const IWeaponSmithItemModel& model) const;
    std::string GetBuyWithJokerConfirmationDescription(const IWeaponSmithItemModel& model) const;

    TransientDisposer _selectedWeaponLifetime;
    TransientDisposer _selectedStatLifetime;
};

/// The effect-type label of an option: what it reaches, in its colour.
std::string GetEffectType(const WeaponsmithUpgradeOption& option);

/// The base of both forge panels, over their own view.
template <class TView>
class WeaponSmithPanelPresenterBase : public PanelPresenter<TView>, protected WeaponSmithForgeTree {
protected:
    WeaponSmithPanelPresenterBase() : WeaponSmithForgeTree(this->Lifetime()) {}

    WeaponSmithPanelViewBase& ForgeView() override { return this->View(); }
    void OpenPanel() override { this->Open(); }
    void OnBeforeClose() override { ClearSelection(); }
};

/// The forge alone, for the weapon of a card offer.
class WeaponSmithOfferVariantPanelPresenter final
    : public WeaponSmithPanelPresenterBase<WeaponSmithOfferVariantPanelView> {
public:
    void Initialize() override;
};

} // namespace brackwold
