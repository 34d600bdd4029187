#pragma once

#include "base/inject/inject.h"
#include "game/shop/panel/i_shop_button_model.h"

namespace brackwold {

class IADFreeDailyRewardsModel;
class IEquipmentModel;
class IShopModel;
class ITalentsModel;

/// Counts what the shop gives without money: equipment chest keys and ad openings (once equipment is unlocked), the
/// jewel chest draws that the keys held pay for, and the day's free reward once talents are under way. Each scene has
/// its own, so a dismissed badge shows again after a scene change whenever the count is above 0.
class ShopButtonModel final : public IShopButtonModel, public IInitializable {
public:
    static constexpr std::int64_t MaxCount = 99;

    ShopButtonModel();
    void Initialize() override;

    const ReactiveProperty<bool>& NotificationVisible() const override { return _notificationVisible; }
    const ReactiveProperty<bool>& FreeIndicatorVisible() const override { return _freeIndicatorVisible; }
    const ReactiveProperty<std::int64_t>& NotificationCount() const override { return _notificationCount; }
    void DismissNotification() override { _notificationVisible.Set(false); }

private:
    IDisposer& _disposer = Inject();
    IADFreeDailyRewardsModel& _adFreeDailyRewardsModel = Inject();
    IEquipmentModel& _equipmentModel = Inject();
    ITalentsModel& _talents = Inject();
    IShopModel& _shopModel = Inject();
    ReactiveProperty<bool> _notificationVisible{false};
    ReactiveProperty<std::int64_t> _notificationCount;
    ReactiveProperty<bool> _freeIndicatorVisible;
};

} // namespace brackwold
