#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/inject/inject.h"
#include "game/meta/weapon_smith/weapon_smith_item_model.h"
#include "game/modes/arena/i_weaponsmith_unlocked_provider.h"

namespace brackwold {

class ILogger;

/// One forge model for every Normal and Hero weapon, made when the scope starts, in the tuning's order.
class WeaponSmithItemModelPool final : public IWeaponSmithItemModelPool, public IInitializable {
public:
    void Initialize() override;
    IWeaponSmithItemModel& GetWeapon(WeaponId weapon) const override;

private:
    IWeaponSmithItemModelFactory& _factory = Inject();
    const PowerUpsConfig& _powerUps = Inject();
    OrderedDictionary<WeaponId, IWeaponSmithItemModel*> _models;
};

/// The tab and the selection that both forge panels and every weapon's model share.
class WeaponSmithPanelModel final : public IWeaponSmithPanelModel {
public:
    const ReactiveProperty<WeaponSmithTab>& CurrentTab() const override { return _currentTab; }
    const ReactiveProperty<WeaponSmithSelection>& SelectedStatIndex() const override { return _selection; }
    void SetTabActive(WeaponSmithTab tab) override { _currentTab.Set(tab); }
    IWeaponSmithItemModel& SetSelectedWeapon(WeaponId weapon) override;
    void SetSelectedStat(WeaponSmithSelection selection) override { _selection.Set(selection); }
    IWeaponSmithItemModel* SelectedWeapon() const { return _selectedWeapon; }

private:
    Lazy<IWeaponSmithItemModelPool> _pool;
    ILogger& _logger = Inject();
    ReactiveProperty<WeaponSmithTab> _currentTab{WeaponSmithTab::Info};
    ReactiveProperty<WeaponSmithSelection> _selection{{1, 0}};
    IWeaponSmithItemModel* _selectedWeapon = nullptr;
};

} // namespace brackwold
